#pragma once

#include <gmock/gmock.h>

#include "arena/arena_fixture.h"
#include "core/game_text.h"
#include "core/windows/windows.h"
#include "drive/paths.h"
#include "engine/scene/node.h"
#include "framework/windows/ui_manager.h"

namespace test {

// The arena with the windows of a match over it. The robots only guard.
class MatchWindowTest : public ArenaTest {
protected:
    static constexpr int BAMBOO = 2;

    // Without items, and on ground that stays.
    void BeginCountdown(int sceneId = BAMBOO) {
        OpenArena(sceneId, {}, [](game::SceneConfigItem& row) { row.sliceCount = 0; });
        RemoveAllItems();
        Manager().PrepareMatch();
        for (game::PlayerEntity* robot : Robots()) robot->agent.reset();
    }

    void BeginMatch(int sceneId = BAMBOO) {
        BeginCountdown(sceneId);
        driver.Until("ui_game_info", 5);
    }

    static bool IsVisible(std::string_view path) { return drive::FindVisible(path); }

    static std::vector<engine::Node*> Visible(std::string_view path) {
        std::vector<engine::Node*> nodes = drive::FindAll(path);
        std::erase_if(nodes, [](const engine::Node* node) { return !drive::IsVisible(*node); });
        return nodes;
    }

    // Empty while the control is not to be seen.
    static std::string Reads(std::string_view path) {
        const engine::Node* node = drive::FindVisible(path);
        return node ? drive::TextOf(*node).value_or("") : "";
    }
};

}  // namespace test
