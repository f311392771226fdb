#include "config/constants/define_ui_name.h"
#include "drive/paths.h"
#include "engine/scene/scene.h"
#include "framework/resource/resource_manager.h"
#include "framework/windows/ui_manager.h"
#include "support/fixtures/game_test.h"

namespace framework {
namespace {

using game::DefineUIName;
using enum EUIOption;

// The game's own windows, from the content that the build has packed.
class GameWindowsTest : public test::GameTest {
protected:
    static bool Send(EUIOption option, std::string_view window, OptionalParam param = {}) {
        return game::Global::UIManager()->SendEvent(option, window, std::move(param));
    }

    static bool IsLoaded(std::string_view path) { return resource::ResourceManager::Instance()->FindLoaded(path); }
};

// The game keeps the bundles of its windows loaded, so each opens inside its Show, also again after a hide.
TEST_F(GameWindowsTest, AWindowIsShownRefreshedHiddenAndShownAgainAtOnce) {
    Enter();
    constexpr std::string_view WINDOW = DefineUIName::UI_LOADING;
    ASSERT_TRUE(IsLoaded(WINDOW));
    EXPECT_TRUE(Send(Show, WINDOW, UIParam::Require("type", 1, "tips", "Mind the blades")));
    EXPECT_NE(game::Global::UIManager()->GetUIBaseWindow(WINDOW), nullptr);
    driver.Run("until ui_loading");
    EXPECT_TRUE(Send(Refresh, WINDOW, UIParam::Require("progress", 0.5f, "enterTips", "Marching")));
    EXPECT_EQ(driver.Text("ui_loading/panel_enter/txt_progress"), "Marching");

    EXPECT_TRUE(Send(Hide, WINDOW));
    driver.Wait(resource::ResourceInfo::GRACE_SECONDS + 0.4f);
    EXPECT_EQ(drive::FindVisible("ui_loading"), nullptr);
    EXPECT_TRUE(Send(Show, WINDOW, UIParam::Require("type", 0)));
    EXPECT_NE(game::Global::UIManager()->GetUIBaseWindow(WINDOW), nullptr);
}

// The window's own bundle is kept for the next visit. What else a visit loads may stay as well, but a second visit adds
// nothing to it.
TEST_F(GameWindowsTest, WindowsWithListsAndFiguresLeaveNoBundleAndNoRigBehind) {
    driver.options.settings["innerTest"] = "true";
    Enter();
    driver.Wait(1);
    for (const char* window : {DefineUIName::UI_UNLOCK_SKIN, DefineUIName::UI_FORG_WEAPON, DefineUIName::UI_SEVEN_DAY,
                               DefineUIName::UI_SELECT_BATTLE, DefineUIName::UI_SELECT_CHAPTER}) {
        std::vector<size_t> loaded;
        for (int visit = 0; visit < 2; ++visit) {
            game::Global::UIManager()->CloseAll();
            Send(Show, window);
            driver.Wait(1);
            EXPECT_TRUE(Send(Hide, window)) << window;
            game::Global::UIManager()->CloseAll();
            driver.Wait(resource::ResourceInfo::GRACE_SECONDS + 0.5f);
            loaded.push_back(resource::ResourceManager::Instance()->LoadedCount());
            EXPECT_EQ(engine::Use<engine::Scene>().Find("ui_effect_render_object"), nullptr) << window;
        }
        EXPECT_TRUE(IsLoaded(window)) << window;
        EXPECT_LE(loaded[1], loaded[0]) << window;
    }
}

}  // namespace
}  // namespace framework
