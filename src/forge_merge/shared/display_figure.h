#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "engine/base/objects/bind.h"

namespace framework {
class UI3DEffect;
}

namespace game {

class MatchManager;
class PlayerEntity;

// A character with a blade that turns in a window's 3D view. The arena's state machine animates it, so the arena knows
// it until it is replaced or this object goes. Keep one as a member of the window.
class DisplayFigure : public engine::Object {
public:
    // Of the characters and blades in the views of these windows.
    static constexpr float SCALE = 0.4f;

    ~DisplayFigure() override;

    // The feet stand at `position` before the view's camera. A figure that arrives makes the view's node active, and
    // then `onShown` runs.
    void Init(framework::UI3DEffect* view, const engine::Vec3& position, engine::Action onShown = {});

    // Always makes a new figure. The old one stays until that arrives, unless it holds another blade.
    void LoadDisplayModel(int playerId, int weaponId);
    // Hands the figure another blade, or makes the figure if there is none.
    void ShowBlade(int playerId, int weaponId);
    // Takes the figure out of the view and the arena.
    void Clear();

    // Null before the first load.
    PlayerEntity* Figure() const { return _displayRole.get(); }

private:
    void OnDisplayRoleLoaded(PlayerEntity& figure);
    void Dismiss();

    engine::Handle<framework::UI3DEffect> _ui3DEffect;
    engine::Vec3 _position;
    engine::Action _onShown;
    std::shared_ptr<PlayerEntity> _displayRole;
    // The destructor may run when there are no managers left to ask.
    engine::Handle<MatchManager> _arena;
};

}  // namespace game
