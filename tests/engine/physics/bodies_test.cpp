/*
 * Checks how bodies fall, rest, collide, pass one another and sleep, using props, characters and
 * blades from the physics fixture. Characters are moved by MoveTo before each tick, loose items by
 * gravity, impulses and contacts alone. Contacts are read from the events that a recorder on each
 * node collects, and reading them with TakeEvents empties the record, so the order of the reads
 * matters. The last test plays a whole fight twice to see that it repeats exactly.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_fixture.h"
#include "engine/physics/slicing/slicer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

class BodiesTest : public PhysicsTest {
protected:
    // The origin of a block lies at the middle of its base, so an item resting on ground at height
    // 0 has y = 0. The drag test works out its results from this mass and drag.
    static Node& AddLooseItem(const Vec3& position, MeshData mesh = Block(Vec3(2))) {
        Node& node = AddProp("item", ITEM, position, std::move(mesh));
        auto& body = node.Add<Body>();
        body.SetMass(3);
        body.SetDrag(1);
        body.SetAngularDrag(0.5f);
        return node;
    }

    void Walk(Node& character, const Vec3& velocity, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            // Aims from where the character really is, so a character held up by a wall does not
            // pile up a distance to catch up on.
            character.Get<Body>()->MoveTo(character.Position() + velocity / 60.0f);
            Tick();
        }
    }

    // Twelve characters with whirling blades among 300 loose items.
    std::vector<Handle<Node>> FillArena() {
        AddGround();
        for (int i = 0; i < 300; ++i) {
            // Twenty columns and fifteen rows, from -52 to 52.5 along x and from -50 to 48 along
            // z, blocks and balls by turns.
            AddLooseItem({i % 20 * 5.5f - 52, 0, i / 20 * 7.0f - 50}, i % 2 ? Ball(1.2f) : Block(Vec3(2.4f)));
        }
        std::vector<Handle<Node>> characters;
        for (int i = 0; i < 12; ++i) {
            characters.push_back(&AddCharacter("character", {i % 4 * 22 - 33, 0, i / 4 * 28 - 25}));
            // As a child of the character the blade turns with it, and Brawl finds it as Child(0).
            AddBlade("blade", characters.back()->Position() + UP * 1.5f, 14).SetParent(characters.back());
        }
        return characters;
    }

    // They run in circles, and one of them cuts what its blade last met, about ten times a second in all.
    void Brawl(const std::vector<Handle<Node>>& characters, int tick) {
        for (const Handle<Node>& character : characters) {
            character->RotateLocal({0, 20, 0});
            character->Get<Body>()->MoveTo(character->Position() + Rotate(Euler(0, tick * 0.6f, 0), FORWARD * 0.15f));
        }
        // The turn passes to the next character every 6 ticks and comes round after 72. The blade
        // may have met nothing yet, or something other than an item, so both are checked before
        // the cut.
        const Collision& hit = characters[tick / 6 % 12]->Child(0).Get<ContactRecorder>()->lastBegun;
        if (tick % 6 == 0 && hit.other && hit.other->Layer() == ITEM) {
            for (const SlicePiece& piece : hit.other->Get<Slicer>()->Slice(RIGHT, hit.Points()[0].point)) {
                piece.node->Get<Body>()->SetVelocity(piece.normal * 8.0f);
            }
        }
        Tick();
    }
};

TEST_F(BodiesTest, WhatFallsComesToRestOnEveryKindOfGroundAndSleeps) {
    AddGround();
    AddBox("box", GROUND, {200, -4, 0}, {50, 4, 50});
    Node& triangles = AddProp("triangles", GROUND, {400, -4, 0}, Block({50, 4, 50}));
    // The hull goes so that the triangles alone carry what falls on them. The three grounds are
    // thus the usual one, a box and a mesh, each with its top at height 0.
    triangles.Get<HullCollider>()->Destroy();
    triangles.Add<MeshCollider>();

    std::vector<Node*> fallers;
    for (float x : {0.0f, 200.0f, 400.0f}) {
        fallers.push_back(&AddLooseItem({x + 5, 3, 9}));
        fallers.push_back(&AddCharacter("character", {x - 5, 3, 9}));
    }
    RunFor(4);
    for (const Node* node : fallers) {
        EXPECT_NEAR(node->Position().y, 0, 0.02f) << node->Name() << " at " << node->Position().x;
        EXPECT_NEAR(node->Position().z, 9, 0.2f);
        EXPECT_TRUE(node->Get<Body>()->IsSleeping());
    }
}

TEST_F(BodiesTest, DragIsARatePerSecondAtAnyFrameRate) {
    for (int frameRate : {60, 30}) {
        Time::SetFrameRate(frameRate);
        Node& node = AddLooseItem({0, 0, frameRate});
        // 30 / 3 = 10 units a second at the start. With a drag of 1 per second the way adds up to
        // 10 / 1 = 10, and the fall settles at gravity / 1. After 8 seconds both are practically
        // reached.
        node.Get<Body>()->AddImpulse(RIGHT * 30.0f);
        Tick(frameRate * 8);
        EXPECT_NEAR(node.Position().x, 10, 0.4f);
        EXPECT_NEAR(node.Get<Body>()->Velocity().y, -Physics::GRAVITY, 0.05f);
    }
}

TEST_F(BodiesTest, LayersAndFreezingDecideWhatFalls) {
    AddGround();
    Node& figure = AddLooseItem({0, 5, 0});
    figure.SetLayer(FIGURE);
    Node& frozen = AddLooseItem({5, 5, 0});
    frozen.Get<Body>()->Freeze(Body::Frozen::All);
    Node& onFrozen = AddLooseItem({5, 7.5f, 0});
    Node& dropping = AddLooseItem({10, 0, 0});
    Node& onDropping = AddLooseItem({10, 2, 0});
    RunFor(2);
    // Only if it sleeps does the next step show that losing its support wakes it.
    ASSERT_TRUE(onDropping.Get<Body>()->IsSleeping());

    dropping.SetLayer(UNTOUCHABLE);
    RunFor(2);
    EXPECT_EQ(figure.Position().y, 5);
    EXPECT_EQ(frozen.Position().y, 5);
    // It lands on the frozen block, whose top is at 5 + 2 = 7.
    EXPECT_NEAR(onFrozen.Position().y, 7, 0.03f);
    EXPECT_LT(dropping.Position().y, -4);
    EXPECT_NEAR(onDropping.Position().y, 0, 0.03f);
}

TEST_F(BodiesTest, AWallStopsACharacterAndReportsEveryTick) {
    AddGround();
    Node& wall = AddBox("wall", WALL, {5, 0, 0}, {2, 10, 40});
    Node& character = AddCharacter("character", {0, 0, 0});
    Walk(character, RIGHT * 18.0f, 60);
    // The wall's near side is at 5 - 1 = 4 and the character reaches 1 to each side, so it stops
    // at 3, although its speed would have taken it to 18.
    EXPECT_NEAR(character.Position().x, 3, 0.15f);
    EXPECT_THAT(TakeEvents(character), ElementsAre("+ground", "+wall"));
    const ContactPoint contact = character.Get<ContactRecorder>()->lastBegun.Points()[0];
    EXPECT_NEAR(contact.point.x, 4, 0.4f);
    EXPECT_NEAR(contact.normal.x, -1, 0.01f);
    // The normal points towards the one who is told, so the two sides get opposite ones.
    EXPECT_NEAR(wall.Get<ContactRecorder>()->lastBegun.Points()[0].normal.x, 1, 0.01f);

    wall.Get<ContactRecorder>()->stayCount = 0;
    Walk(character, RIGHT * 18.0f, 10);
    EXPECT_EQ(wall.Get<ContactRecorder>()->stayCount, 10);

    // Its box grows with it, and the wall moves it aside without ending the contact.
    for (int i = 1; i <= 20; ++i) {
        // The scale ends at 0.4 + 0.4 = 0.8. The character then reaches 2 to each side instead of
        // 1 and has to stand at 4 - 2 = 2.
        character.SetLocalScale(0.4f + 0.02f * i);
        Tick();
    }
    EXPECT_NEAR(character.Position().x, 2, 0.1f);
    Walk(character, RIGHT * -9.0f, 10);
    // Read for the first time here, so the single begin and end cover the whole walk: growing did
    // not break the contact.
    EXPECT_THAT(TakeEvents(wall), ElementsAre("+character", "-character"));
    EXPECT_NEAR(character.Position().y, 0, 0.02f);
    EXPECT_EQ(character.Rotation(), IDENTITY);
}

TEST_F(BodiesTest, ACharacterShovesASleepingItemAside) {
    AddGround();
    Node& item = AddLooseItem({4, 0, 0});
    Node& character = AddCharacter("character", {0, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return item.Get<Body>()->IsSleeping(); }));
    Walk(character, RIGHT * 9.0f, 90);
    // Unhindered it would get to 13.5. Being past 8 means that it did not stop at the item, and
    // the low height that it did not climb over it.
    EXPECT_GT(character.Position().x, 8);
    EXPECT_LT(character.Position().y, 0.5f);
    EXPECT_GT(glm::distance(item.Position(), character.Position()), 1.5f);
    EXPECT_LT(glm::distance(item.Position(), character.Position()), 8);
}

// Bodies of one group stand inside one another for as long as they stay in it, also when they join it while touching,
// and neither is told of the other. Any other pair parts, and a blade senses them all.
TEST_F(BodiesTest, BodiesOfOneGroupPassThroughOneAnother) {
    AddGround();
    const struct {
        uint64_t first;
        uint64_t second;
        bool isApart;
    } cases[] = {{7, 7, false}, {7, 8, true}, {7, 0, true}, {0, 0, true}};
    std::vector<std::pair<Node*, Node*>> pairs;
    for (const auto& c : cases) {
        const float z = 10.0f * static_cast<float>(pairs.size());
        pairs.emplace_back(&AddCharacter("first", {0, 0, z}), &AddCharacter("second", {1, 0, z}));
        pairs.back().first->Get<Body>()->SetGroup(c.first);
        pairs.back().second->Get<Body>()->SetGroup(c.second);
    }
    // Reaches from z = -5 to 5 and so meets only the first pair, whose bodies ignore each other
    // but not the blade.
    Node& blade = AddBlade("blade", {0.5f, 1, -5}, 10);
    RunFor(1);
    EXPECT_THAT(TakeEvents(blade), testing::UnorderedElementsAre("+first", "+second"));
    const auto gap = [](const std::pair<Node*, Node*>& pair) {
        return pair.second->Position().x - pair.first->Position().x;
    };
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(i);
        const bool isApart = cases[i].isApart;
        // Characters are 2 wide and start 1 apart. A pair that parts ends at 2, any other stays at
        // 1.
        EXPECT_NEAR(gap(pairs[i]), isApart ? 2 : 1, isApart ? 0.1f : 1e-4f);
        EXPECT_EQ(testing::Value(TakeEvents(*pairs[i].first), testing::Contains("+second")), isApart);
    }

    // The first pair leaves the group and parts; the second, side by side, joins one and is put back inside each other.
    pairs[0].second->Get<Body>()->SetGroup(0);
    pairs[1].second->Get<Body>()->SetGroup(7);
    pairs[1].second->Get<Body>()->MoveTo(pairs[1].first->Position() + RIGHT);
    RunFor(1);
    EXPECT_NEAR(gap(pairs[0]), 2, 0.1f);
    EXPECT_NEAR(gap(pairs[1]), 1, 1e-4f);
    // Joining the group ends the contact they had, and standing inside each other does not begin a
    // new one.
    EXPECT_THAT(TakeEvents(*pairs[1].first), ElementsAre("-second"));
}

// A body that is put beside another anew every tick, as a figure in formation is, and that stands a little inside an
// item between the two: unless one of the two passes the other's layer, the item is pushed out of it at the other,
// which gives way tick after tick and never stops. Once one passes, whichever it is and also only after the two have
// met, nothing moves and no contact between them is reported. The body still meets all else, and a blade senses it.
TEST_F(BodiesTest, ABodyPutInsideAnItemOnAPassedLayerShovesNothingThroughIt) {
    constexpr int NEVER = -1;
    constexpr int TICKS = 120;
    // From the leader's middle to the follower's, which then stands 0.3 deep in the item.
    constexpr Vec3 FORMATION{3.9f, 0, 0};
    AddGround();
    const struct {
        bool isFollowerPassing;
        int passedFrom;
        // Nobody passes in the first case, which shows that the set-up does shove. Then the
        // follower passes from the start, the follower passes after 30 ticks of shoving, and the
        // item passes instead.
        bool isShoved;
    } cases[] = {{true, NEVER, true}, {true, 0, false}, {true, TICKS / 4, false}, {false, 0, false}};
    struct Formation {
        Node* leader;
        Node* follower;
        Node* item;
        Vec3 leaderAtHalfTime;
        Vec3 itemAtHalfTime;
    };
    std::vector<Formation> formations;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Vec3 start{0, 0, 10.0f * static_cast<float>(i)};
        formations.push_back({&AddCharacter("leader", start),
                              &AddCharacter("follower", start + FORMATION),
                              &AddLooseItem(start + RIGHT * 2.2f),
                              {}});
    }
    Node& blade = AddBlade("blade", formations[1].follower->Position() + Vec3(0, 1, -5), 10);
    const auto placeFollowers = [&] {
        for (const Formation& formation : formations) {
            formation.follower->Get<Body>()->MoveTo(formation.leader->Position() + FORMATION);
        }
    };
    for (int tick = 0; tick < TICKS; ++tick) {
        for (size_t i = 0; i < formations.size(); ++i) {
            Formation& formation = formations[i];
            // NEVER is -1, which no tick equals, so the first case is left as it is.
            if (tick == cases[i].passedFrom) {
                if (cases[i].isFollowerPassing) {
                    formation.follower->Get<Body>()->SetPassedLayers(1u << ITEM);
                } else {
                    formation.item->Get<Body>()->SetPassedLayers(1u << CHARACTER);
                }
            }
            // Everything is measured from tick 60 on. The case that changes at tick 30 has had 30
            // ticks to settle by then, and emptying the follower's events drops the contacts it
            // had before.
            if (tick == TICKS / 2) {
                formation.leaderAtHalfTime = formation.leader->Position();
                formation.itemAtHalfTime = formation.item->Position();
                TakeEvents(*formation.follower);
            }
        }
        placeFollowers();
        Tick();
    }
    EXPECT_THAT(TakeEvents(blade), testing::Contains("+follower"));
    for (size_t i = 0; i < formations.size(); ++i) {
        SCOPED_TRACE(i);
        const Formation& formation = formations[i];
        const float moved = glm::distance(formation.leaderAtHalfTime, formation.leader->Position());
        if (cases[i].isShoved) {
            EXPECT_GT(moved, 0.5f);
        } else {
            EXPECT_LT(moved, 1e-3f);
            EXPECT_LT(glm::distance(formation.itemAtHalfTime, formation.item->Position()), 1e-3f);
            EXPECT_THAT(TakeEvents(*formation.follower), testing::Not(testing::Contains("+item")));
        }
    }

    // A character that stands in a follower which passes items is shoved out of it as ever.
    Node& bystander = AddCharacter("bystander", formations[1].follower->Position() + FORWARD);
    for (int tick = 0; tick < TICKS / 4; ++tick) {
        placeFollowers();
        Tick();
    }
    EXPECT_GT(glm::distance(bystander.Position(), formations[1].follower->Position()), 1.9f);
}

// Only what touches a body that moves is kept awake with it: a block turned into the corner of a fighter's bounds, yet
// clear of the fighter, sleeps while the fighter paces on the spot.
TEST_F(BodiesTest, AnItemSleepsBesideACharacterWhoNeverRests) {
    AddGround();
    Node& item = AddLooseItem({0, 0, 0});
    // Turned by 45 degrees, the block reaches 1.41 along x and z, past the character's corner at
    // 1.15, so their bounds overlap. Along the diagonal that corner is 1.63 from the block's
    // middle and the block's side only 1, so they do not touch.
    item.SetRotation(Euler(0, 45, 0));
    Node& character = AddCharacter("character", {2.15f, 0, 2.15f});
    // One tick forth and one back, 0.01 each, which keeps the character awake in the same spot.
    for (int tick = 0; tick < 120; ++tick) Walk(character, FORWARD * (tick % 2 ? 0.6f : -0.6f), 1);
    EXPECT_FALSE(character.Get<Body>()->IsSleeping());
    EXPECT_TRUE(item.Get<Body>()->IsSleeping());
    EXPECT_LT(glm::distance(item.Position(), Vec3(0)), 0.01f);
}

TEST_F(BodiesTest, PiecesThrownHardNeitherPassThroughThinGroundNorKeepRolling) {
    AddProp("ground", GROUND, {0, -1, 0}, Block({400, 1, 400}));
    std::vector<SlicePiece> pieces;
    for (int i = 0; i < 12; ++i) {
        Node& item = AddProp("item", ITEM, {0, 0, i * 10 - 60}, i % 2 ? Ball(1.2f) : Block(Vec3(2.4f)));
        // The remainders by 2 and by 3 bring both shapes together with both cuts. A level cut, at
        // two out of three, drives one piece straight down at the ground, which is 1 thick.
        for (const SlicePiece& piece : item.Get<Slicer>()->Slice(i % 3 ? UP : RIGHT, item.Position() + UP * 0.4f)) {
            pieces.push_back(piece);
            piece.node->Get<Body>()->AddImpulse(piece.normal * 56.0f);
        }
    }
    RunFor(15);
    // Every one of the 12 items has to come apart in two, or the checks below would cover less
    // than they seem to.
    ASSERT_EQ(pieces.size(), 24u);
    for (const SlicePiece& piece : pieces) {
        EXPECT_GT(piece.node->Position().y, 0);
        EXPECT_TRUE(piece.node->Get<Body>()->IsSleeping());
    }
}

TEST_F(BodiesTest, ACutStripOfGroundFallsWithItsItemsWhileTheRestSleepOn) {
    Handle<Node> ground = &AddGround();
    Node& inner = AddLooseItem({0, 0, 0});
    for (float edge : {50.0f, 40.0f}) {
        // It lies 5 beyond the cut, on the strip that is about to fall.
        Node& outer = AddLooseItem({edge + 5, 0, 0});
        RunFor(2);
        const auto pieces = ground->Get<Slicer>()->Slice(RIGHT, RIGHT * edge);
        ASSERT_EQ(pieces.size(), 2u);
        // The first piece is the one beyond the cut, on the side the normal points to. The second
        // is the ground that remains and is cut again in the next round.
        ground = pieces[1].node;
        // Without its body the remaining piece is fixed ground once more and has to stay exactly
        // in place.
        ground->Get<Body>()->Destroy();
        const Vec3 place = ground->Position();
        Tick(2);
        // The ground under it has been replaced by a new node, which must not wake it.
        EXPECT_TRUE(inner.Get<Body>()->IsSleeping());
        RunFor(2);
        EXPECT_LT(pieces[0].node->Position().y, -8);
        EXPECT_LT(outer.Position().y, -4);
        EXPECT_EQ(ground->Position(), place);
    }
    // With nothing left below, even an item that has slept through both cuts must wake and fall.
    ground->Destroy();
    RunFor(2);
    EXPECT_LT(inner.Position().y, -4);
}

TEST_F(BodiesTest, ASphereFindsCollidersAsTheyStandNow) {
    const auto found = [](float radius) {
        std::vector<std::string> names;
        for (const Collider* collider : Physics::OverlapSphere({0, 1, 0}, radius, 1u << TEAM)) {
            names.push_back(collider->GetNode().Name());
        }
        return names;
    };
    AddBox("around", TEAM, {0, 0, 0}, Vec3(4));
    AddBox("other layer", CHARACTER, {0, 0, 0}, Vec3(4));
    Node& corner = AddBox("corner", TEAM, {4, 0, 5}, Vec3(2));
    // The corner box starts at x = 3 and z = 4, which is 5 from the sphere's middle, so 4.99
    // misses it and 5.01 reaches it.
    EXPECT_THAT(found(4.99f), ElementsAre("around"));
    EXPECT_THAT(found(5.01f), ElementsAre("around", "corner"));
    // At twice the size it starts at x = 2 and z = 3, about 3.6 away. No tick runs in between, so
    // the query itself has to see the new scale.
    corner.SetLocalScale(2);
    EXPECT_THAT(found(4), ElementsAre("around", "corner"));
    corner.Get<Collider>()->SetEnabled(false);
    EXPECT_THAT(found(9), ElementsAre("around"));
}

TEST_F(BodiesTest, ABrawlReplaysExactlyWhereverItLiesInMemory) {
    std::vector<std::vector<Vec3>> endings;
    std::vector<std::vector<char>> clutter;
    for (int run = 0; run < 2; ++run) {
        // Both runs start from a fresh engine, so nothing but the memory layout differs between
        // them.
        Restart();
        const auto characters = FillArena();
        for (int tick = 0; tick < 120; ++tick) {
            Brawl(characters, tick);
            // The first run allocates nothing here. The second takes 20 blocks of 48 to 352 bytes
            // every tick and keeps them, so that later objects land at other addresses and any
            // order that depends on addresses would show.
            for (int i = 0; i < 20 * run; ++i) clutter.emplace_back(48 + i * 16);
        }
        endings.emplace_back();
        for (const Node* node : Use<Scene>().Roots()) endings.back().push_back(node->Position());
    }
    // 300 items, 12 characters and the ground make 313 roots, as the blades are children. More
    // than 320 shows that items were really cut.
    EXPECT_GT(endings[0].size(), 320u);
    // Compared without tolerance, in the order of the roots, so a difference in the last bit or in
    // the order of creation fails.
    EXPECT_TRUE(endings[0] == endings[1]);
}

}  // namespace
}  // namespace test
