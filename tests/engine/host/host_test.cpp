/*
 * Checks what passes between the engine and the system around it: pointer events, the locale, web
 * addresses and the timing of ticks. The first three run in an engine fixture and restart it where
 * a setting is read at the start; the pacer is tested alone with made-up durations.
 */
#include <gmock/gmock.h>

#include "engine/host/application.h"
#include "engine/host/input.h"
#include "engine/host/tick_pacer.h"
#include "support/fixtures/engine_test.h"

using namespace engine;

namespace {

using HostTest = test::EngineTest;
using Kind = InputEvent::Kind;

class Listener : public Component {
public:
    std::vector<Kind> heard;

private:
    // Notes what a component sees in each tick, so an event left over for a second tick would be
    // heard twice.
    void Update() override {
        for (const InputEvent& event : Use<Input>().Events()) heard.push_back(event.kind);
    }
};

TEST_F(HostTest, ATickSeesEachEventOnceAndALossOfFocusEndsAPress) {
    const auto& listener = Node::Create("listener").Add<Listener>();
    Input& input = Use<Input>();
    // A release without a press, and below a second press during the first, must both go unheard.
    input.Release();
    input.Press({1, 1});
    input.Move({2, 2});
    input.Press({3, 3});
    input.Release();
    Tick(2);
    EXPECT_THAT(listener.heard, testing::ElementsAre(Kind::PointerDown, Kind::PointerMove, Kind::PointerUp));

    input.Press({1, 1});
    Engine::Current().SetFocus(false);
    Engine::Current().SetFocus(true);
    // The lost focus has already ended the press, so this release must add nothing after the
    // cancel.
    input.Release();
    Tick();
    EXPECT_EQ(listener.heard.back(), Kind::PointerCancel);
}

TEST_F(HostTest, TheLanguageFollowsTheLocale) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh", SystemLanguage::Chinese},
        {"zh_CN", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"ja_JP", SystemLanguage::English},
        {"C", SystemLanguage::English},
    };
    for (const auto& [locale, language] : cases) {
        settings.locale = locale;
        // The changed locale takes effect only in a newly started engine.
        Restart();
        EXPECT_EQ(Application::Language(), language) << locale;
    }
}

TEST_F(HostTest, OnlyWebAddressesReachTheBrowser) {
    std::vector<std::string> opened;
    Use<Application>().onOpenUrl.Add([&](const std::string& url) { opened.push_back(url); });
    // Only the last gets through: the scheme may be in capitals, but a space in the address,
    // another scheme or an option for a command line is refused.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://a.test/x y", "HTTPS://a.test/?a=1&b=2"}) {
        Application::OpenUrl(url);
    }
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.test/?a=1&b=2"));
}

TEST(TickPacer, KeepsSixtyTicksASecondOnAnyDisplayAndForgivesAStall) {
    constexpr double TICK = 1.0 / 60;
    // At 13 pictures a second about 4.6 ticks fall due for each, just under the most that one call
    // gives. At 144 many calls give none, and the fractions must carry over.
    for (const int picturesPerSecond : {13, 25, 60, 144}) {
        TickPacer pacer;
        int ticks = 0;
        for (int i = 0; i < 10 * picturesPerSecond; ++i) ticks += pacer.TicksDue(1.0 / picturesPerSecond, TICK);
        EXPECT_NEAR(ticks, 600, 1) << picturesPerSecond;
    }
    TickPacer pacer;
    // A stall of 30 seconds would owe 1800 ticks. Only 5 are given and the rest is dropped, so the
    // next call owes nothing.
    EXPECT_EQ(pacer.TicksDue(30, TICK), 5);
    EXPECT_EQ(pacer.TicksDue(0, TICK), 0);
}

}  // namespace
