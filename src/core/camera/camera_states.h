#pragma once

#include <string_view>

#include "core/camera/camera_state.h"
#include "engine/base/maths.h"
#include "engine/base/objects/bind.h"
#include "engine/tween/tween.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace game {

// One way of framing the game. It follows a target from an offset, and a single factor pulls it back, tilts it and
// widens it. It can shake, and hand the camera to a clip or to a straight flight. The modes may change the public
// values, which last until the camera changes state.
class CameraBaseState : public engine::Object {
public:
    explicit CameraBaseState(engine::Camera& camera);

    virtual ECameraState Type() const = 0;
    virtual void ResetData();
    virtual void OnEnter();
    virtual void OnUpdate();
    virtual void OnExit();

    void SetTarget(engine::Node* target);
    void SetCameraPosition(const engine::Vec3& position);
    // Ignored while another shake runs.
    void StartShake(float fps, float shakeTime, float shakeLevel);
    void StopShake();
    // Following stops until the clip or the flight is over.
    void PlayAnimation(std::string_view stateName, engine::Action callback);
    void PlayLineAnimation(const engine::Vec3& startPos, const engine::Vec3& endPos, float time,
                           engine::Action callback);

    engine::Vec3 offset;
    // 0 is the closest view.
    float cameraFactor = 0;
    // The tilt and the field of view at factor 0, in degrees.
    float rotateOffset = 0;
    float minFieldView = 0;
    // What each unit of the factor adds to the offset, the tilt and the field of view.
    engine::Vec3 dstOffset;
    float deltaXRotate = 0;
    float deltaFieldView = 0;

protected:
    virtual void UpdateByTarget();
    engine::Vec3 WantedPosition() const;
    void UpdateLens();

    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Node> _target;
    float _lerpTime = 0.048f;

private:
    void InitCameraParam();
    void ApplyTilt();
    void UpdateShake();
    void UpdateAnimation();

    engine::Handle<engine::Animator> _animator;
    engine::Action _onAnimationComplete;
    engine::Tween _lineAnim;
    bool _isShakeCamera = false;
    float _shakeTime = 0;
    float _shakeFrameTime = 0;
    float _shakeDeltaTime = 0;
    float _shakeLevel = 0;
};

class CameraNormalState : public CameraBaseState {
public:
    using CameraBaseState::CameraBaseState;
    ECameraState Type() const override { return ECameraState::Normal; }
    void ResetData() override;
};

class CameraForgeOrMergeState : public CameraBaseState {
public:
    using CameraBaseState::CameraBaseState;
    ECameraState Type() const override { return ECameraState::ForgeOrMerge; }
    void ResetData() override;
};

class CameraMatchState : public CameraBaseState {
public:
    using CameraBaseState::CameraBaseState;
    ECameraState Type() const override { return ECameraState::Match; }
    void ResetData() override;
};

class CameraDuckState : public CameraBaseState {
public:
    using CameraBaseState::CameraBaseState;
    ECameraState Type() const override { return ECameraState::Duck; }
    void ResetData() override;
};

// Keeps its height, trails its target along the route, and never shakes.
class CameraBattleState : public CameraBaseState {
public:
    using CameraBaseState::CameraBaseState;
    ECameraState Type() const override { return ECameraState::Battle; }
    void ResetData() override;

protected:
    void UpdateByTarget() override;
};

}  // namespace game
