/*
 * Builds arenas for tests and steers the match inside them. A test opens an arena, starts a match
 * in it, then adds items or kills characters and looks at the result through the accessors. The
 * helpers drive the game's ticks themselves where something has to load or take effect.
 */
#include "arena/arena_fixture.h"

#include <algorithm>

#include "core/view/entity_render_object.h"
#include "framework/logger.h"
#include "framework/windows/ui_manager.h"
#include "support/fakes/table_rows.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

// A view, then its texture, blade and headgear.
constexpr float LOADING_SECONDS = 0.25f;

}  // namespace

void ArenaTest::SetUp() {
    Enter();
    framework::CLogger::SetEnable(true);
    Global::UIManager()->CloseAll();
    // Cleared last, so that a test does not see what the set-up logged.
    log.Clear();
}

void ArenaTest::OpenArena(int sceneId, const std::vector<int>& boxes, const EditScene& edit) {
    if (edit) {
        EditRows(Tables().SceneConfig(), [&](SceneConfigItem& row) {
            if (row.id == sceneId) edit(row);
        });
    }
    Manager().InitMatch(sceneId, boxes);
    driver.Wait(LOADING_SECONDS);
}

void ArenaTest::StartQuietMatch(std::vector<int> extraBuffs) {
    Match().PrepareNormalMatch(std::move(extraBuffs));
    // The robots exist once the match is prepared, and lose their agents before it starts, so none
    // gets to act on its own.
    for (PlayerEntity* robot : Robots()) robot->agent.reset();
    driver.Wait(LOADING_SECONDS);
    Match().StartMatch();
}

void ArenaTest::StartBareMatch() {
    OpenArena(MEADOW, {}, [](SceneConfigItem& row) { row.sliceCount = 0; });
    RemoveAllItems();
    StartQuietMatch();
}

void ArenaTest::RemoveAllItems() {
    // Each round takes the first entry afresh, because removing an item changes the map and would
    // upset a running iteration. RemoveItem comes last, since the steps before it still use the
    // item.
    while (!Match().itemEntities.empty()) {
        ItemEntity& item = *Match().itemEntities.begin()->second;
        Match().RemoveItemInCell(Match().ConvertToCellIndex(item.transform.position), item.EntityId());
        item.OnDisappear();
        Match().RemoveItem(item);
    }
}

ItemEntity& ArenaTest::AddItem(int itemId, const Vec3& pos, bool hasBody) {
    ItemEntity& item = Match().CreateItemEntity(*Tables().ItemConfig().GetItem(itemId),
                                                {.initRigidbody = hasBody, .transformInfo = {pos}}, {});
    // Waits up to a second for the view and for the item to be free. If that fails the test is
    // marked as failed but goes on, and the item is returned all the same.
    EXPECT_TRUE(driver.WaitFor([&] { return item.RenderObject() && item.CanPick(); }, 1));
    item.CheckRigidbody();
    return item;
}

void ArenaTest::Kill(PlayerEntity& victim, const PlayerEntity* killer) {
    // UINT64_MAX stands for a death without a killer.
    victim.OnPlayerDead(killer ? killer->EntityId() : UINT64_MAX);
    driver.Tick();
}

PlayerEntity& ArenaTest::Self() {
    return *Handle(PlayerEntity::Self());
}

std::vector<PlayerEntity*> ArenaTest::Robots() {
    std::vector<PlayerEntity*> robots;
    for (const auto& player : Match().allMatchMainPlayers) {
        if (!player->IsSelf()) robots.push_back(player.get());
    }
    // Sorting by id gives tests a fixed order, whatever order the match keeps its players in.
    std::ranges::sort(robots, {}, &PlayerEntity::EntityId);
    return robots;
}

std::vector<ItemEntity*> ArenaTest::Items(EItemType type) {
    std::vector<ItemEntity*> items;
    for (const auto& [id, item] : Match().itemEntities) {
        // The pointers do not own the items, so they must not be used after RemoveAllItems.
        if (item->Type() == type) items.push_back(item.get());
    }
    return items;
}

}  // namespace test
