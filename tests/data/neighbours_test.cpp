/*
 * Checks what changes in the player data send to open windows, to the notification schedule and to
 * analytics. Spies take the place of the windows and of the analytics vendor, and write one line
 * per refresh or event into a shared Journal, which the tests empty before a change and compare
 * after it. The window tests first pack content of their own, with the real tables and spy
 * windows, and then launch from it. Notifications need no spy, as the data returns them as a list.
 */
#include "config/constants/define_ui_name.h"
#include "data/data_fixture.h"
#include "data/local_notification.h"
#include "engine/assets/assets.h"
#include "engine/assets/type_registry.h"
#include "framework/windows/ui_base_window.h"
#include "framework/windows/ui_manager.h"
#include "pack/catalogue.h"
#include "pack/packer.h"
#include "pack/scenes/prefabs.h"
#include "pack/scenes/windows.h"
#include "pack/text/yaml.h"
#include "platform/sdk_manager.h"
#include "platform/vendors/vendor_analytics.h"
#include "platform/vendors/vendors.h"
#include "support/source_folder.h"

// What the player data tells the windows and the platform.
namespace game {
namespace {

using namespace engine;
using framework::EUIOption;
using Window = DefineUIName;

// Shared by the window spies and the analytics spy, so lines stand in the order in which the calls
// came, across windows.
struct Journal : Service {
    std::vector<std::string> lines;
};

// Stands in for a window, and writes down each refresh with its parameters.
class Spy : public framework::UIBaseWindow {
    void AwakeImpl() override {}

    void RefreshImpl() override {
        // A line is the node's name, then the texts, the numbers as key=value and the target, in
        // this fixed order whatever order the sender used. Missing parameters leave no trace,
        // while a number that was sent as 0 does: "ui_game_start gold=0".
        std::string line = GetNode().Name();
        for (const char* key : {"tag", "tips"}) {
            if (std::string text; TryGetParam(key, text)) line += " " + text;
        }
        for (const char* key : {"gold", "id", "nextId", "step"}) {
            if (int number = 0; TryGetParam(key, number)) line += fmt::format(" {}={}", key, number);
        }
        if (const Node* target = ParamOr<Node*>("target")) line += " at " + target->Name();
        Use<Journal>().lines.push_back(line);
    }
};

// The real tables and window root, with a spy in the place of each window that the player data knows.
class DataWindowsTest : public DataTest {
protected:
    // The order matters: the content must be packed before the settings point to it, and the
    // settings and globals must be in place before Launch. Spy is registered both for packing and
    // again for the run that loads the windows. The 3-second cooldowns let the gacha test wait
    // them out with RunFor(5).
    void SetUp() override {
        PackContent(TableFiles());
        settings.contentFolder = _bundles.Path();
        globals[GlobalRow::GACHA_NORMAL_CD] = globals[GlobalRow::GACHA_RPG_BATTLE_CD] = "3";
        Launch();
        Use<TypeRegistry>().AddComponent<Spy>("Spy");
        Use<Managers>().ui = &Node::Create("windows").Add<framework::UIManager>();
        Global::UIManager()->Init();
        ASSERT_TRUE(RunUntil([] { return Global::UIManager()->IsInitialized(); }));
    }

    // Opening a window causes refreshes of its own. They are thrown away after three ticks, so
    // that a test sees just what its later changes cause.
    void Open(std::string_view window) {
        Global::UIManager()->SendEvent(EUIOption::Show, window);
        Tick(3);
        Refreshes();
    }

    // Hands over the lines and leaves the journal empty, so a call returns what was written since
    // the one before.
    static std::vector<std::string> Refreshes() { return std::exchange(Use<Journal>().lines, {}); }

private:
    // Launches once with the default content to get at the loaded tables. Their bytes are copied
    // into the map, because PackContent restarts the engine before it writes them.
    std::map<std::string, Bytes> TableFiles() {
        Launch();
        std::map<std::string, Bytes> files;
        for (const auto& table : Tables().Configs()) {
            files[table->ConfigPath()] = Use<Assets>().Find<DataAsset>(table->ConfigPath())->Data();
        }
        return files;
    }

    void PackContent(const std::map<std::string, Bytes>& tables) {
        Restart();
        Use<TypeRegistry>().AddComponent<Spy>("Spy");
        pack::Packer packer({.content = test::SourcePath("content"), .output = _bundles.Path()});
        for (const auto& [path, bytes] : tables) packer.WriteData(path, bytes);
        // The window root is the real one from the content folder; the five windows below it are
        // each a bare node with a Spy.
        pack::WritePrefab(packer, pack::ExpandWindow(packer, packer.LoadYaml("windows/ui_root.yaml")),
                          framework::UIManager::UI_ROOT_PATH);
        for (const char* window : {Window::UI_GAME_START, Window::UI_UNLOCK_SKIN, Window::UI_FORG_WEAPON,
                                   Window::UI_GAME_GUIDE, Window::UI_BATTLE_MAIN}) {
            pack::WritePrefab(packer, pack::ExpandWindow(packer, pack::ParseYaml("Spy: {}", window)), window);
        }
        pack::PackCatalogue(packer);
    }

    // A member, because the engine loads from this folder for the whole test.
    TemporaryFolder _bundles;
};

TEST_F(DataWindowsTest, GoldBuffsAndBladesReachTheirWindows) {
    for (const char* window : {Window::UI_GAME_START, Window::UI_UNLOCK_SKIN, Window::UI_FORG_WEAPON}) Open(window);
    Data().ModifyGold(BigNumber(5), GoldSource::Default, true);
    EXPECT_THAT(Refreshes(), ElementsAre("ui_game_start gold=0", "ui_unlock_skin gold=0"));

    Data().SetMergeSpeedUpBuffRemainTime(2);
    RunFor(5);
    EXPECT_THAT(Refreshes(), ElementsAre("ui_unlock_skin speedUpBuffTimeOut"));

    // Finishing a blade moves the forge on to the next one, so the id is kept beforehand; nextId
    // is read afterwards.
    const int blade = Data().ForgingWeaponId();
    Data().StartForgeWeaponTime(30);
    Away(30);
    EXPECT_THAT(Refreshes(),
                ElementsAre("ui_forg_weapon speedUpBuffTimeOut", "ui_forg_weapon workerBuffTimeOut",
                            fmt::format("ui_forg_weapon unlock id={} nextId={}", blade, Data().ForgingWeaponId()),
                            "ui_game_start"));
}

TEST_F(DataWindowsTest, TheOverlayShowsForAStepAndGoesWhenAnyStepEnds) {
    const auto isShowing = [] { return Global::UIManager()->IsViewShowing(Window::UI_GAME_GUIDE); };
    Data().BeginGuide();
    EXPECT_FALSE(isShowing());
    // Without a current step, the BeginGuide above shows nothing; with this one, the same call
    // opens the overlay.
    Data().SetCurGuideStep(DefineGuideStep::GS_UNLOCK_SKIN_EGG);
    Data().BeginGuide();
    Tick(3);
    Refreshes();

    Node& egg = Node::Create("egg");
    // Without a target the text is left out as well: the line has neither "Tap" nor "at".
    Data().DoGuideAction(nullptr, "Tap");
    Data().DoGuideAction(&egg);
    Data().DoGuideAction(&egg, "Tap");
    EXPECT_THAT(Refreshes(), ElementsAre("ui_game_guide step=1003", "ui_game_guide step=1003 at egg",
                                         "ui_game_guide Tap step=1003 at egg"));
    // This flag belongs to another button than the step's own. It still ends the guide and hides
    // the overlay, and SkinEggClicked() stays false.
    Data().SetBuyRoleClicked(true);
    EXPECT_FALSE(isShowing() || Data().IsInGuideState() || Data().SkinEggClicked());
}

TEST_F(DataWindowsTest, OnlyTimeInTheRightWindowsBringsTheGachaCloser) {
    Info().v8_realMatchCount = 6;
    // Marks the first offer as used up, so that from here on the cooldown decides.
    Data().SetShowFirstGacha(true);
    Open(Window::UI_GAME_START);
    RunFor(5);
    EXPECT_FALSE(Data().CanShowGacha(Window::UI_UNLOCK_SKIN));
    // Time in the forge window counts for the offer in the skin window too. The offer at game over
    // has a wait of its own, which runs in the battle window.
    Open(Window::UI_FORG_WEAPON);
    RunFor(5);
    EXPECT_TRUE(Data().CanShowGacha(Window::UI_UNLOCK_SKIN));
    EXPECT_FALSE(Data().CanShowGachaInGameOver());
    Open(Window::UI_BATTLE_MAIN);
    RunFor(5);
    EXPECT_TRUE(Data().CanShowGachaInGameOver());
}

// Writes down each event with its values.
class EventSpy : public sdk::LocalVendorAnalytics {
    void Event(std::string_view eventId) override { Use<Journal>().lines.emplace_back(eventId); }
    void LabelledEvent(std::string_view eventId, std::string_view label) override {
        Event(fmt::format("{} {}", eventId, label));
    }

    void AttributedEvent(std::string_view eventId, const sdk::EventValues& attributes) override {
        std::string line(eventId);
        // Attribute names repeat the event id and one separator, which are cut off to keep the
        // rows short: after the 21 characters of "player_guide_step_end", "value" starts at 22. A
        // name shorter than the event id would make substr throw.
        for (const auto& [key, value] : attributes)
            line += fmt::format(" {}={}", key.substr(eventId.size() + 1), value);
        Event(line);
    }
};

class DataPlatformTest : public DataTest {
protected:
    // "group hh:mm:ss" for each.
    static std::vector<std::string> Schedule() {
        std::vector<std::string> lines;
        for (const auto& [group, title, message, time] : Data().Notifications()) {
            lines.push_back(fmt::format("{} {}:{:02}:{:02}", group, time.Hour(), time.Minute(), time.Second()));
            // Chinese here would be the stand-in for a text that the table lacks.
            EXPECT_THAT(title + message, testing::MatchesRegex("[ -~]+"));
        }
        return lines;
    }
};

TEST_F(DataPlatformTest, NotificationsComeWhenThereIsSomethingToComeBackFor) {
    globals[GlobalRow::FORGE_PUSH_MIN_TIME] = "600";
    globals[GlobalRow::STAMINA_RECOVER] = "60_2";
    Launch();
    OwnBlades(2);
    Data().StartForgeWeaponTime(7200);
    Data().AddStamina(-2);
    Data().CaculateStaminaRecoverTime(50);
    // Counted from 10:00:00. The blade's push comes after 3600 seconds, half of the 7200. Stamina
    // has 50 of its 60 seconds behind it, so the first recovery is 10 seconds away and two more
    // take 120: 10:02:10.
    EXPECT_THAT(Schedule(), ElementsAre("1 11:00:00", "2 12:15:00", "2 10:02:10", "3 18:15:00", "4 21:15:00"));

    Data().SetForgingWeaponRemainTime(5);
    Data().AddStamina(3);
    Data().GetSevenDayReward();
    // The 5 seconds left are lifted to the 600-second minimum, which gives 10:10:00. One recovery
    // is enough now, due in 10 seconds, and collecting the sign-in reward has removed group 3.
    EXPECT_THAT(Schedule(), ElementsAre("1 10:10:00", "2 12:15:00", "2 10:00:10", "4 21:15:00"));

    Data().SetForgingWeaponRemainTime(0);
    // The new value is read by the Launch that follows. With nothing to recover and no blade in
    // work, two fixed times are left.
    globals[GlobalRow::STAMINA_RECOVER] = "60_0";
    Launch();
    EXPECT_THAT(Schedule(), ElementsAre("2 12:15:00", "4 21:15:00"));
}

TEST_F(DataPlatformTest, ProgressIsReportedToAnalytics) {
    Launch();
    Use<sdk::Vendors>().analytics = std::make_shared<EventSpy>();
    Global::SDKManager()->InitSdks(nullptr, 0, "", [] {});
    OwnCharacters(9);
    OwnBlades(3);
    GameDataManager& data = Data();
    data.StartForgeWeaponTime(5000);
    data.SetCurGuideStep(DefineGuideStep::GS_UNLOCK_SKIN_EGG);
    // The rows run in order on the same data, so moving one changes what later ones report. Game
    // time is the total before the match, without its fraction: 0 for the match of 41.9 seconds,
    // then 41 for the next. An absence of 600 seconds is no new login, one of 601 is.
    const std::pair<std::string, std::function<void()>> reports[] = {
        {"player_guide_step_end value=1003", [&] { data.SetBuyRoleClicked(true); }},
        {"player_guide_step_pre value=3000", [&] { data.SetSelectSceneClicked(true); }},
        {"", [&] { data.SetSelectSceneClicked(true); }},
        {"player_skin_unlock value=3", [&] { data.UnlockedRole(3); }},
        {"player_skin_equip value=3", [&] { data.EquipSkin(3); }},
        {"player_swap_skin value=4", [&] { data.DoSwapSkinAction(4); }},
        {"player_earn_star_new value=3 source=game", [&] { data.ModifyStar(3, StarSource::Game); }},
        {"player_select_scene 2", [&] { data.ModifySelectScene(2); }},
        {"player_game_time 0", [&] { data.AddMatchTime(41.9f, true); }},
        {"player_game_time 41", [&] { data.AddMatchTime(10, true); }},
        {"", [&] { data.ModifyGold(BigNumber(5), GoldSource::BattleEarn, true); }},
        {"", [&] { Away(600); }},
        {"login", [&] { Away(601); }},
        {"player_weapon_forge_end value=4", [&] { Away(600); }},
        {"player_swap_weapon value=1", [&] { data.DoSwapWeaponAction(1); }},
        {"player_movespeed_level 1; player_expend_gold -7", [&] { data.LevelUpProperty(7); }},
    };
    for (const auto& [expected, change] : reports) {
        // Drops what the setup or the previous row sent. Several events from one change are joined
        // with "; ", and an empty expectation means that nothing may be sent.
        Use<Journal>().lines.clear();
        change();
        std::string sent;
        for (const std::string& line : Use<Journal>().lines) sent += (sent.empty() ? "" : "; ") + line;
        EXPECT_EQ(sent, expected);
    }
}

}  // namespace
}  // namespace game
