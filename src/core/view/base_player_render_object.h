#pragma once

#include <string_view>
#include <vector>

#include "core/view/entity_render_object.h"

namespace engine {
class Animator;
class Body;
class BoxCollider;
}  // namespace engine

namespace game {

class PlayerBaseEntity;
class WeaponRenderObject;

// The view of a character. It sits on the wrapper that carries the collider and the body, with the character's model
// inside, and holds the blade and the headgear. A call for a part that is missing does nothing.
class BasePlayerRenderObject : public EntityRenderObject {
public:
    static constexpr ViewKind KIND = ViewKind::Character;
    static constexpr std::string_view WEAPON_POINT = "weapon_R";
    static constexpr std::string_view HEAD_POINT = "point_head";

    // Where the base layer stood at one moment.
    struct AnimSnapshot {
        std::string_view state;
        float normalizedTime = 0;
    };

    // False for a model without a head point.
    static bool PutOnHead(engine::Node& character, engine::Node& attachment);

    void Initialize() override;
    void OnUpdate() override;
    // Takes the headgear off. The blade stays until the next owner's arrives.
    void OnDisappear();

    // The owner, as a character.
    PlayerBaseEntity* Player() const;
    void InitMaterial();
    void InitBoxCollider();

    // The blade

    game::WeaponRenderObject* WeaponRenderObject() const { return _weaponRenderObj; }
    // Replaces the blade in the hand; null only removes it.
    virtual void OnWeaponLoaded(engine::Node* weapon);
    virtual void SetWeaponScale(float scale);
    void SetWeaponTrailEnable(bool enable);
    void SetWeaponTrailEffectEnable(bool enable);
    void SwitchToNormalTrail();
    void SwitchToSpeedTrail(const engine::Color& color);
    void SetWeaponColliderEnable(bool enable);
    void CheckCollisionResponse();
    void SetWeaponTexture(std::string_view key, std::shared_ptr<engine::Texture> texture);
    void SetWeaponLayer(int layer);
    void SetWeaponActive(bool active);
    // Puts a thrown blade back under the hand, where it is.
    void SetWeaponAttach();
    engine::Vec3 WeaponForward() const;

    // The body

    // Puts headgear on, in the character's material.
    void Wear(engine::Node& attachment);
    // Destroys that node along with the headgear.
    void SetAttachMent(engine::Node& go) { _attachments.push_back(&go); }
    void SetPlayerLayer(int layer) { GetNode().SetLayerRecursively(layer); }
    void SetColliderEnable(bool enable);
    void SetVelocity(const engine::Vec3& velocity);
    void MoveTo(const engine::Vec3& pos);
    void SetMass(float mass);
    void SetBodyGroup(uint64_t group);
    void SetBodyPassedLayers(uint32_t layers);

    // Sounds that come from the character

    void PlayAudio(std::string_view audioName, bool isLoop);
    void PlayAudio(int audioId, bool isLoop);
    void PlayPlayerAudio(std::string_view audioName, bool isLoop);
    void PlayPlayerAudio(int audioId, bool isLoop);

    // Animation. An empty name plays nothing.

    void CrossFadeAnimation(std::string_view stateName, int layer);
    void PlayAnimation(std::string_view stateName, int layer);
    // Plays the new state from where the current one is, or from its start if that has completed.
    void SyncAnimation(std::string_view curStateName, std::string_view newStateName);
    // Never during a cross-fade.
    bool IsAnimCompleted(std::string_view name) const;
    bool IsAnimCompleted(const AnimSnapshot& snapshot, std::string_view name) const;
    // 0 during a cross-fade and for another state. An empty name stands for any.
    float GetAnimProgress(std::string_view name) const;
    void SetAnimatorSpeed(float speed);
    // The rig has one layer, so there is nothing to weigh.
    void SetAnimatorLayerWeight(int, float) {}

protected:
    void Awake() override;
    // Plays what the owner was playing before it had this view.
    void ResumeAnimation();

    engine::Handle<engine::Node> _weaponPoint;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::BoxCollider> _collider;
    engine::Handle<engine::Body> _rigidbody;
    // The marker that shows where the player's own character is heading.
    engine::Handle<engine::Node> _tranArrow;

private:
    engine::Handle<game::WeaponRenderObject> _weaponRenderObj;
    std::vector<engine::Handle<engine::Node>> _attachments;
};

}  // namespace game
