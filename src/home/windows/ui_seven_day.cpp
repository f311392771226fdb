/*
 * Fills the sign-in window each time it is shown and pays out the reward that is claimed. The
 * cards in the layout are matched by position with the rows of the seven day config, and the
 * player's sign count decides which state each card shows. Previews arrive later through the
 * callback that `ShowIn` builds, so a slot stays hidden until its model is there. Buttons and
 * callbacks keep references to config rows, so the rows must outlive the window's use of them.
 */
#include "home/windows/ui_seven_day.h"

#include "config/cast/model_config.h"
#include "config/cast/player_config.h"
#include "config/config_manager.h"
#include "config/constants/define_layer.h"
#include "config/features/sevenday_config.h"
#include "config/locallization_system.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/model_preview.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "forge_merge/pop_up_info.h"
#include "framework/logger.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/widgets/ui_actions.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText DESCRIPTION = {140161, "第{0}日"};
constexpr GameText DAY = {140156, "第{0}日"};
constexpr GameText CLAIMED = {140157, "已领取"};
constexpr GameText CLAIM = {140158, "立即领取"};
constexpr GameText TOMORROW = {140159, "明日可领"};
constexpr GameText LATER = {140160, "即将领取"};

// An entry of a day's rewards is a type and then a value.
constexpr size_t ENTRY_SIZE = 2;

// Poses a model that has arrived for the reward at `index`, and hands it to the view.
OnPreviewLoaded ShowIn(Handle<UI3DEffect> view, const SevendayConfigItem& reward, int index) {
    // Runs when the model has arrived, which can be after the caller has returned. `view` and
    // `index` are copied, but the row is held by reference and must still exist by then. Scale,
    // position and spin come from the reward's row, the rotation from the model's own row.
    return [view, &reward, index](Node& model, const ModelConfigItem& row) {
        model.SetLocalScale(reward.GetScale(index));
        model.SetLocalRotation(row.UiViewRotation());
        PutOnShow(view, model, reward.GetPosition(index));
        // An angle of 0 adds no action, so that model gets no spin from here.
        if (const float angle = reward.GetRotateAngle(index); angle != 0) model.Add<UIRotateAction>().angle = angle;
    };
}

// An id without a row in the player config plays nothing.
void PlayVoice(int skinId) {
    if (const PlayerConfigItem* skin = Global::ConfigManager()->PlayerConfig().GetItem(skinId)) {
        Global::PlayPlayerAudio(skin->audioName);
    }
}

}  // namespace

void UISevenDay::InitStaticLanguage() {
    DESCRIPTION.ShowAt(this, "main_panel/txt_desc");
}

void UISevenDay::OnShow() {
    // The title is a picture with words in it, so it is taken from the atlas that the localization
    // system names, and looked up again at each showing.
    Util::SetSpriteNativeSize(LocallizationSystem::UIAtlasName(), Child<Image>("main_panel/img_title"), "TXT_denglu");
    InitRewards();
}

void UISevenDay::InitRewards() {
    const Node* cards = Child("main_panel/panel_items");
    // Without cards there would be nothing to claim and so no way to leave, hence the window
    // closes itself.
    if (!cards) return Windows::Hide(DefineUIName::UI_SEVEN_DAY);
    // The layout sets the number of days. A card without a config row is switched off, and a row
    // beyond the last card is not shown.
    for (int day = 0; day < cards->ChildCount(); ++day) {
        const SevendayConfigItem* reward = Global::ConfigManager()->SevendayConfig().GetItemByIndex(day);
        cards->Child(day).SetActive(reward != nullptr);
        if (reward) InitSingleReward(cards->Child(day), day, *reward);
    }
}

void UISevenDay::InitSingleReward(Node& card, int day, const SevendayConfigItem& reward) {
    // The number of days signed is also the zero-based index of the card to claim now. With a
    // count of 2, cards 0 and 1 are claimed, card 2 can be claimed, card 3 says tomorrow and the
    // later ones say soon.
    const int today = Global::GameDataManager()->SevenDaySignCount();
    // Cards count from 0 but the player reads from 1, so card 0 is day 1.
    Util::SetText(&card, "txt_day", DAY.Format(day + 1));
    CLAIMED.ShowAt(&card, "panel_geted/text");
    CLAIM.ShowAt(&card, "panel_can_get/text");
    (day == today + 1 ? TOMORROW : LATER).ShowAt(&card, "panel_will_get/text");

    Node* effect = Util::FindChild(&card, "img_effect");
    Util::SetActive(Util::FindChild(&card, "panel_geted"), day < today);
    Util::SetActive(Util::FindChild(&card, "panel_can_get"), day == today);
    Util::SetActive(effect, day == today);
    Util::SetActive(Util::FindChild(&card, "panel_will_get"), day > today);
    // Only today's card gets a click handler, so no other day can be claimed from here.
    if (day == today) {
        Util::AddButtonClickEventListener(&card, "panel_can_get", [&reward] { OnGetRewardClicked(reward); });
        // The window can be shown again with the action already on the node, and this reuses it
        // instead of stacking a second one.
        Util::GetOrAddComponent<UIRotateAction>(effect);
    }

    const Node* slots = Util::FindChild(&card, "panel_reward");
    for (int index = 0; slots && index < slots->ChildCount(); ++index) {
        InitRewardSlot(slots->Child(index), index, reward);
    }
}

void UISevenDay::InitRewardSlot(Node& slot, int index, const SevendayConfigItem& reward) {
    // The view shows itself when it has a model.
    slot.SetActive(false);
    // A layout may have more slots than the day has rewards. With two entries and three slots, the
    // slot at index 2 stays hidden.
    if (index >= std::ssize(reward.reward)) return;
    const std::vector<int>& entry = reward.reward[index];
    if (entry.size() < ENTRY_SIZE) {
        return CLogger::Log(ELoggerLevel::Error, "The seven day reward config is invalid, please check!!!");
    }
    auto* view = slot.Get<UI3DEffect>();
    if (!view) return CLogger::Log(ELoggerLevel::Error, "UI Seven day get reward 3d effect failed");

    view->SetLayer(DefineLayer::Hidden);
    const int id = entry[1];
    // Only weapons and skins have a model to load. Any other type ends in the log with its slot
    // still hidden.
    switch (static_cast<ESevenDayRewardType>(entry[0])) {
        case ESevenDayRewardType::Weapon:
            return LoadWeaponPreview(*this, id, ShowIn(view, reward, index));
        case ESevenDayRewardType::Skin:
            // A click on a skin's slot plays that skin's voice. The id is captured by value
            // because it is local to this call.
            Util::AddButtonClickEventListener(slot.Get<Button>(), [id] { PlayVoice(id); });
            return LoadSkinPreview(*this, id, ShowIn(view, reward, index));
        default:
            CLogger::Log(ELoggerLevel::Error, "The seven day reward type is invalid, please check!!!, type = {0}",
                         entry[0]);
    }
}

// Pays every entry of the row first, then announces the unlocks, then records the claim and
// closes. It is static and works from the row alone, which the button's handler passes in.
void UISevenDay::OnGetRewardClicked(const SevendayConfigItem& reward) {
    GameDataManager& data = *Global::GameDataManager();
    std::vector<PopUpInfo> infos;
    for (const std::vector<int>& entry : reward.reward) {
        // A short entry is passed over so that the rest of the day's reward is still paid.
        if (entry.size() < ENTRY_SIZE) continue;
        const int value = entry[1];
        switch (static_cast<ESevenDayRewardType>(entry[0])) {
            case ESevenDayRewardType::Gold:
                data.ModifyGold(super_calculator::BigNumber(value), GoldSource::SevendayReward, true);
                break;
            case ESevenDayRewardType::Star:
                data.ModifyStar(value, StarSource::Activity);
                break;
            case ESevenDayRewardType::Skin:
                data.AddActivitySkin(value);
                // Skins and weapons are collected for the unlock popup, while gold and stars are
                // credited without one. A day with gold and one skin therefore gives a single
                // popup entry.
                infos.push_back({value, PopUpInfo::SKIN, DefineUIName::UI_GAME_START});
                break;
            case ESevenDayRewardType::Weapon:
                data.AddActivityWeapon(value);
                infos.push_back({value, PopUpInfo::WEAPON, DefineUIName::UI_GAME_START});
                break;
            default:
                CLogger::Log(ELoggerLevel::Error, "The seven day reward type is unsupport type = {0}!!!", entry[0]);
        }
    }
    // One popup carries all unlocks of the day, and a day without unlocks opens none.
    if (!infos.empty()) {
        Windows::Show(DefineUIName::UI_UNLOCK_POPUP,
                      UIParam::Require("view", DefineUIName::UI_GAME_START, "infos", infos));
    }
    // Stands outside the loop, so it runs once for a claim however many entries the row has.
    data.GetSevenDayReward();
    Windows::Hide(DefineUIName::UI_SEVEN_DAY);
}

}  // namespace game
