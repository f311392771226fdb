/*
 * Shows a card in place of an advertisement and reports through two events. Open builds it from
 * the built-in prefab, and Awake finds its parts and sets it up as an interstitial. PlayVideo
 * turns it into a video, which raises onEarned after the countdown. Close ends either kind and
 * raises onClosed.
 */
#include "platform/vendors/ad_card.h"

#include <cmath>

#include "core/game_text.h"
#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/text_format.h"
#include "framework/util.h"

namespace sdk {

using namespace engine;
using framework::Util;

namespace {

constexpr game::GameText TAG = {260001, "模拟广告"};
constexpr game::GameText TITLE = {260002, "休息一下"};
constexpr game::GameText EXPLANATION = {260003, "这张卡片代替了一则广告。"};
constexpr game::GameText TIME_LEFT = {260004, "{0} 秒后可获得奖励"};
constexpr game::GameText CLAIM = {260005, "领取奖励"};
constexpr game::GameText CONTINUE = {260006, "继续游戏"};

}  // namespace

// The caller does not own the card, which destroys itself in Close. It survives scene loads, so
// that a change of scene cannot remove it without onClosed.
AdCard* AdCard::Open() {
    const auto prefab = LoadBuiltIn<Prefab>(ASSET);
    if (!prefab) return nullptr;
    Node& root = prefab->Instantiate();
    root.SurviveSceneLoads();
    return &root.Add<AdCard>();
}

void AdCard::Awake() {
    Node& root = GetNode();
    _countdown = Util::FindChild(&root, "countdown");
    _progress = Util::FindChild<Image>(&root, "countdown/bar/img_progress");
    _timeLeft = Util::FindChild<Text>(&root, "countdown/txt_time");
    _done = Util::FindChild(&root, "btn_done");
    // Every button under the root closes the card, so one added to the prefab will do so too.
    for (Button* button : root.GetAllInChildren<Button>()) button->onClick.Add(Bind(this, &AdCard::Close));

    TAG.ShowAt(root, "tag/Text");
    TITLE.ShowAt(root, "panel/img_ribbon/txt_title");
    EXPLANATION.ShowAt(root, "panel/txt_desc");
    CONTINUE.ShowAt(*_done, "Text");
    _countdown->SetActive(false);
}

void AdCard::Close() {
    // At once, which ends the countdown and takes no second tap.
    GetNode().SetActive(false);
    GetNode().Destroy();
    onClosed.Raise();
}

// Closing at 3 seconds raises onClosed alone; the reward needs the full 5.
Routine AdCard::CoPlayVideo() {
    _done->SetActive(false);
    _countdown->SetActive(true);
    const double end = Time::PreciseRealNow() + VIDEO_SECONDS;
    while (Time::PreciseRealNow() < end) {
        ShowCountdown(static_cast<float>(end - Time::PreciseRealNow()));
        co_await NextFrame{};
    }

    _countdown->SetActive(false);
    CLAIM.ShowAt(*_done, "Text");
    _done->SetActive(true);
    onEarned.Raise();
    // Waits the remaining 30 - 5 = 25 seconds.
    co_await RealSeconds{LONGEST_STAY - VIDEO_SECONDS};
    Close();
}

void AdCard::ShowCountdown(float secondsLeft) {
    // With 1.25 seconds left, the bar is at 1 - 1.25 / 5 = 0.75 and the text, rounded up, says 2.
    _progress->SetFillAmount(1 - secondsLeft / VIDEO_SECONDS);
    _timeLeft->SetText(framework::FormatText(TIME_LEFT.Get(), static_cast<int>(std::ceil(secondsLeft))));
}

}  // namespace sdk
