#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk {

// The named values of an analytics event, in the order they are sent.
using EventValue = std::pair<std::string, std::string>;
using EventValues = std::vector<EventValue>;

// How far a new player has come through the first match. The event "progress" carries the name as its "step".
enum class GuideStep {
    None,
    EnterMain,
    OnGameStartClick,
    GameEnd,
    DisplayGameOverUI,
    OnThirdGoldClick,
    OnBackClick,
    Default
};

const char* NameOf(GuideStep step);

enum class PayType { None, AppStore, AliPay, Wechat, Paypal, GooglePlay };
enum class BonusType { PlayerGiven = 1, Game, Match };
enum class PageEvent { Begin, End };

}  // namespace sdk
