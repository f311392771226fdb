#include "config/constants/define_ui_name.h"
#include "drive/paths.h"
#include "engine/scene/scene.h"
#include "framework/resource/resource_manager.h"
#include "framework/windows/ui_manager.h"
#include "support/game_test.h"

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

TEST_F(GameWindowsTest, AWindowIsShownRefreshedAndHiddenAndUnloadsFiveSecondsLater) {
    Enter();
    constexpr std::string_view WINDOW = DefineUIName::UI_LOADING;
    ASSERT_FALSE(IsLoaded(WINDOW));
    EXPECT_TRUE(Send(Show, WINDOW, UIParam::Require("type", 1, "tips", "Mind the blades")));
    driver.Run("until ui_loading");
    EXPECT_TRUE(Send(Refresh, WINDOW, UIParam::Require("progress", 0.5f, "enterTips", "Marching")));
    EXPECT_EQ(driver.Text("ui_loading/panel_enter/txt_progress"), "Marching");

    EXPECT_TRUE(Send(Hide, WINDOW));
    driver.Wait(4.8f);
    EXPECT_EQ(drive::FindVisible("ui_loading"), nullptr);
    EXPECT_TRUE(IsLoaded(WINDOW));
    driver.Wait(0.4f);
    EXPECT_FALSE(IsLoaded(WINDOW));
}

TEST_F(GameWindowsTest, WindowsWithListsAndFiguresLeaveNoBundleAndNoRigBehind) {
    driver.options.settings["innerTest"] = "true";
    Enter();
    driver.Wait(1);
    for (const char* window : {DefineUIName::UI_UNLOCK_SKIN, DefineUIName::UI_FORG_WEAPON, DefineUIName::UI_SEVEN_DAY,
                               DefineUIName::UI_SELECT_BATTLE, DefineUIName::UI_SELECT_CHAPTER}) {
        game::Global::UIManager()->CloseAll();
        Send(Show, window);
        driver.Wait(1);
        EXPECT_TRUE(Send(Hide, window)) << window;
        game::Global::UIManager()->CloseAll();
        driver.Wait(resource::ResourceInfo::GRACE_SECONDS);
        EXPECT_FALSE(IsLoaded(window)) << window;
        EXPECT_EQ(engine::Use<engine::Scene>().Find("ui_effect_render_object"), nullptr) << window;
    }
}

}  // namespace
}  // namespace framework
