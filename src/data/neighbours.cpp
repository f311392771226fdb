/*
 * Hands the player data's requests to the managers behind Global, which are looked up again on
 * each call and never kept. Window events pass through Send, which drops them while there is no UI
 * manager; analytics and notification calls test the SDK manager the same way. Tables makes no
 * such test, so the config manager has to exist before anything calls it.
 */
#include "data/neighbours.h"

#include "config/config_manager.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "engine/scene/node.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk_manager.h"

namespace game::data {

using framework::EUIOption;
using framework::UIParam;

namespace {

void Send(EUIOption option, std::string_view window, framework::OptionalParam param = {}) {
    if (const auto windows = Global::UIManager()) windows->SendEvent(option, window, std::move(param));
}

}  // namespace

const ConfigTables& Tables() {
    return *Global::ConfigManager();
}

bool IsViewShowing(std::string_view window) {
    const auto windows = Global::UIManager();
    return windows && windows->IsViewShowing(window);
}

void ShowWindow(std::string_view window) {
    Send(EUIOption::Show, window);
}

void HideWindow(std::string_view window) {
    Send(EUIOption::Hide, window);
}

void TellGoldChanged(int legacyGold) {
    // Send moves its param into the manager, so each window needs one built for it.
    for (const char* window : {DefineUIName::UI_GAME_START, DefineUIName::UI_UNLOCK_SKIN}) {
        Send(EUIOption::Refresh, window, UIParam::Require("gold", legacyGold));
    }
}

void TellBuffEnded(std::string_view window, std::string_view tag) {
    Send(EUIOption::Refresh, window, UIParam::Require("tag", tag));
}

void TellBladeForged(int weaponId, int nextId) {
    Send(EUIOption::Refresh, DefineUIName::UI_FORG_WEAPON,
         UIParam::Require("tag", "unlock", "id", weaponId, "nextId", nextId));
    Send(EUIOption::Refresh, DefineUIName::UI_GAME_START);
}

void PointGuide(int step, engine::Node* target, std::string_view tips) {
    UIParam param = UIParam::Require("step", step);
    if (target) param.Push("target", target);
    // Tips go out only along with a target: step 3 with a null target and the tips "tap" sends
    // just the step.
    if (target && !tips.empty()) param.Push("tips", tips);
    Send(EUIOption::Refresh, DefineUIName::UI_GAME_GUIDE, std::move(param));
}

void Report(const char* eventId, int number) {
    if (const auto platform = Global::SDKManager()) platform->SendEvent(eventId, number);
}

void ReportValue(const char* eventId, int value) {
    // The number travels as text, so 250 is sent as "250".
    if (const auto platform = Global::SDKManager()) platform->SendEvent(eventId, {{"value", std::to_string(value)}});
}

void ReportStars(int stars, std::string_view source) {
    const sdk::EventValues values{{"value", std::to_string(stars)}, {"source", std::string(source)}};
    if (const auto platform = Global::SDKManager()) {
        platform->SendEvent(DefineAnalysisEventId::PLAYER_EARN_START_NEW, values);
    }
}

void ReportNewVisit() {
    if (const auto platform = Global::SDKManager()) {
        // Keep the reset ahead of the login event, which is sent on the state that the reset
        // leaves.
        platform->ResetDawnMothAnalysisState();
        platform->SendEvent(DefineAnalysisEventId::GAME_LOGIN);
    }
}

void SendPush(const LocalNotification& notification) {
    // The names bind by position, so reordering the fields of LocalNotification would change what
    // is sent as title or message.
    const auto& [groupId, title, message, time] = notification;
    if (const auto platform = Global::SDKManager()) platform->SendPush(groupId, title, message, time);
}

void ClearNotify() {
    if (const auto platform = Global::SDKManager()) platform->ClearNotify();
}

}  // namespace game::data
