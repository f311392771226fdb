/*
 * Asks whether the battle should run its skill choice automatically and reports the answer. The
 * cancel button answers no at once, while the OK button requests a video and lets its outcome
 * answer. Both ways meet in Answer, which closes the window and tells the battle manager.
 */
#include "battle/windows/ui_battle_smart.h"

#include "battle/battle_manager.h"
#include "config/config_manager.h"
#include "config/general/global_config.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "engine/ui/graphics/image.h"

namespace game {

namespace {

constexpr GameText TITLE_START = {200003, "机智"};
constexpr GameText TITLE_END = {200006, "的河神"};
constexpr GameText OFFER = {200007, "{0}"};
constexpr GameText ACCEPT = {200008, "好的"};
constexpr GameText DECLINE = {200009, "不要"};

constexpr const char* AD_SOURCE = "SmartAutoAchelous";
constexpr const char* PORTRAIT = "data/textures/skill_giver.png";

}  // namespace

void UIBattleSmart::AwakeImpl() {
    _root = Child("panel_root");
    SetTexture(Child<engine::RawImage>("panel_root/img_portrait"), PORTRAIT);
    OnClick("panel_root/btn_ok", &UIBattleSmart::OnOkClicked);
    OnClick("panel_root/btn_cancel", [this] { Answer(false); });
}

void UIBattleSmart::InitStaticLanguage() {
    TITLE_START.ShowAt(_root, "txt_desc1");
    TITLE_END.ShowAt(_root, "txt_desc2");
    ACCEPT.ShowAt(_root, "btn_ok/Text");
    DECLINE.ShowAt(_root, "btn_cancel/Text");
    const int seconds = Global::ConfigManager()->GlobalConfig().GetIntValue(GlobalRow::SMART_BATTLE_SHOWN_NUMBER);
    // The configured number takes the place of {0} in the offer.
    framework::Util::SetText(_root, "txt_select_desc", OFFER.Format(seconds));
}

void UIBattleSmart::OnOkClicked() {
    // Makes the two callbacks for the video. The second gives the same answer as the cancel
    // button, so the battle gets its reply even without the reward.
    const auto answer = [this](bool isAuto) { return [this, isAuto] { Answer(isAuto); }; };
    _video.Request(AD_SOURCE, answer(true), answer(false));
}

void UIBattleSmart::Answer(bool isAuto) {
    // The request is dropped before anything else, so that a video still pending doesn't answer a
    // second time after the battle has gone on.
    _video.Cancel();
    Windows::Hide(DefineUIName::UI_BATTLE_SMART);
    Global::BattleManager()->OnCheckAutoResult(isAuto);
}

}  // namespace game
