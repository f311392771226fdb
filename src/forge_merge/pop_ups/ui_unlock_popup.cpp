/*
 * Works through a queue of announcements, one at a time, each showing a figure, a blade or a box.
 * RefreshImpl adds to the queue, ShowInfo moves the front entry into _current, and OnRefreshView
 * draws it. Both answers end in Answer, which clears _isShowing and informs the window named in
 * the announcement; the next update then shows the following entry or hides the pop-up. A swap
 * keeps the announcement but gives it a new id and draws it again.
 */
#include "forge_merge/pop_ups/ui_unlock_popup.h"

#include "config/arena/item_config.h"
#include "config/buffs/buff_config.h"
#include "config/buffs/buff_unlock_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "config/constants/define_atlas_name.h"
#include "config/constants/define_audio_name.h"
#include "config/constants/define_layer.h"
#include "config/economy/role_merge_config.h"
#include "config/economy/weapon_forge_config.h"
#include "config/known_row.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/model_preview.h"
#include "core/windows/windows.h"
#include "data/buff_type.h"
#include "data/manager/game_data_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/widgets/ui_3d_effect.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr GameText NEW_SKIN = {140086, "新角色获得！"};
constexpr GameText SKIN_SWAPPED = {140149, "新角色换货成功！"};
constexpr GameText NEW_WEAPON = {140087, "新武器打造完成！"};
constexpr GameText WEAPON_SWAPPED = {140150, "新武器换货成功！"};
constexpr GameText FIRST_BOX = {140145, "恭喜学会基础刀法！"};
constexpr GameText STARS_REACHED = {140146, "恭喜达到{0}星！"};
constexpr GameText NEW_BOX = {150030, "获得新技能宝箱"};
constexpr std::string_view UNDESCRIBED_BOX = "新玩法宝箱解锁";
constexpr GameText SWAP = {140148, "退货，换一个"};
constexpr GameText USE_NOW = {140089, "立即使用"};
constexpr GameText USE_LATER = {140088, "稍后使用"};
constexpr GameText FIGHT_NOW = {140136, "立即战斗"};
constexpr GameText TRY_LATER = {140135, "稍后体验"};
constexpr GameText SKIN_LEVEL_REWARD = {140151, "恭喜你达到{0}等级，送你{1}金币奖励!"};
constexpr GameText WEAPON_LEVEL_REWARD = {140152, "恭喜你达到{0}等级，送你{1}金币奖励!"};

constexpr int NONE = GameDataConst::NONE;
// Levels up to and including 10 bring no offer; level 11 is the first that can.
constexpr int LAST_LEVEL_WITHOUT_REWARD = 10;

// Where things stand before the camera of the 3D view.
constexpr Vec3 FIGURE_POSITION{0, -3.17f, 11.75f};
constexpr Vec3 BLADE_POSITION{0, -2.55f, 10.5f};
constexpr Vec3 BLADE_EULER{-90, 0, 0};
// Counted per update and not per second, so a full turn takes 360 updates whatever the frame rate.
constexpr float BLADE_DEGREES_PER_TICK = 1;
constexpr float BOX_SCALE = 0.7f;
// The view is tall enough for a blade, and a box would be lost in it.
constexpr float BOX_MAGNIFICATION = 1.8f;

// A box without an unlock row gets the general line alone. Otherwise a line goes above it: the
// fixed one for the first row, or the star count for later rows, so an unlockCount of 12 announces
// 12 stars.
std::string BoxTitle(int itemId) {
    const BuffunlockConfigItem* row = Global::ConfigManager()->BuffUnlockConfig().GetItemByItemId(itemId);
    if (!row) return NEW_BOX.Get();
    const bool isFirst = row->id == KnownRow::FIRST_BUFF_UNLOCK;
    return (isFirst ? FIRST_BOX.Get() : STARS_REACHED.Format(row->unlockCount)) + "\n" + NEW_BOX.Get();
}

// A template because skins and weapons have level rows of different types, of which only the id is
// needed.
template <class Row>
void OfferLevelReward(BuffType type, const GameText& text, const Row* level) {
    // The offer is twice the egg output: an output of 500 offers 1000. An output of zero gives no
    // offer at all.
    const super_calculator::BigNumber gold = Global::GameDataManager()->GetGoldEggOutput() * 2;
    if (!level || level->id <= LAST_LEVEL_WITHOUT_REWARD || gold <= 0) return;
    const std::string desc = text.Format(level->id, gold.ShowString(2));
    // The buff pop-up closes at once if one of its four required parameters is missing, so
    // buffParam is sent although this reward does not use it. With isFree false the gold is
    // offered through the video button.
    Windows::Show(DefineUIName::UI_BUFF_POPUP, UIParam::Require("buffType", type, "buffParam", 0.0f, "desc", desc,
                                                                "isFree", false, "autoClose", false));
}

}  // namespace

void UIUnlockPopup::AwakeImpl() {
    _ui3DEffect = Child<UI3DEffect>("txt_desc/RawImage_display");
    _txtDesc = Child<Text>("txt_desc");
    _imgItemIcon = Child<Image>("txt_desc/img_itemIcon");
    _itemDescRoom = Child("img_bg/panel_itemDesc");
    _btnSwap = OnClick("img_bg/btn_swap", &UIUnlockPopup::OnSwapButtonClicked);
    OnClick("img_bg/btn_use", &UIUnlockPopup::OnUseButtonClicked);
    OnClick("img_bg/btn_later", &UIUnlockPopup::OnLaterButtonClicked);
    // The display starts on the hidden layer, and the callback handed to Init below moves it to
    // the UI layer.
    Util::SetSceneObjectLayer(_ui3DEffect, DefineLayer::Hidden, false);
    _displayRole.Init(_ui3DEffect, FIGURE_POSITION, [this] { _ui3DEffect->GetNode().SetLayer(DefineLayer::UI); });
}

void UIUnlockPopup::RefreshImpl() {
    // A call may bring a list, a single announcement or both, and the list is queued first.
    // Entries are appended, so an announcement already on screen is not disturbed.
    for (const PopUpInfo& info : ParamOr<std::vector<PopUpInfo>>("infos")) _popInfos.push_back(info);
    PopUpInfo info{.uiName = ParamOr<std::string>("view")};
    // The single form needs both "id" and "displayType"; if either is missing, nothing is queued
    // for it.
    if (TryGetParam("id", info.id) && TryGetParam("displayType", info.type)) _popInfos.push_back(info);
    // At once, and not at the next update, which comes after the first picture when the window opens late in a tick:
    // that picture would show the buttons without their words.
    if (!_isShowing && !_popInfos.empty()) ShowInfo();
}

void UIUnlockPopup::UpdateImpl() {
    if (_renderObj && _current.type == PopUpInfo::WEAPON) {
        // The turn is multiplied from the left, so it goes around the parent's upright axis; from
        // the right it would follow the blade's own axis, which BLADE_EULER has tipped over.
        // Normalizing keeps rounding errors from building up over many updates.
        _renderObj->SetLocalRotation(Normalized(AngleAxis(BLADE_DEGREES_PER_TICK, UP) * _renderObj->LocalRotation()));
    }
    // After an answer this brings up the next announcement, or hides the window when the queue is
    // empty.
    if (!_isShowing) ShowInfo();
}

void UIUnlockPopup::ShowInfo() {
    // Set even when the queue turns out empty, so that UpdateImpl does not ask for hiding again at
    // every update.
    _isShowing = true;
    if (_popInfos.empty()) return Windows::Hide(DefineUIName::UI_UNLOCK_POPUP);
    _current = std::move(_popInfos.front());
    _popInfos.pop_front();
    // The limit of one swap holds for each announcement separately, so it starts afresh here.
    _swapSuccessed = false;
    OnRefreshView();
}

void UIUnlockPopup::OnRefreshView() {
    const bool isBox = _current.type == PopUpInfo::BUFF_BOX;
    SWAP.ShowAt(_btnSwap, "txt_swap");
    (isBox ? FIGHT_NOW : USE_NOW).ShowAt(this, "img_bg/btn_use/Text");
    (isBox ? TRY_LATER : USE_LATER).ShowAt(this, "img_bg/btn_later/Text");
    Util::SetActive(_imgItemIcon, isBox);
    if (_ui3DEffect) _ui3DEffect->GetNode().SetLocalScale(isBox ? BOX_MAGNIFICATION : 1);
    // MaySwap can fall back on the previous _canSwap, so the member is overwritten only with its
    // finished result.
    _canSwap = MaySwap();
    Util::SetActive(_btnSwap, _canSwap);

    if (_current.type == PopUpInfo::SKIN) {
        Util::SetText(_txtDesc, (_swapSuccessed ? SKIN_SWAPPED : NEW_SKIN).Get());
        LoadDisplayModel();
    } else if (_current.type == PopUpInfo::WEAPON) {
        Util::SetText(_txtDesc, (_swapSuccessed ? WEAPON_SWAPPED : NEW_WEAPON).Get());
        LoadModel();
    } else if (isBox) {
        DescribeBox();
    }
    // Must follow DescribeBox, which can switch the icon off again for a box without buffs. The
    // description panel simply follows the icon.
    Util::SetActive(_itemDescRoom, _imgItemIcon && _imgItemIcon->GetNode().IsActiveSelf());
    Global::PlayAudio(DefineAudioName::COMPLETE);
    PlayAnimation("unlock_popup");
}

// Only what the game itself turned out can be traded in, not a gift.
bool UIUnlockPopup::MaySwap() const {
    // A successful swap uses up the chance, so the redraw that follows it hides the button.
    if (_swapSuccessed) return false;
    // If the table has no row for the id, the answer from the previous drawing stands, still
    // subject to the game data's own check.
    const auto isFromGame = [this](const auto* row) { return row ? row->GetSource() == GetSource::Game : _canSwap; };
    const ConfigManager& tables = *Global::ConfigManager();
    const GameDataManager& data = *Global::GameDataManager();
    switch (_current.type) {
        case PopUpInfo::SKIN:
            return isFromGame(tables.PlayerConfig().GetItem(_current.id)) && data.CanSwapSkin();
        case PopUpInfo::WEAPON:
            return isFromGame(tables.WeaponConfig().GetItem(_current.id)) && data.CanSwapWeapon();
        default:
            return false;
    }
}

void UIUnlockPopup::DescribeBox() {
    Util::SetText(_txtDesc, BoxTitle(_current.id));
    const ConfigManager& tables = *Global::ConfigManager();
    const ItemConfigItem* box = tables.ItemConfig().GetItem(_current.id);
    // Without an item row the title is all that changes; no icon, description or model is loaded.
    if (!box) return;
    // OnRefreshView has already switched the icon on for every box, so one without buffs must
    // switch it off here.
    if (box->buffs.empty()) {
        Util::SetActive(_imgItemIcon, false);
    } else if (const BuffConfigItem* buff = tables.BuffConfig().GetItem(box->buffs.front())) {
        Util::SetSprite(DefineAtlasName::ICON_BUFF_PATH, _imgItemIcon, buff->icon);
        // The row supplies the text's id, and UNDESCRIBED_BOX is the wording that goes with it.
        GameText{buff->buffdescr, UNDESCRIBED_BOX}.ShowAt(_imgItemIcon, "txt_itemDesc");
    }
    LoadBoxModel(*box);
}

void UIUnlockPopup::LoadDisplayModel() {
    DropEntities();
    // The figure is shown holding the weapon that is currently equipped, not one from the queue.
    _displayRole.LoadDisplayModel(_current.id, Global::GameDataManager()->CurWeaponId());
}

void UIUnlockPopup::LoadModel() {
    // The id is captured by value because _current can change before the model arrives, through an
    // answer or through a swap. Comparing both type and id matters, since a skin and a weapon
    // could share a number.
    LoadWeaponPreview(*this, _current.id, [this, id = _current.id](Node& model, const ModelConfigItem&) {
        // The player may have gone on to the next announcement meanwhile.
        if (_current.type != PopUpInfo::WEAPON || _current.id != id) return model.Destroy();
        // Figure and box are dropped only once the right blade is at hand; a model that came too
        // late has been destroyed above and leaves the display alone.
        DropEntities();
        _renderObj = &model;
        model.SetLocalScale(DisplayFigure::SCALE);
        model.SetLocalEulerAngles(BLADE_EULER);
        PutOnShow(_ui3DEffect, model, BLADE_POSITION);
    });
}

void UIUnlockPopup::LoadBoxModel(const ItemConfigItem& row) {
    DropEntities();
    _displayItem.Load(_ui3DEffect, row, BOX_SCALE);
}

void UIUnlockPopup::DropEntities() {
    _displayRole.Clear();
    _displayItem.Clear();
}

void UIUnlockPopup::OnUseButtonClicked() {
    // Equipping comes before Answer, so the window that receives "useNew" finds the new item
    // already in use. For a box nothing is equipped, and the choice is only passed on.
    if (_current.type == PopUpInfo::WEAPON) Global::GameDataManager()->EquipWeapon(_current.id);
    if (_current.type == PopUpInfo::SKIN) Global::GameDataManager()->EquipSkin(_current.id);
    Answer(true);
}

void UIUnlockPopup::Answer(bool use) {
    _isShowing = false;
    // A swap video requested for this announcement must not act on the next one, because Swap
    // reads whatever _current holds when it runs.
    _video.Cancel();
    // Using and postponing both clear the mark of a newly unlocked weapon; the other types leave
    // it alone.
    if (_current.type == PopUpInfo::WEAPON) Global::GameDataManager()->SetUnlockedNewWeapon(NONE);
    Windows::Refresh(_current.uiName,
                     UIParam::Require("tag", "useNew", "id", _current.id, "use", use, "displayType", _current.type));
}

void UIUnlockPopup::OnSwapButtonClicked() {
    _video.Request(_current.type == PopUpInfo::WEAPON ? "SwapWeapon" : "SwapSkin", [this] { Swap(); });
}

void UIUnlockPopup::Swap() {
    GameDataManager& data = *Global::GameDataManager();
    const int oldId = _current.id;
    const int newId =
        _current.type == PopUpInfo::WEAPON ? data.DoSwapWeaponAction(oldId) : data.DoSwapSkinAction(oldId);
    // NONE means that no replacement was given: the announcement, its id and the swap button stay
    // as they are.
    if (newId == NONE) return;
    _swapSuccessed = true;
    // The owner gets both ids, so it can replace the old item with the new one. This is not the
    // answer yet; "useNew" still follows with the new id.
    Windows::Refresh(_current.uiName, UIParam::Require("tag", "swap", "oldId", oldId, "newId", newId));
    _current.id = newId;
    // Draws the same announcement again with the swapped title and the new model, and plays the
    // sound and animation once more.
    OnRefreshView();
}

// The reward depends on the current merge level for skins and the current forge level for weapons.
// A box has no such level, so its type falls through without an offer.
void UIUnlockPopup::ShowLevelRewardPopup(int displayType) {
    const GameDataManager& data = *Global::GameDataManager();
    if (displayType == PopUpInfo::SKIN) {
        OfferLevelReward(BuffType::SkinLevelReward, SKIN_LEVEL_REWARD, data.CurRoleMergeConfigItem());
    } else if (displayType == PopUpInfo::WEAPON) {
        OfferLevelReward(BuffType::WeaponLevelReward, WEAPON_LEVEL_REWARD, data.CurForgeConfigItem());
    }
}

}  // namespace game
