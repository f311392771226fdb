/*
 * Exercises the shrinking map and the cells and boxes that depend on it. The helpers open the
 * meadow with an edited scene row, start the match and express places relative to the edge that
 * will close, since which edge that is only shows at run time. A step has two phases: a warning
 * strip creeps inwards while the ground still holds, then the edge jumps to its target and the
 * cut-off ground falls with those on it. The later tests cover the grid of free cells, from which
 * random places are drawn, and the rules by which boxes are supplied again.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <utility>

#include "arena/arena_fixture.h"
#include "arena/character/move_system.h"
#include "config/constants/define_constant.h"
#include "core/view/entity_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "framework/meshes/procedural_mesh.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

class MatchMap : public ArenaTest {
protected:
    static const MatchMapComponent& Map() { return Match().Map(); }

    // The search result is used unchecked, so an arena with its strip must be open. The node is
    // found among the roots whether or not its renderer is active.
    static Renderer& Strip() {
        const std::vector<Node*> roots = Use<Scene>().Roots();
        return *(*std::ranges::find(roots, "MapScaleNotice", &Node::Name))->Get<Renderer>();
    }
    static float StripAlpha() { return Strip().GetMaterial()->GetColor("_Color").a; }

    // A cut-off part of the ground goes by the same name while it falls, so there are two after a
    // step and one again once the fallen part is gone.
    static std::vector<Node*> Grounds() {
        std::vector<Node*> grounds;
        for (const Renderer* renderer : Global::MapObjectManager()->SceneRoot()->GetAllInChildren<Renderer>()) {
            if (renderer->GetNode().Name() == "ground") grounds.push_back(&renderer->GetNode());
        }
        return grounds;
    }

    // A quiet match on the meadow whose one step of 6 comes at 8 s, with everybody in a row along the edge that will
    // close. Gives the way out across that edge and the way along it.
    std::pair<Vec3, Vec3> StartOneStepMatch() {
        OpenArena(MEADOW, {}, [](SceneConfigItem& row) {
            row.scaleTime = 8;
            row.scaleLengths = {6};
            row.sliceCount = 1;
        });
        RemoveAllItems();
        StartQuietMatch();
        // The normal belongs to the edge chosen for the next step, so it is read after the match
        // has started. It points inwards; negated, it leads out over that edge.
        const Vec3 outwards = -Match().GetScaleBackNormal();
        const Vec3 along = glm::cross(outwards, UP);
        for (float place = -24; const auto& player : Match().alivePlayerEntities) {
            // The places lie on a line through the centre, parallel to the closing edge, which
            // keeps everybody clear of the step until a test moves someone.
            player->SetPosition(along * (place += 5));
        }
        return {outwards, along};
    }

    // Runs that many steps of a tenth of a second with everybody safe in the middle, and gives the size of each.
    std::vector<float> RunSteps(int count, const EditScene& edit) {
        OpenArena(MEADOW, {}, [&](SceneConfigItem& row) {
            row.scaleTime = 0.1f;
            row.scaleLengthDelta = 0;
            row.sliceCount = -1;
            // Runs last, so a test can override the three defaults above, such as the endless
            // count of -1.
            edit(row);
        });
        RemoveAllItems();
        Self().SetPosition({});
        Match().StartMatch();
        std::vector<float> sizes;
        for (int step = 0; step < count && Map().nextScaleTime < MatchRuntimeComponent::NEVER; ++step) {
            // The four edges are held as distances from the centre, so when one of them closes,
            // the sum falls by exactly the size of that step.
            const auto perimeter = [rect = &Map().mapRect] {
                return rect->left + rect->right + rect->top + rect->bottom;
            };
            const float before = perimeter();
            // The capture keeps the old due time. It moves on when the step has been made, also
            // for a step of size 0, which leaves the edges as they were.
            EXPECT_TRUE(driver.WaitFor([due = Map().nextScaleTime] { return Map().nextScaleTime > due; }, 1));
            sizes.push_back(before - perimeter());
            EXPECT_LE(std::abs(Map().scaleWidthCount - Map().scaleHeightCount), 6);
        }
        return sizes;
    }
};

TEST_F(MatchMap, TheStripCreepsInAndBlinksAndThenTheGroundFallsWithWhatIsOnIt) {
    const auto [outwards, along] = StartOneStepMatch();
    const float newEdge = Map().scaleTarget;
    PlayerEntity& doomed = *Robots().front();
    // Half a unit beyond the new edge is on the part that will fall. The player starts 2 and the
    // crate 3 beyond it, and the places along the edge keep the three apart.
    doomed.SetPosition(outwards * (newEdge + 0.5f) + along * 10.0f);
    Self().SetPosition(outwards * (newEdge + 2));
    const Handle<ItemEntity> crate = &AddItem(CRATE, outwards * (newEdge + 3) - along * 10.0f);

    driver.Wait(1.5f);
    // The strip covers the 6 units in three seconds. After 1.5 s it has 3 still to go, so the
    // player at 2 is not yet under it; after 3.5 s it is.
    EXPECT_NEAR(Map().curEdgeValue, newEdge + 3, 0.3f);
    EXPECT_FALSE(Manager().IsSelfInSlicingArea());
    driver.Wait(2);
    EXPECT_TRUE(Manager().IsSelfInSlicingArea());
    const Bounds strip = Strip().WorldBounds();
    // The world bounds do not know which way is out, so the smaller of the two projections is
    // taken as the inner side.
    EXPECT_NEAR(std::min(glm::dot(strip.min, outwards), glm::dot(strip.max, outwards)), newEdge, 0.01f);

    const float steady = StripAlpha();
    driver.Wait(1);
    EXPECT_EQ(StripAlpha(), steady);
    // The strip is steady at 4.5 s and blinks only after 5 s, in the last seconds before the
    // ground falls.
    ASSERT_TRUE(driver.WaitFor([&] { return StripAlpha() < steady / 4; }, 1));
    EXPECT_GT(Match().Time(), 5);

    // A hundredth inside the new edge is enough to stay up, so the limit is the edge itself.
    Self().SetPosition(outwards * (newEdge - 0.01f));
    ASSERT_TRUE(driver.WaitFor([&] { return doomed.IsDead(); }, 4));
    EXPECT_NEAR(Match().Time(), 8, 0.05f);
    EXPECT_EQ(Manager().GetAlivePlayerCount(), Manager().GetTotalPlayerCount() - 1);
    EXPECT_FALSE(Strip().IsActiveAndEnabled());
    EXPECT_EQ(Grounds().size(), 2u);

    driver.Wait(7);
    EXPECT_FALSE(crate);
    EXPECT_NEAR(Self().Position().y, 0, 0.1f);
    ASSERT_EQ(Grounds().size(), 1u);
    const Bounds ground = Grounds().front()->Get<Renderer>()->WorldBounds();
    EXPECT_NEAR(std::max(glm::dot(ground.min, outwards), glm::dot(ground.max, outwards)), newEdge, 0.01f);
}

// The edge leaves a guard with twins outside while its twin stands inward. It falls where it stands, with its twin,
// and is not first put back on the ground, where its burst would tell of a death on safe ground.
TEST_F(MatchMap, AnOwnerThatTheEdgeLeavesOutsideFallsWhereItStandsWithItsTwins) {
    constexpr int TWINS = 8;
    const auto [outwards, along] = StartOneStepMatch();
    PlayerEntity& owner = *Robots().front();
    owner.AddBuffs(TWINS);
    driver.Tick();
    // The buff would otherwise run out on its own and take the twins away before the step at 8 s.
    owner.GetBuff(TWINS)->remainTime = INFINITY;
    const Handle<PlayerEntity> twin = Match().GetAlivePlayer(*owner.harmonic.harmonics.begin());
    // One of the two copies is removed, so that a single twin is left whose direction can be
    // chosen.
    Kill(*Match().GetAlivePlayer(*owner.harmonic.harmonics.rbegin()));
    // The twin stands at its own rotation from the way the owner faces. Turning the inward
    // direction back by that rotation gives the facing that puts the twin inwards.
    owner.SetLocalRotation(LookRotation(Rotate(Inverse(twin->harmonic.rotation), -outwards)));
    const Vec3 stand = outwards * (Map().scaleTarget + 2) + along * 10.0f;
    owner.SetPosition(stand);

    ASSERT_TRUE(driver.WaitFor([&] { return owner.IsDead(); }, 9));
    EXPECT_NEAR(Match().Time(), 8, 0.05f);
    EXPECT_LT(glm::distance(owner.Position(), stand), 0.01f);
    driver.Tick();
    // The twin may already have been destroyed, so the handle is tested before it is used.
    EXPECT_TRUE(!twin || twin->IsDead());
}

// An owner with twins, and a fighter set down with the clamp, a float step beyond an edge that stays are put onto that
// edge, and there they stand on the map: when the other edge closes, they live.
TEST_F(MatchMap, WhomTheClampPutsOnTheEdgeIsNeverTakenForOutside) {
    constexpr int TWINS = 8;
    const auto [outwards, along] = StartOneStepMatch();
    const auto beyondEdge = [](const Vec3& direction) {
        for (int edge = 0; edge < MapRect::EDGE_COUNT; ++edge) {
            // The next float above the edge is the smallest step outside. The exact comparison of
            // normals works because the directions lie along the axes; if none matched, the centre
            // would be returned.
            if (MapRect::GetNormal(edge) == direction) return direction * std::nextafter(Map().mapRect[edge], INFINITY);
        }
        return Vec3();
    };
    PlayerEntity& owner = *Robots().front();
    owner.AddBuffs(TWINS);
    driver.Tick();
    owner.GetBuff(TWINS)->remainTime = INFINITY;
    // With its twins to either side, well inside.
    owner.SetLocalRotation(LookRotation(along));
    owner.SetPosition(beyondEdge(along));
    PlayerEntity& fighter = *Robots()[1];
    fighter.SetPosition(beyondEdge(-along));
    MoveSystem::SetPlayerPosition(Match(), fighter, beyondEdge(-along));

    const float closing = Map().mapRect[Map().scaleIndex];
    ASSERT_TRUE(driver.WaitFor([&] { return Match().Time() > 8.1f; }, 9));
    // Shows that the step did take place, so that surviving it means something.
    EXPECT_LT(Map().mapRect[Map().scaleIndex], closing);
    for (const PlayerEntity* player : {&owner, &fighter}) {
        EXPECT_FALSE(player->IsDead());
        EXPECT_TRUE(Match().IsInMapArea(player->Position()));
    }
}

TEST_F(MatchMap, StepsGrowOrFadeAndStopWithTheirCount) {
    const auto steps = [&](float delta, int count) {
        // Nine steps are asked for, more than the counts below, so the run ends by itself when no
        // further step is due.
        return RunSteps(9, [=](SceneConfigItem& row) {
            row.scaleLengths = {6};
            row.scaleLengthDelta = delta;
            row.sliceCount = count;
        });
    };
    EXPECT_THAT(steps(2, 3), ElementsAre(6, 8, 10));
    // 6 - 4 = 2, and the next length would be -2, which is held at 0. Such empty steps still use
    // up the count.
    EXPECT_THAT(steps(-4, 4), ElementsAre(6, 2, 0, 0));
    EXPECT_THAT(steps(0, 0), ElementsAre());
}

TEST_F(MatchMap, AnEndlessShrinkKeepsItsShapeAndStopsShortOfTheCentre) {
    // Each of the four edges can go from 15 down to 1 in 14 steps, 56 in all, so 70 leave some to
    // spare for going too far.
    RunSteps(70, [](SceneConfigItem& row) {
        row.gameMapWidth = row.gameMapHeight = 15;
        row.scaleLengths = {1};
    });
    for (int edge = 0; edge < MapRect::EDGE_COUNT; ++edge) EXPECT_EQ(Map().mapRect[edge], 1);
    EXPECT_FALSE(Strip().IsActiveAndEnabled());
    driver.Wait(7);
    ASSERT_EQ(Grounds().size(), 1u);
    // One unit is left on either side of the centre, which makes a width of 2.
    EXPECT_NEAR(Grounds().front()->Get<Renderer>()->WorldBounds().Size().x, 2, 0.01f);
    // The ground is cut again at each step, and this bounds how far its mesh may grow over dozens
    // of cuts.
    EXPECT_LT(Grounds().front()->Get<MeshRenderer>()->GetMesh()->Data().indices.size(), 3000u);

    // Too small for even its first step.
    EXPECT_THAT(RunSteps(2, [](SceneConfigItem& row) { row.scaleLengths = {100}; }), ElementsAre(0, 0));
}

TEST_F(MatchMap, TheStripTakesThreeSecondsAtThirtyTicksToo) {
    DefineConstant::SetFrameInterval(1 / 30.0f);
    OpenArena(MEADOW);
    Match().StartMatch();
    // 88 ticks are 2.93 s and 91 are 3.03 s, one on each side of the strip's three seconds.
    driver.Tick(88);
    EXPECT_TRUE(Map().scaling);
    driver.Tick(3);
    EXPECT_FALSE(Map().scaling);
}

TEST_F(MatchMap, CellsAreFreeWhileNothingStandsInThem) {
    OpenArena(MEADOW, {}, [](SceneConfigItem& row) {
        row.gameMapWidth = 20;
        row.gameMapHeight = 30;
        row.dataPath = "data/maps/lost.bytes";
    });
    // A reference to the live set, so the checks below see each change at once.
    const std::set<int>& empty = Match().EmptyCells();
    // The sizes are half extents, so the field is 40 by 60. Cells of 3 give 14 columns, the last
    // one partly filled, and 20 rows.
    EXPECT_EQ(empty.size(), 14u * 20u);
    // The key is column * 100000 + row, so the last cell is 13 and 19.
    EXPECT_EQ(*empty.rbegin(), 1300019);

    // (-16 + 20) / 3 gives column 1 and (-23 + 30) / 3 gives row 2.
    const int cell = Match().ConvertToCellIndex({-16, 0, -23});
    EXPECT_EQ(cell, 100002);
    Match().AddItemToCell(cell, 7);
    Match().AddItemToCell(cell, 8);
    // With two items in the cell, it is free only after the second has left.
    Match().RemoveItemInCell(cell, 7);
    EXPECT_FALSE(empty.contains(cell));
    Match().RemoveItemInCell(cell, 8);
    EXPECT_TRUE(empty.contains(cell));

    // The top edge itself belongs to no cell.
    const int outside = Match().ConvertToCellIndex({0, 0, 30});
    Match().AddItemToCell(outside, 7);
    Match().RemoveItemInCell(outside, 7);
    EXPECT_EQ(empty.size(), 14u * 20u);

    Match().GenerateNextScaleIndex();
    std::set<std::pair<float, float>> places;
    // Each draw takes its cell out of the set, which is what ends the loop and keeps the places
    // distinct. With no cell left, the centre is returned.
    for (Vec3 pos = Match().GetInMapRandomPos(); !empty.empty(); pos = Match().GetInMapRandomPos()) {
        EXPECT_TRUE(Match().IsInScaledArea(pos));
        EXPECT_TRUE(places.emplace(pos.x, pos.z).second);
    }
    EXPECT_EQ(Match().GetInMapRandomPos(), Vec3());
}

TEST_F(MatchMap, BoxesAreRefilledWhenFewRemainAndStandStillAgain) {
    OpenArena(MEADOW, {SPEED_BOX});
    StartQuietMatch();
    const MatchRuntimeComponent& runtime = Match().Runtime();
    const int full = runtime.initBoxCount;
    const auto openDownTo = [&](int left) {
        for (ItemEntity* box : Items(EItemType::Box)) {
            // The first boxes up to the given number stay and the rest are opened.
            if (left-- <= 0) box->Dropping();
        }
    };

    openDownTo(runtime.limitBoxCount);
    driver.Wait(0.3f);
    // An opened box still counts for a moment. Once it has gone, a count equal to the limit brings
    // no refill; one fewer does, and then up to the full number.
    EXPECT_EQ(runtime.curBoxCount, full);
    driver.Wait(2);
    EXPECT_EQ(runtime.curBoxCount, runtime.limitBoxCount);

    openDownTo(runtime.limitBoxCount - 1);
    driver.Wait(3);
    EXPECT_EQ(runtime.curBoxCount, full);
    ASSERT_EQ(std::ssize(Items(EItemType::Box)), full);
    for (const ItemEntity* box : Items(EItemType::Box)) {
        EXPECT_TRUE(box->CanPick());
        EXPECT_EQ(box->Position().y, 0);
        EXPECT_FALSE(box->RenderObject()->GetNode().Get<Body>());
    }
}

TEST_F(MatchMap, APlayerWithoutABoxForFifteenSecondsFindsOneNearby) {
    OpenArena(MEADOW, {SPEED_BOX});
    StartQuietMatch();
    Self().SetPosition({});
    const int boxes = Match().Runtime().curBoxCount;
    driver.Wait(14.5f);
    EXPECT_EQ(Match().Runtime().curBoxCount, boxes);
    driver.Wait(1);
    EXPECT_EQ(Match().Runtime().curBoxCount, boxes + 1);
    // The newest box is the last in the list, and it appears between about 5 and 10 units away.
    EXPECT_NEAR(glm::distance(Items(EItemType::Box).back()->Position(), Self().Position()), 7.5f, 2.6f);

    // They do not pile up behind the result.
    const uint64_t lastId = Match().Runtime().entityId;
    Manager().GameOver();
    // Longer than the 15 seconds after which a running match would have brought another box.
    driver.Wait(16);
    EXPECT_EQ(Match().Runtime().entityId, lastId);
}

TEST_F(MatchMap, ABoxWithoutARowIsLoggedAndSkipped) {
    OpenArena(MEADOW, {9999});
    Match().PrepareNormalMatch({});
    Match().CreateSingleBox({});
    EXPECT_TRUE(log.Contains("The box id is not exist 9999"));
    EXPECT_EQ(Match().Runtime().curBoxCount, 0);
}

}  // namespace
}  // namespace test
