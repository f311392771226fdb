/*
 * Follows arena items from the worth their table row gives them, through the cut that turns one
 * into two, to their removal from the match. SetUp starts a bare match and moves the fighters
 * aside, so that the items have the middle to themselves. Cut makes one slice and finds the pieces
 * by the entity ids handed out during it. The tests then let the driver pass time and watch the
 * pieces fly, become pickable or vanish; a handle that turns false shows that its entity is gone.
 */
#include <gmock/gmock.h>

#include "arena/arena_fixture.h"
#include "arena/items/item_render_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace test {
namespace {

using namespace engine;
using namespace game;
using testing::ElementsAre;

constexpr int BOULDER = 101;
constexpr int DECORATION = 191;
// Clear of every start point.
constexpr Vec3 MIDDLE{0, 0, 0};

class ArenaItems : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StartBareMatch();
        // The first player lands at x = -23 and each next one 5 further along z = -28, away from
        // the items around the middle.
        for (float x = -28; const auto& player : Match().alivePlayerEntities) player->SetPosition({x += 5, 0, -28});
    }

    static Renderer& MeshOf(const ItemEntity& item) { return *item.RenderObject()->GetNode().Get<Renderer>(); }

    // Across x, leaving that share of the width on the right. Gives the right piece, then the left.
    static std::vector<Handle<ItemEntity>> Cut(ItemEntity& item, float share, uint64_t hitter = 0) {
        const Bounds bounds = MeshOf(item).WorldBounds();
        // Pieces take the ids that follow this one, so nothing else may be created before the loop
        // below reads them.
        const uint64_t lastId = Match().Runtime().entityId;
        item.runtime.lastHitter = hitter;
        // For an item from x = -1 to 1, a share of 0.2 puts the plane at 0.6, while a share of 2
        // puts it at -3, where it misses.
        item.Slice(RIGHT, {Lerp(bounds.max.x, bounds.min.x, share), 0, 0});
        std::vector<Handle<ItemEntity>> pieces;
        for (uint64_t id = lastId + 1; id <= Match().Runtime().entityId; ++id) pieces.push_back(Match().GetItem(id));
        return pieces;
    }
};

TEST_F(ArenaItems, WorthIsRolledFromTheRowAndTheScaleDecidesWhatVanishes) {
    ItemConfigItem row{.pp = 2, .hpRange = {3, 5}, .disappearPercent = 0.1f};
    std::set<float> rolls;
    for (int i = 0; i < 100; ++i) rolls.insert(ItemEntity(&row).runtime.baseHp);
    // Each roll is a whole number from 3 to 5 times pp: 3 * 2, 4 * 2 or 5 * 2.
    EXPECT_THAT(rolls, ElementsAre(6, 8, 10));

    row.hpRange = {4};
    ItemEntity item(&row);
    item.SetLocalScale(Vec3(1, 2, 3));
    item.InitData();
    EXPECT_EQ(item.runtime.curHp, 2);
    EXPECT_NEAR(item.runtime.disappearRate, 0.2f, 1e-5f);
}

TEST_F(ArenaItems, ACutMakesTwoItemsThatFlyApartAndAreSafeForAMoment) {
    const Handle<ItemEntity> crate = &AddItem(CRATE, MIDDLE);
    crate->runtime.curHp = 11;
    driver.Tick();
    const int cell = Match().ConvertToCellIndex(MIDDLE);
    ASSERT_FALSE(Match().EmptyCells().contains(cell));

    const auto pieces = Cut(*crate, 0.5f, Self().EntityId());
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_FALSE(crate->CanPick());
    for (const ItemEntity* piece : pieces) {
        EXPECT_NEAR(piece->runtime.curMassPercent, 0.5f, 0.02f);
        // Half of 11 is 5.5, and the fraction is dropped.
        EXPECT_EQ(piece->runtime.curHp, 5);
        EXPECT_EQ(piece->runtime.lastHitter, Self().EntityId());
        const Body& body = *piece->RenderObject()->GetNode().Get<Body>();
        EXPECT_NEAR(body.Mass(), piece->runtime.config->baseMass / 2, 0.2f);
        // The push is an impulse as large as the hitter's blade length, so a lighter piece flies
        // off faster.
        EXPECT_NEAR(std::abs(body.Velocity().x) * body.Mass(), Self().runtime.weaponRenderLength, 0.01f);
    }

    driver.Wait(0.7f);
    EXPECT_FALSE(crate);
    EXPECT_FALSE(pieces[0]->CanPick());
    driver.Wait(0.2f);
    EXPECT_TRUE(pieces[0]->CanPick());
    EXPECT_GT(pieces[0]->Position().x, 1);
    EXPECT_LT(pieces[1]->Position().x, -1);

    // A cell stays taken while a piece is in it, so both must leave before it counts as empty.
    for (ItemEntity* piece : pieces) piece->SetPosition(piece->Position() + FORWARD * 10.0f);
    driver.Tick();
    EXPECT_TRUE(Match().EmptyCells().contains(cell));
}

TEST_F(ArenaItems, ASmallPieceLingersThenSinksAndLeavesNothingBehind) {
    const Bounds whole = MeshOf(AddItem(CRATE, MIDDLE)).WorldBounds();
    const auto pieces = Cut(*Items(EItemType::Normal).front(), 0.2f);
    const Handle<ItemEntity> sliver = pieces.at(0);
    // Held weakly, so that the check for a released mesh is not defeated by the test's own
    // reference.
    const std::weak_ptr<Mesh> mesh = sliver->RenderObject()->GetNode().Get<MeshRenderer>()->GetMesh();

    driver.Wait(1.9f);
    EXPECT_FALSE(sliver->CanPick());
    EXPECT_GT(sliver->Position().y, 0);
    driver.Wait(2);
    EXPECT_FALSE(sliver);
    EXPECT_TRUE(mesh.expired());
    EXPECT_TRUE(pieces[1]->CanPick());

    // A fresh crate must be as wide as the first one was before its cut: slicing may not change
    // the shape that crates share.
    const Bounds next = MeshOf(AddItem(CRATE, MIDDLE + FORWARD * 10.0f)).WorldBounds();
    EXPECT_NEAR(next.Size().x, whole.Size().x, 0.01f);
}

TEST_F(ArenaItems, ANewItemDoesNotInheritTheAtlasOfOneThatHasGone) {
    constexpr int MELON = 2;
    EXPECT_NE(MeshOf(AddItem(CRATE, MIDDLE)).GetMaterial(),
              MeshOf(AddItem(MELON, MIDDLE + RIGHT * 5.0f)).GetMaterial());
}

TEST_F(ArenaItems, AMissAndABoxAreNotCutAndADecorationIsNotTouched) {
    ItemEntity& crate = AddItem(CRATE, MIDDLE);
    EXPECT_THAT(Cut(crate, 2), ElementsAre());
    EXPECT_TRUE(crate.CanPick());

    ItemEntity& box = AddItem(SPEED_BOX, MIDDLE + RIGHT * 10.0f);
    EXPECT_THAT(Cut(box, 0.5f), ElementsAre());
    EXPECT_TRUE(box.RenderObject()->GetNode().Get<BoxCollider>()->IsEnabled());

    const ItemEntity& decoration = AddItem(DECORATION, MIDDLE - RIGHT * 10.0f);
    EXPECT_FALSE(decoration.RenderObject()->GetNode().Get<Collider>()->IsEnabled());
    EXPECT_EQ(Manager().AddItemEntity(nullptr, crate.runtime.config, 1, 1), nullptr);
}

TEST_F(ArenaItems, EveryKindIsPlacedInsideAndLostOutside) {
    const float edge = Match().Map().mapRect.right;
    for (float z = 0; const int itemId : {CRATE, BOULDER, DECORATION, SPEED_BOX}) {
        ItemEntity& item = AddItem(itemId, {500, 0, z += 6});
        EXPECT_NEAR(item.Position().x, edge, 0.001f);
        // Unlike the placing above, this does not pull the item back to the edge, so it stays 0.1
        // outside and is removed.
        item.SetPosition({edge + 0.1f, 0, z});
    }
    driver.Wait(2);
    EXPECT_TRUE(Match().itemEntities.empty());
}

}  // namespace
}  // namespace test
