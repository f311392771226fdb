/*
 * Fills one reusable list cell from a CellLook and loads its model in the background. Awake has to
 * find the controls before Listen or Draw can use them. Draw sets the marks and the footer anew on
 * each call, so nothing of the former entry lingers, but it reloads the model only when the
 * character or blade has changed. A model that arrives is checked against the _showing count and
 * is put in the view or destroyed.
 */
#include "forge_merge/shared/collection_cell.h"

#include "config/cast/model_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_layer.h"
#include "config/locallization_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "forge_merge/shared/display_figure.h"
#include "framework/util.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/windows/ui_base_window.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

// Before the camera of the cell's view.
constexpr Vec3 CHARACTER_POSITION{0, -1.88f, 8.06f};
constexpr Vec3 BLADE_POSITION{2.39f, -1.8f, 10.14f};

struct FooterParts {
    CellLook::Footer footer;
    const char* control;
    const char* text;
};

constexpr FooterParts FOOTERS[] = {
    {CellLook::Footer::Locked, "btn_locked", "btn_locked/Text"},
    {CellLook::Footer::Buy, "btn_buy", "btn_buy/txt_price"},
    {CellLook::Footer::Activity, "btn_activity", "btn_activity/Text"},
    {CellLook::Footer::State, "txt_state", "txt_state"},
};

void ShowChild(NodeRef parent, std::string_view path, bool isShown) {
    Util::SetActive(Util::FindChild(parent, path), isShown);
}

}  // namespace

void CollectionCell::Awake() {
    _objModel = Util::FindChild<UI3DEffect>(this, "rt_model");
    _btnPanel = Util::FindChild(this, "panel_btn");
    _btnBuy = Util::FindChild(_btnPanel, "btn_buy");
    Util::SetSprite(LocallizationSystem::UIAtlasName(), Util::FindChild<Image>(this, "img_using"), "icon_shiyongzhong");
}

void CollectionCell::Listen(Action onModelClicked, Action onBuyClicked) {
    Util::AddButtonClickEventListener(Util::GetComponent<Button>(_objModel), std::move(onModelClicked), true);
    Util::AddButtonClickEventListener(Util::GetComponent<Button>(_btnBuy), std::move(onBuyClicked), true);
}

void CollectionCell::Draw(const CellLook& look, bool isSelected) {
    const bool isKnown = look.character || look.blade;
    DrawModel(look);
    DrawFooter(look);
    Util::SetActive(_objModel, isKnown);
    ShowChild(this, "img_select", isKnown && isSelected);
    ShowChild(this, "img_using", isKnown && look.isInUse);
    ShowChild(this, "img_lock", !isKnown);
    ShowChild(this, "img_unknown", !isKnown);
    // Gift places have an index below 0, so -2 gets the activity ground and 0 does not.
    ShowChild(this, "img_bgActivity", look.index < 0);
    Util::SetText(this, "txt_index", std::to_string(look.index));
}

void CollectionCell::DrawModel(const CellLook& look) {
    if (!_objModel) return;
    // Layer and grey are set ahead of the early return, so an entry that is unlocked while its
    // model stays on show still changes its look.
    _objModel->SetLayer(look.isGreyed ? DefineLayer::UIModelEffect_NoLight : DefineLayer::UIModelEffect_Light);
    Util::SetGrey(_objModel, look.isGreyed);
    // Both rows are compared by address. An empty cell that is drawn again also ends here, as null
    // equals null.
    if (look.character == _character && look.blade == _blade) return;

    // Release has to come first. It sets both rows to null, and it raises _showing before ShowAt
    // captures the count for the new load.
    Release();
    _character = look.character;
    _blade = look.blade;
    UIBaseWindow& window = *GetNode().GetInParents<UIBaseWindow>();
    if (_character) LoadSkinPreview(window, _character->id, ShowAt(CHARACTER_POSITION));
    if (_blade) LoadWeaponPreview(window, _blade->id, ShowAt(BLADE_POSITION));
}

OnPreviewLoaded CollectionCell::ShowAt(const Vec3& position) {
    // The count is captured by value when the load starts. If that was 3 and Release has since
    // made it 4, the late model is destroyed and the present one stays.
    return Bind(this, [this, position, showing = _showing](Node& model, const ModelConfigItem& row) {
        if (showing != _showing) {
            model.SetActive(false);
            return model.Destroy();
        }
        model.SetLocalScale(DisplayFigure::SCALE);
        model.SetLocalRotation(row.UiViewRotation());
        _objModel->SetRenderObject(&model, position);
    });
}

void CollectionCell::DrawFooter(const CellLook& look) {
    // All footers are visited, not just the wanted one, because the former entry may have left
    // another one visible.
    for (const FooterParts& parts : FOOTERS) {
        ShowChild(_btnPanel, parts.control, parts.footer == look.footer);
        if (parts.footer == look.footer) Util::SetText(_btnPanel, parts.text, look.text);
    }
    if (auto* button = Util::GetComponent<Button>(_btnBuy)) button->SetInteractable(look.canBuy);
    ShowChild(_btnBuy, "img_noMoney", look.lacksGold);
}

void CollectionCell::Release() {
    // This rises even when no model has arrived yet, which is what turns away a load that is still
    // under way.
    ++_showing;
    if (_objModel) _objModel->Recycle();
    _character = nullptr;
    _blade = nullptr;
}

}  // namespace game
