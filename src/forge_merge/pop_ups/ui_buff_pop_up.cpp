/*
 * Presents one boost and passes the player's acceptance to the windows that apply it. OnShow reads
 * the parameters and OnShowBuffPopup draws the offer, with either the video button or the free
 * button visible. The free button and the video's callback both end in OnGetButtonClikced, which
 * picks the message by boost type and then closes the window. Stamina is the exception: it is
 * added here and leads straight into a battle.
 */
#include "forge_merge/pop_ups/ui_buff_pop_up.h"

#include <algorithm>

#include "battle/battle_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_audio_name.h"
#include "config/general/global_config.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/widgets/ui_actions.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText WATCH = {140067, "好的"};
constexpr GameText USE_NOW = {140119, "立即使用"};
constexpr GameText GET_FOR_FREE = {140153, "免费获取"};
constexpr GameText SET_OUT = {180080, "立刻出征"};

constexpr const char* PICTURE_FOLDER = "data/textures/";
constexpr const char* GOLD_PICTURE = "PIC_kongtou_jinbi.png";
constexpr float PICTURE_SCALE = 0.9f;
constexpr Vec2 STAMINA_PICTURE_POSITION{0, 250};

// How a kind of boost is offered.
struct Offer {
    BuffType type = BuffType::None;
    // What analytics calls its video.
    const char* source = "";
    // Null leaves the image in the window untouched.
    const char* picture = nullptr;
    // Rows of the table that name no caption of their own get this one.
    GameText videoCaption = WATCH;
};

constexpr Offer OFFERS[] = {
    {BuffType::ForgeSpeedUp, "ForgeSpeedUp", "PIC_jiasu_wuqiku01.png"},
    {BuffType::ForgeExtraWorkers, "ForgeExtraWorkers", "PIC_kongtou_wuqiku01.png"},
    {BuffType::MergeSpeedUp, "MergeSpeedUp", "PIC_jiasu_jueseku01.png"},
    {BuffType::MergeGold, "MergeGold", GOLD_PICTURE},
    {BuffType::MergeExtraRole, "MergeExtraRole", "PIC_kongtou_jueseku01.png"},
    {BuffType::MergeExtraGold, "MergeExtraGold", GOLD_PICTURE},
    {BuffType::WeaponLevelReward, "WeaponLevelReward", GOLD_PICTURE, GET_FOR_FREE},
    {BuffType::SkinLevelReward, "SkinLevelReward", GOLD_PICTURE, GET_FOR_FREE},
    {BuffType::AddEnergy, "AddEnergy", "PIC_tlyg.png", SET_OUT},
};

// A type missing from the table yields a default Offer: no picture, an empty source and the WATCH
// caption. Callers therefore need no null check.
Offer OfferOf(BuffType type) {
    const Offer* offer = std::ranges::find(OFFERS, type, &Offer::type);
    return offer != std::end(OFFERS) ? *offer : Offer{};
}

}  // namespace

void UIBuffPopUp::AwakeImpl() {
    _imgIcon = Child<RawImage>("img_bg/img_dialog/img_icon");
    _btnGet = OnClick("img_bg/img_dialog/btn_get", &UIBuffPopUp::OnWatchAdClicked);
    _btnGetFree = OnClick("img_bg/img_dialog/btn_getFree", &UIBuffPopUp::OnGetButtonClikced);
    // Close is static, so this handler needs no captured window.
    OnClick("img_bg/img_dialog/btn_close", [] {
        Close();
        Global::PlayAudio(DefineAudioName::UI_CLICK);
    });
    Util::GetOrAddComponent<UIScaleAction>(_btnGet);
}

void UIBuffPopUp::InitStaticLanguage() {
    USE_NOW.ShowAt(_btnGetFree, "txt_getFree");
}

void UIBuffPopUp::OnShow() {
    // The chain stops at the first parameter that is missing, and the window closes without
    // drawing anything. All four are required, even where the boost makes no use of buffParam.
    const bool isComplete = TryGetParam("buffType", _selectedBuffType) &&
                            TryGetParam("buffParam", _selectedBuffParam) && TryGetParam("desc", _desc) &&
                            TryGetParam("isFree", _isFree);
    if (!isComplete) return Close();
    // These two are optional: without them the members keep their values, which start as no
    // automatic closing and chapter 0.
    TryGetParam("autoClose", _isAutoPopup);
    TryGetParam("selectChapter", _selectChapter);
    OnShowBuffPopup();
}

void UIBuffPopUp::OnShowBuffPopup() {
    const Offer offer = OfferOf(_selectedBuffType);
    if (_imgIcon && offer.picture) {
        const bool isStamina = offer.type == BuffType::AddEnergy;
        // The scale comes on top of the native size set below, so a picture 200 units wide appears
        // 180 wide, while the stamina picture keeps its full size.
        _imgIcon->GetNode().SetLocalScale(Vec3(isStamina ? 1 : PICTURE_SCALE));
        if (isStamina) _imgIcon->GetRect().SetAnchoredPosition(STAMINA_PICTURE_POSITION);
        Util::SetTextureNativeSize(_imgIcon, std::string(PICTURE_FOLDER) + offer.picture);
    }
    offer.videoCaption.ShowAt(_btnGet, "txt_get");
    Util::SetActive(_btnGet, !_isFree);
    Util::SetActive(_btnGetFree, _isFree);
    Util::SetText(this, "img_bg/img_dialog/txt_desc", _desc);
}

void UIBuffPopUp::UpdateImpl() {
    // Only an offer shown with "autoClose" runs the timer. Running out closes the window without
    // granting the boost.
    if (!_isAutoPopup) return;
    _autoCloseDelay += Time::Delta();
    if (_autoCloseDelay <= AUTO_CLOSE_SECONDS) return;
    // Clearing the flag makes this a single request to close, even if further updates arrive
    // before the window is gone.
    _isAutoPopup = false;
    Close();
}

void UIBuffPopUp::OnWatchAdClicked() {
    // The boost is granted only from the callback, through the same path as the free button.
    _video.Request(OfferOf(_selectedBuffType).source, [this] { OnGetButtonClikced(); });
}

void UIBuffPopUp::OnGetButtonClikced() {
    // The parameter goes back exactly as it came in; its meaning belongs to the window that
    // receives "startBuff".
    const UIParam start =
        UIParam::Require("tag", "startBuff", "buffType", _selectedBuffType, "buffParam", _selectedBuffParam);
    switch (_selectedBuffType) {
        case BuffType::ForgeSpeedUp:
        case BuffType::ForgeExtraWorkers:
            Windows::Refresh(DefineUIName::UI_FORG_WEAPON, start);
            break;
        case BuffType::MergeSpeedUp:
        case BuffType::MergeGold:
        case BuffType::MergeExtraRole:
        case BuffType::MergeExtraGold:
            Windows::Refresh(DefineUIName::UI_UNLOCK_SKIN, start);
            break;
        case BuffType::WeaponLevelReward:
        case BuffType::SkinLevelReward:
            // The reward is announced to all three windows, since this one does not track which of
            // them is open. The message carries the type alone, without buffParam.
            for (auto* window :
                 {DefineUIName::UI_UNLOCK_SKIN, DefineUIName::UI_FORG_WEAPON, DefineUIName::UI_GAME_START}) {
                Windows::Refresh(window, UIParam::Require("tag", "levelReward", "buffType", _selectedBuffType));
            }
            break;
        case BuffType::AddEnergy:
            SetOutWithStamina();
            break;
        case BuffType::None:
            break;
    }
    // Reached for every type, including None, so a press on either path always asks for the window
    // to be hidden.
    Close();
}

void UIBuffPopUp::SetOutWithStamina() const {
    GameDataManager& data = *Global::GameDataManager();
    const int amount = Global::ConfigManager()->GlobalConfig().GetIntValue(GlobalRow::STAMINA_OFFER_AMOUNT);
    // The stamina is credited before the player data for the battle is fetched below, so it is
    // already in the account when the battle is entered.
    data.AddStamina(amount);
    LogInfo("add energy is {}", amount);
    Windows::CloseAllButNotices();
    Global::BattleManager()->EnterBattle(_selectChapter, data.GetBattlePlayerDatas());
}

void UIBuffPopUp::Close() {
    Windows::Hide(DefineUIName::UI_BUFF_POPUP);
}

}  // namespace game
