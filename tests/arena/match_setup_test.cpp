/*
 * Builds arenas and checks what stands in them before play begins. OpenArena sets up the backdrop,
 * with the items of the layout and the player on show; preparing then adds robots and boxes, while
 * the clock stays at zero. Several tests change table rows first and open the arena afterwards, to
 * see how a broken row or an edited value carries through. The rest cover replacing the player's
 * skin and the values that FrameCacheSystem keeps for a tick.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "arena/arena_fixture.h"
#include "arena/match/battle_data.h"
#include "arena/match/frame_cache_system.h"
#include "config/all_tables.h"
#include "config/constants/define_ui_name.h"
#include "core/view/entity_render_object.h"
#include "engine/physics/body.h"
#include "engine/render/renderer.h"
#include "framework/windows/ui_manager.h"
#include "support/fakes/table_rows.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class MatchSetup : public ArenaTest {
protected:
    static const MapInfo& Layout() {
        const MapInfo* layout = nullptr;
        // The result is used right after the call, so the callback must have run by then with a
        // layout. This holds only for a scene whose map data can be loaded.
        Match().Map().sceneConfig->LoadMapInfo([&](const MapInfo* map) { layout = map; });
        return *layout;
    }

    static int RobotsInDefaultLooks() {
        return static_cast<int>(std::ranges::count_if(Robots(), [](const PlayerEntity* robot) {
            return robot->Config()->id == Tables().PlayerConfig().GetDefaultSkin();
        }));
    }
};

TEST_F(MatchSetup, TheBackdropHoldsThePlayerAndItemsThatShareOneMaterial) {
    OpenArena(MEADOW);

    EXPECT_EQ(Manager().GetAlivePlayerCount(), 1);
    // The player is the first entity of the arena. A rebuilt player takes the same id again.
    EXPECT_EQ(Self().EntityId(), 1u);
    EXPECT_EQ(Self().state.curState, EPlayerState::Show);
    EXPECT_EQ(Self().Name(), Data().UserName());
    ASSERT_EQ(Match().itemEntities.size(), Layout().items.size());
    std::set<const Material*> materials;
    for (const auto& [id, item] : Match().itemEntities) {
        const Node& node = item->RenderObject()->GetNode();
        materials.insert(node.Get<MeshRenderer>()->GetMaterial().get());
        // A body is present exactly when the layout asks for one; other items have none from the
        // start.
        EXPECT_EQ(node.Get<Body>() != nullptr, item->property.initRigidbody);
        // The arena that this one replaces had the same items in the same places.
        EXPECT_LT(glm::distance(item->Position(), item->transform.position), 0.1f);
    }
    // Items with different models still draw with one shared material.
    EXPECT_EQ(materials.size(), 1u);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(MatchSetup, PreparingFillsEveryStartPointOnceAndPutsOutTheBoxes) {
    OpenArena(MEADOW, {SPEED_BOX, SPEED_BOX});
    Match().PrepareNormalMatch({});

    std::vector<MapTransformInfo> starts = Layout().robotPos;
    const int robots = static_cast<int>(starts.size());
    starts.push_back(Layout().playerPos);
    for (const MapTransformInfo& start : starts) {
        const auto standsThere = [&](const auto& player) {
            return glm::distance(player->Position(), start.pos) < 0.1f;
        };
        // Exactly one, so a start point may neither stay empty nor be given out twice.
        EXPECT_EQ(std::ranges::count_if(Match().alivePlayerEntities, standsThere), 1);
    }
    EXPECT_EQ(Manager().GetRobotCount(), robots);
    EXPECT_EQ(Manager().GetTotalPlayerCount(), robots + 1);
    // There is one box per fighter, however many box ids the arena was opened with.
    EXPECT_EQ(std::ssize(Items(EItemType::Box)), robots + 1);
    // The division drops the remainder: 8 fighters would give a limit of 2.
    EXPECT_EQ(Match().Runtime().limitBoxCount, (robots + 1) / 3);

    driver.Wait(1);
    for (const auto& player : Match().alivePlayerEntities) EXPECT_TRUE(player->IsEnterDefence());
    // The match is prepared but not started, so a second of waiting leaves the clock at zero and
    // everybody on guard.
    EXPECT_EQ(Match().Time(), 0);
}

TEST_F(MatchSetup, ANewcomerMeetsPlainAndEasyRobotsAndAWinnerDressedAndHarderOnes) {
    OpenArena(MEADOW);
    Match().PrepareNormalMatch({});
    const int robots = Manager().GetRobotCount();
    // Taken from a match without any history, as the measure for the stronger robots below.
    const int easiest = Robots().back()->agent->robotId;
    // With an odd number the larger part is plain: 7 robots would give 4 in default looks.
    EXPECT_EQ(RobotsInDefaultLooks(), robots - robots / 2);

    for (int match = 0; match < 5; ++match) Data().AddMatchTime(1, true);
    // Makes two robots harder. They are the first two in the list, which the comparison with i < 2
    // checks one by one.
    Data().ModifyRobotId(true, 2);
    OpenArena(MEADOW);
    Match().PrepareNormalMatch({});
    EXPECT_EQ(RobotsInDefaultLooks(), 0);
    for (int i = 0; i < robots; ++i) EXPECT_EQ(Robots()[i]->agent->robotId > easiest, i < 2) << i;
}

TEST_F(MatchSetup, TheLooksOnOfferGrowWithTheCollectionAndMayRunOut) {
    std::vector<int> forty(40);
    std::iota(forty.begin(), forty.end(), 1);
    const std::vector<int> looks = MatchEntity::InitSkinOrWeaponLst(2, 30, forty);
    ASSERT_EQ(looks.size(), 30u);
    // The first 25 ids are offered in order. The other five places are filled from those same 25,
    // so looks repeat instead of reaching id 26.
    EXPECT_TRUE(std::equal(looks.begin(), looks.begin() + 25, forty.begin()));
    EXPECT_THAT(looks, Each(testing::Le(25)));
    // Two were asked for and three come back: the number asked for does not cut the list short.
    EXPECT_THAT(MatchEntity::InitSkinOrWeaponLst(0, 2, {7, 8, 9}), ElementsAre(7, 8, 9));

    // With each skin marked as basic there are no others to hand out, and the robots fall back to
    // the default one.
    EditRows(Tables().PlayerConfig(), [](PlayerConfigItem& row) { row.isBasic = 1; });
    OpenArena(MEADOW);
    Match().PrepareNormalMatch({});
    EXPECT_EQ(RobotsInDefaultLooks(), Manager().GetRobotCount());
}

TEST_F(MatchSetup, ItemsGetTheirBodiesHoweverTheLoadsOfTheOthersEnd) {
    const std::pair<const char*, std::function<void(ModelConfigItem&)>> faults[] = {
        {"all loaded already", [](ModelConfigItem&) {}},
        {"no texture", [](ModelConfigItem& row) { row.texturePath = ""; }},
        {"lost texture", [](ModelConfigItem& row) { row.texturePath = "data/textures/lost.png"; }},
        {"lost model", [](ModelConfigItem& row) { row.resourcePath = "data/models/lost.prefab"; }},
        {"no model row", [](ModelConfigItem& row) { row.id = -1; }},
    };
    // Loads the models once, so that the first case below finds them ready.
    OpenArena(MEADOW);
    // The model of the first item is the one to break, since the layout is sure to use it.
    const int brokenModel = Tables().ItemConfig().GetItem(Layout().items.front().itemId)->modelId;

    for (const auto& [name, breakModel] : faults) {
        SCOPED_TRACE(name);
        EditRows(Tables().ModelConfig(), [&, &edit = breakModel](ModelConfigItem& row) {
            if (row.id == brokenModel) edit(row);
        });
        OpenArena(MEADOW);
        int bodies = 0;
        for (const auto& [id, item] : Match().itemEntities) {
            // An item whose model is lost may have no render object. The others must get their
            // bodies all the same.
            if (!item->RenderObject() || !item->property.initRigidbody) continue;
            EXPECT_TRUE(item->RenderObject()->GetNode().Get<Body>());
            ++bodies;
        }
        // Guards against passing without having checked a single body.
        EXPECT_GT(bodies, 0);
    }
}

TEST_F(MatchSetup, AnArenaThatCannotBeBuiltLeadsBackHome) {
    constexpr int NO_SUCH_SCENE = 999;
    // Two ways to fail: there is no row for the scene, or the row names map data that cannot be
    // loaded.
    for (const int sceneId : {NO_SUCH_SCENE, MEADOW}) {
        OpenArena(sceneId, {}, [](SceneConfigItem& row) { row.dataPath = "data/maps/lost.bytes"; });
        EXPECT_EQ(PlayerEntity::Self(), nullptr);

        log.Clear();
        // Empties the log and the screen, so that what is found below comes from the calls that
        // follow.
        Global::UIManager()->CloseAll();
        // There is no player to dress here, and the calls must cope with that.
        Manager().RefreshAll(2, 2);
        Manager().RefreshWeapon(2);
        Manager().PrepareMatch();
        EXPECT_TRUE(log.Contains("no match can start"));
        EXPECT_FALSE(Global::UIManager()->IsViewShowing(DefineUIName::UI_GAME_PREPARE));
        EXPECT_TRUE(Global::UIManager()->IsViewShowing(DefineUIName::UI_GAME_START));
    }
}

TEST_F(MatchSetup, TheFigureOfAPopUpDoesNotEnterTheMatch) {
    OpenArena(MEADOW);
    PlayerEntity* loaded = nullptr;
    const auto figure = Manager().CreatePlayer(2, 1, [&](PlayerEntity& player) { loaded = &player; });
    // The callback comes only once the model has loaded, some ticks after the figure is returned.
    ASSERT_TRUE(driver.WaitFor([&] { return loaded == figure.get(); }, 1));
    // Until the match is prepared, the figure counts among the living beside the player.
    EXPECT_EQ(Manager().GetAlivePlayerCount(), 2);

    Manager().PrepareMatch();
    EXPECT_EQ(Manager().GetPlayer(figure->EntityId()), nullptr);
    EXPECT_EQ(Manager().GetTotalPlayerCount(), Manager().GetRobotCount() + 1);
    EXPECT_EQ(std::ssize(Manager().GetMatchMainPlayers()), Manager().GetRobotCount() + 1);
}

TEST_F(MatchSetup, ANewSkinRebuildsThePlayerInPlace) {
    OpenArena(MEADOW);
    Self().SetWeaponLength(20);
    Self().analysis.killPlayerCount = 3;
    const Handle<PlayerEntity> old = &Self();
    const Vec3 place = old->Position();
    const int skin = old->Config()->id;

    Manager().RefreshSkin(skin);
    // Asking for the skin already worn keeps the same entity; only a different one leads to a
    // rebuild.
    EXPECT_EQ(&Self(), old);

    Manager().RefreshSkin(skin + 1);
    driver.Wait(0.5f);
    // The old entity is destroyed, so pointers to the player do not outlive a change of skin. The
    // new one takes over the id, blade, analysis and place.
    EXPECT_FALSE(old);
    EXPECT_EQ(Manager().GetAlivePlayerCount(), 1);
    EXPECT_EQ(Manager().GetPlayer(1), &Self());
    EXPECT_EQ(Self().Config()->id, skin + 1);
    EXPECT_EQ(Self().WeaponLength(), 20);
    EXPECT_EQ(Self().analysis.killPlayerCount, 3);
    EXPECT_TRUE(Self().IsProtected());
    EXPECT_TRUE(Self().RenderObject());
    EXPECT_LT(glm::distance(Self().Position(), place), 0.1f);

    Manager().RefreshAll(skin + 1, 2);
    EXPECT_EQ(Self().WeaponConfig()->id, 2);
}

TEST_F(MatchSetup, TuningComesFromItsRowAndSurvivesAMissingOne) {
    EXPECT_EQ(BattleData::AttackValueLimit(), Tables().BattleConfig().GetItem(1)->attackValueLimit);
    EditRows(Tables().BattleConfig(), [](BattleConfigItem& row) {
        row.matchTime = 45;
        row.flyKnifeScale = 0.3f;
    });
    BattleData::Load(1);
    // There is no such row, and the values of the last good load stay.
    BattleData::Load(999);
    EXPECT_EQ(BattleData::FlyKnifeWeaponScale(), 0.3f);

    OpenArena(MEADOW);
    EXPECT_EQ(Match().RemainTime(), 45);
}

TEST_F(MatchSetup, DistancesAndReachesHoldForOneTick) {
    StartBareMatch();
    PlayerEntity& robot = *Robots().front();
    const auto place = [&](float x) {
        Self().SetPosition({0, 0, 0});
        robot.SetPosition({x, 0, 0});
    };
    place(10);
    // Drops what the ticks of the match start have stored, so that the next calls measure the
    // places just set.
    FrameCacheSystem::Clear();
    // The value is the square of the distance: 10 apart gives 100, and 20 apart gives 400.
    EXPECT_EQ(FrameCacheSystem::GetPlayerSqrtDis(Self(), robot), 100);
    const float reach = FrameCacheSystem::GetPlayerCheckDis(Self());

    place(20);
    Self().runtime.weaponCurrentScale += 1;
    // The pair is asked for the other way round and still gives the stored value, so the order of
    // the two does not matter.
    EXPECT_EQ(FrameCacheSystem::GetPlayerSqrtDis(robot, Self()), 100);
    EXPECT_EQ(FrameCacheSystem::GetPlayerCheckDis(Self()), reach);

    // The start of a tick clears the stored values, and the new places and scale take effect.
    Match().PreUpdate();
    EXPECT_EQ(FrameCacheSystem::GetPlayerSqrtDis(robot, Self()), 400);
    // Raising the scale by 1 adds the depth of the weapon's collider box once to the reach.
    EXPECT_FLOAT_EQ(FrameCacheSystem::GetPlayerCheckDis(Self()), reach + Self().WeaponModel()->ColliderBoxVec().z);
}

}  // namespace
}  // namespace test
