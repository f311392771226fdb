#pragma once

#include "arena/character/player_render_object.h"

// The views of what stands on the stage.
namespace game {

// A character that only its states move. A worker's body tells it when it has reached the blade.
class ShowPlayerRenderObject : public PlayerRenderObject {
public:
    void Initialize() override { InitPlayerInfo(); }
    void OnCollisionStay(const engine::Collision&) override {}
    void OnCollision(const engine::Collision& collision) override;

protected:
    void Awake() override;
};

class ShowEggRenderObject : public EntityRenderObject {
public:
    static constexpr ViewKind KIND = ViewKind::Egg;

    void Initialize() override;
    void OnCollision(const engine::Collision&) override {}
};

// The blade on the anvil, which throws sparks where the workers' blades strike it.
class ShowWeaponRenderObject : public EntityRenderObject {
public:
    static constexpr ViewKind KIND = ViewKind::Weapon;

    void Initialize() override;
    void OnCollision(const engine::Collision& collision) override;
    void OnForgeComplete();

protected:
    void Awake() override;
};

}  // namespace game
