#pragma once

#include "core/view/base_player_render_object.h"

namespace engine {
class AfterImageTrail;
}

namespace framework {
class ProceduralCircleMesh;
}

namespace game {

class PlayerEntity;

// The view of a PlayerEntity. To a character's view it adds the ring that shows how far the blade reaches, the
// after-images of a buff, the point that a thrown blade circles on, and the bounce off walls.
class PlayerRenderObject : public BasePlayerRenderObject {
public:
    void Initialize() override;

    // The owner. Null while pooled.
    PlayerEntity* Player() const;

    using BasePlayerRenderObject::SetLocalScale;
    void SetLocalScale(const engine::Vec3& scale) override;
    void OnWeaponLoaded(engine::Node* weapon) override;
    void SetWeaponScale(float scale) override;

    // The ring and its arrow.
    void SetAttackNoticeActive(bool active);
    // The after-images of the body.
    void SetTrailEffectEnable(bool enable);

    // Takes the blade out of the hand, until SetWeaponAttach. Its pose is then in the same space as the character's.
    void SetWeaponFly();
    void SetWeaponRotation(const engine::Quat& rotation);
    void SetWeaponPosition(const engine::Vec3& position);

    void OnCollisionStay(const engine::Collision& collision) override { OnCollision(collision); }
    void OnCollision(const engine::Collision& collision) override;

protected:
    // All of Initialize but the ring, for the views of the stage and the gacha.
    void InitPlayerInfo();
    void OnDestroy() override;

private:
    void InitNoteArea();
    void UpdateAttackNotice();
    void InitRenderTrails();

    engine::Handle<engine::Node> _flyPoint;
    engine::Handle<framework::ProceduralCircleMesh> _attackArea;
    engine::Handle<engine::AfterImageTrail> _trailEffect;
};

}  // namespace game
