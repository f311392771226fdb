#pragma once

#include <gmock/gmock.h>

#include "arena/arena_fixture.h"
#include "config/constants/define_ui_name.h"
#include "core/game_text.h"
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

    static void Show(std::string_view window, framework::OptionalParam param = {}) {
        game::Global::UIManager()->SendEvent(framework::EUIOption::Show, window, std::move(param));
    }

    static void Refresh(std::string_view window, framework::UIParam param) {
        game::Global::UIManager()->SendEvent(framework::EUIOption::Refresh, window, std::move(param));
    }

    static bool IsOpen(std::string_view window) { return game::Global::UIManager()->IsViewShowing(window); }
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
