/*
 * Builds one cell of the choice that ends a gacha series. The constructor finds the parts of the
 * copied template and has LoadModel choose by type between a skin and a weapon. Just a cell whose
 * id has a table row gets as far as ListenToClicks, which makes it pickable. A click does not
 * select the cell by itself: it is handed to the owner's callback, and the look changes through
 * SetState.
 */
#include "home/gacha/gacha_cell_data.h"

#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "config/constants/define_layer.h"
#include "core/global.h"
#include "core/windows/model_preview.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "framework/logger.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/widgets/ui_actions.h"
#include "framework/windows/ui_base_window.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// Before the camera of the cell's view.
struct Pose {
    Vec3 position;
    Vec3 euler;
    // Whether the model gets a UIRotateAction, as weapons do and skins do not.
    bool turns = false;
};

constexpr Pose SKIN_POSE{{0, -2.4f, 5.3f}, {0, 180, 0}};
constexpr Pose WEAPON_POSE{{0, -3, 7.2f}, {-90, 0, 0}, true};
constexpr float MODEL_SCALE = 0.35f;

// The returned callback holds the view's handle and a copy of the pose but not the cell, so it
// needs nothing of the cell when the model arrives.
OnPreviewLoaded ShowIn(Handle<UI3DEffect> view, Pose pose) {
    return [view, pose](Node& model, const ModelConfigItem&) {
        model.SetLocalScale(MODEL_SCALE);
        model.SetLocalEulerAngles(pose.euler);
        if (pose.turns) model.Add<UIRotateAction>();
        PutOnShow(view, model, pose.position);
    };
}

}  // namespace

GachaCellData::GachaCellData(UIBaseWindow& parent, Node& root, int type, int id, OnClicked onClicked)
    : cId(id),
      cType(type),
      _rootObj(&root),
      _imgShadow(Util::FindChild<Image>(&root, "img_shadow")),
      _imgLight(Util::FindChild<Image>(&root, "img_light")),
      _imgSelect(Util::FindChild<Image>(&root, "img_select")),
      _imgMask(Util::FindChild<Image>(&root, "img_mask")),
      _rewardEffect(Util::FindChild<UI3DEffect>(&root, "RawImage")),
      _callback(std::move(onClicked)) {
    SetState(false, false);
    LoadModel(parent);
}

void GachaCellData::SetState(bool isSelected, bool isMasked) {
    _isSelected = isSelected;
    Util::SetActive(_imgSelect, isSelected);
    Util::SetActive(_imgLight, isSelected);
    Util::SetActive(_imgMask, isMasked);
}

// The shadow stays off until a table row has been found, so an empty cell casts none. A missing
// view or an unknown type is logged, a missing row is not; in all three cases the cell cannot be
// picked.
void GachaCellData::LoadModel(UIBaseWindow& parent) {
    Util::SetActive(_imgShadow, false);
    if (!_rewardEffect) return CLogger::Log(ELoggerLevel::Error, "UI UIGameGacha get reward 3d effect failed");
    _rewardEffect->SetLayer(DefineLayer::Hidden);
    if (cType == SKIN) return ShowSkin(parent);
    if (cType == WEAPON) return ShowWeapon(parent);
    Util::SetActive(_rewardEffect, false);
    CLogger::Log(ELoggerLevel::Error, "The UIGameGacha reward type is invalid, please check!!!, type = {0} id = {1}",
                 cType, cId);
}

void GachaCellData::ShowSkin(UIBaseWindow& parent) {
    const PlayerConfigItem* skin = Global::ConfigManager()->PlayerConfig().GetItem(cId);
    if (!skin) return;
    LoadSkinPreview(parent, cId, ShowIn(_rewardEffect, SKIN_POSE));
    Util::SetActive(_imgShadow, true);
    // The row is kept by pointer, so the table must not move or drop it while the cell can be
    // clicked.
    ListenToClicks([skin] { Global::PlayPlayerAudio(skin->audioName); });
}

void GachaCellData::ShowWeapon(UIBaseWindow& parent) {
    const WeaponConfigItem* weapon = Global::ConfigManager()->WeaponConfig().GetItem(cId);
    if (!weapon) return;
    LoadWeaponPreview(parent, cId, ShowIn(_rewardEffect, WEAPON_POSE));
    Util::SetActive(_imgShadow, true);
    ListenToClicks([weapon] {
        // A weapon without sounds can still be picked, in silence; of several sounds the first is
        // played.
        if (!weapon->audios.empty()) Global::PlayAudio(weapon->audios.front());
    });
}

void GachaCellData::ListenToClicks(std::function<void()> playSound) {
    _canBePicked = true;
    const auto onClick = [this, playSound] {
        // A second click on the chosen cell neither repeats the sound nor takes the choice back.
        if (IsSelected()) return;
        playSound();
        _callback(*this);
    };
    Util::AddButtonClickEventListener(_rootObj->Get<Button>(), Bind(this, onClick));
}

}  // namespace game
