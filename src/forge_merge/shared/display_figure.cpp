/*
 * Asks the arena for a player entity and puts its model in a window's 3D view once it has loaded.
 * Init must come first, because loading needs both the view and the arena. A new blade goes to the
 * present figure through ShowBlade, while LoadDisplayModel starts over with a new figure.
 */
#include "forge_merge/shared/display_figure.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_layer.h"
#include "core/global.h"
#include "core/view/entity_render_object.h"
#include "framework/widgets/ui_3d_effect.h"

namespace game {

using namespace engine;

DisplayFigure::~DisplayFigure() {
    Dismiss();
}

void DisplayFigure::Init(framework::UI3DEffect* view, const Vec3& position, Action onShown) {
    _ui3DEffect = view;
    _position = position;
    _onShown = std::move(onShown);
    _arena = Global::MatchManager();
}

void DisplayFigure::LoadDisplayModel(int playerId, int weaponId) {
    const WeaponConfigItem* held = _displayRole ? _displayRole->WeaponConfig() : nullptr;
    // With blade 5 in hand, asking for 7 destroys the old model at once. Asking for 5 again only
    // takes the entity out of the arena, so its model fills the view until the new one arrives.
    held && held->id != weaponId ? Clear() : Dismiss();
    if (!_arena || !_ui3DEffect) return;
    _displayRole = _arena->CreatePlayer(playerId, weaponId, Bind(this, &DisplayFigure::OnDisplayRoleLoaded));
}

void DisplayFigure::ShowBlade(int playerId, int weaponId) {
    if (!_displayRole) return LoadDisplayModel(playerId, weaponId);
    _displayRole->ReloadWeapon(weaponId);
    if (_ui3DEffect) _ui3DEffect->RefreshLayer();
}

void DisplayFigure::Clear() {
    // This must precede Dismiss, which empties _displayRole and with it the way to the node.
    if (_displayRole && _displayRole->RenderObject()) _displayRole->RenderObject()->GetNode().Destroy();
    Dismiss();
}

// A model that is still loading goes to the pool when it finds its entity gone.
void DisplayFigure::Dismiss() {
    // The local pointer keeps the entity alive until the arena has removed it, though the member
    // is already empty.
    const std::shared_ptr<PlayerEntity> figure = std::exchange(_displayRole, nullptr);
    if (figure && _arena) _arena->RemoveFigure(*figure);
}

void DisplayFigure::OnDisplayRoleLoaded(PlayerEntity& figure) {
    if (!_ui3DEffect || !figure.RenderObject()) return;
    figure.SetLocalScale(SCALE);
    figure.SetLocalRotation(IDENTITY);
    _ui3DEffect->SetRenderObject(&figure.RenderObject()->GetNode(), _position);
    figure.SetNextAnimState(DefineAnimName::Show);
    figure.SetNextState(EPlayerState::Show);
    _ui3DEffect->SetLayer(DefineLayer::UIModelEffect_Light);
    figure.SetWeaponLayer(DefineLayer::UIModelEffect_Light);
    // Runs last, so the listener finds the figure placed, animated and on its layer.
    if (_onShown) _onShown();
}

}  // namespace game
