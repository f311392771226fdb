/*
 * Shows the gold of one of two pots and collects it when the player answers. A Form gathers what
 * differs between the pots, and FormOf picks it by the "outputType" parameter, so the rest of the
 * code is shared. OnShow fixes the pot's text and the multiplying rate; the close button and the
 * video then both go through CollectGold, which empties into the game data, tells the counter's
 * window and hides this one.
 */
#include "forge_merge/pop_ups/ui_off_line_note.h"

#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/general/global_config.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/controls/button.h"
#include "framework/widgets/ui_actions.h"

namespace game {

using namespace engine;
using namespace framework;
using super_calculator::BigNumber;

namespace {

constexpr GameText EARNED_OFFLINE = {70001, "你本次离线期间一共收益"};
constexpr GameText EARNED_ONLINE = {150006, "你本次在线期间一共收益"};
constexpr GameText COLLECT = {70002, "获取金币"};
constexpr GameText MULTIPLY = {70003, "获得{0}倍金币"};

// One of the two pots.
struct Form {
    // Pointers to member functions let one code path read and collect either pot.
    BigNumber (GameDataManager::*pot)() const;
    void (GameDataManager::*collect)(int rate);
    int rateRow;
    GameText description;
    // The window whose counter the coins fly to.
    const char* counterWindow;
    const char* videoSource;
};

constexpr Form OFFLINE_FORM = {&GameDataManager::OfflineGold,      &GameDataManager::CollectOfflineGold,
                               GlobalRow::OFFLINE_REWARD_MULTIPLE, EARNED_OFFLINE,
                               DefineUIName::UI_GAME_START,        "Offline"};
constexpr Form ONLINE_FORM = {&GameDataManager::StoredGold,      &GameDataManager::CollectStoredGold,
                              GlobalRow::ONLINE_REWARD_MULTIPLE, EARNED_ONLINE,
                              DefineUIName::UI_UNLOCK_SKIN,      "Online"};

// Any other value gives null, which the callers must handle: OnShow then shows an empty pot and
// CollectGold only hides the window.
const Form* FormOf(int outputType) {
    if (outputType == UIOffLineNote::OFFLINE) return &OFFLINE_FORM;
    return outputType == UIOffLineNote::ONLINE ? &ONLINE_FORM : nullptr;
}

}  // namespace

void UIOffLineNote::AwakeImpl() {
    _thribbleButton = OnClick("panel_main/btn_get_double", &UIOffLineNote::OnDoubleGetGoldClicked);
    OnClick("panel_main/btn_close", [this] {
        // Closing is also collecting, at the plain rate.
        CollectGold(1);
        Global::PlayAudio(DefineAudioName::UI_CLICK);
    });
    Util::GetOrAddComponent<UIScaleAction>(_thribbleButton);
}

void UIOffLineNote::InitStaticLanguage() {
    COLLECT.ShowAt(this, "panel_main/btn_get/Text");
}

void UIOffLineNote::OnShow() {
    if (!TryGetParam("outputType", _outputType)) return Windows::Hide(DefineUIName::UI_OFFLINE_NOTE);
    const GlobalConfig& tuning = Global::ConfigManager()->GlobalConfig();
    BigNumber pot;
    if (const Form* form = FormOf(_outputType)) {
        pot = (*Global::GameDataManager().*form->pot)();
        // The rate is kept in the member because the button's caption and the later video callback
        // must agree on it. A configured 3 is shown as 3 and also collected as 3.
        _rate = tuning.GetIntValue(form->rateRow);
        form->description.ShowAt(this, "panel_main/txt_desc");
    }
    Util::SetText(_thribbleButton, "Text", MULTIPLY.Format(_rate));
    Util::SetText(this, "panel_main/gold_panel/txt_gold", pot.ShowString(2));
    // The multiplying button appears only from the configured minimum upwards; a pot of exactly
    // that amount still shows it.
    Util::SetActive(_thribbleButton, pot >= tuning.GetIntValue(GlobalRow::MULTIPLE_REWARD_MIN_GOLD));
}

void UIOffLineNote::OnDoubleGetGoldClicked() {
    const Form* form = FormOf(_outputType);
    // The second callback collects the pot at the plain rate, so that outcome also ends with the
    // gold paid and the window hidden.
    _video.Request(
        form ? form->videoSource : "", [this] { CollectGold(_rate); }, [this] { CollectGold(1); });
}

void UIOffLineNote::CollectGold(int rate) const {
    if (const Form* form = FormOf(_outputType)) {
        (*Global::GameDataManager().*form->collect)(rate);
        // Despite its name, "triple" is true for any rate above 1, so a doubled pot sends it as
        // well. The gold is collected before the counter's window hears of it.
        Windows::Refresh(form->counterWindow, UIParam::Require("tag", "showGold", "triple", rate > 1));
    }
    // Outside the condition, so that an unknown outputType cannot keep the window open.
    Windows::Hide(DefineUIName::UI_OFFLINE_NOTE);
}

}  // namespace game
