/*
 * Moves, tilts and zooms one camera for whichever state is current. Each update goes to one of
 * three drivers: a running flight, else an enabled animator, else following the target. Following
 * turns the public values into a position, a field of view and a tilt, so changes to them show
 * from the next update on. Entering and leaving both reset those values.
 */
#include "core/camera/camera_states.h"

#include "config/constants/define_constant.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using framework::Util;

namespace {

constexpr Rect FULL_VIEWPORT{0, 0, 1, 1};
// The share of the way to the wanted field of view that is covered in a second.
constexpr float ZOOM_RATE = 20;
// A step of a shake moves the viewport's corner by this fraction of the screen, times the level and a random part.
constexpr float SHAKE_DELTA = 0.01f;
constexpr float MIN_SHAKE_PART = 0.2f;
constexpr float MAX_SHAKE_PART = 0.3f;

}  // namespace

// The animator is looked up only here, so it must be on the camera's node before the state is
// built.
CameraBaseState::CameraBaseState(Camera& camera) : _camera(&camera), _animator(camera.GetNode().Get<Animator>()) {}

// Leaves `offset` alone, so each state sets its own after calling this.
void CameraBaseState::ResetData() {
    cameraFactor = 0;
    rotateOffset = 40;
    minFieldView = 40;
    dstOffset = {0, 12.89f, -1.72f};
    deltaXRotate = 10;
    deltaFieldView = 22;
    // An animator left enabled would make OnUpdate wait for a clip instead of following.
    Util::SetBehaviourEnable(_animator, false);
}

void CameraBaseState::OnEnter() {
    ResetData();
    StopShake();
    // Must follow ResetData, which sets the field of view and tilt that are applied here. The
    // factor is 0 by then, so the lens starts at its closest view without easing.
    InitCameraParam();
}

void CameraBaseState::OnExit() {
    ResetData();
    StopShake();
    // A flight that went on would fight the next state for the camera.
    _lineAnim.Kill();
}

void CameraBaseState::OnUpdate() {
    // The flight's tween moves the camera itself, and following would overwrite its position.
    if (!_camera || _lineAnim.IsRunning()) return;
    _animator && _animator->IsEnabled() ? UpdateAnimation() : UpdateByTarget();
}

void CameraBaseState::SetTarget(Node* target) {
    _target = target;
}

void CameraBaseState::SetCameraPosition(const Vec3& position) {
    if (_camera) _camera->GetNode().SetPosition(position);
}

void CameraBaseState::InitCameraParam() {
    if (!_camera) return;
    _camera->fieldOfView = minFieldView;
    ApplyTilt();
}

void CameraBaseState::ApplyTilt() {
    _camera->GetNode().SetLocalEulerAngles({rotateOffset + deltaXRotate * cameraFactor, 0, 0});
}

// In the normal state, factor 1 places the camera 28.7 + 12.89 = 41.59 above the target and 28.6 +
// 1.72 = 30.32 behind it.
Vec3 CameraBaseState::WantedPosition() const {
    return _target->Position() + offset + dstOffset * cameraFactor;
}

void CameraBaseState::UpdateByTarget() {
    if (!_target) return;
    const Vec3 wanted = WantedPosition();
    // Only the height is eased, by a fixed share for each update: at 0.048, a gap of 10 shrinks by
    // 0.48. Sideways and in depth the camera stays locked to the target.
    SetCameraPosition({wanted.x, Lerp(_camera->GetNode().Position().y, wanted.y, _lerpTime), wanted.z});
    UpdateLens();
    UpdateShake();
}

void CameraBaseState::UpdateLens() {
    const float wanted = minFieldView + deltaFieldView * cameraFactor;
    // Covers a share of the remaining gap. With 0.02 seconds passed the share is 0.4, so a view of
    // 40 that should be 62 becomes 48.8.
    _camera->fieldOfView = Lerp(_camera->fieldOfView, wanted, Time::Delta() * ZOOM_RATE);
    ApplyTilt();
}

void CameraBaseState::StartShake(float fps, float shakeTime, float shakeLevel) {
    if (_isShakeCamera) return;
    // One of no length would never end, and would keep every later one out.
    _isShakeCamera = shakeTime > 0;
    _shakeTime = shakeTime;
    _shakeFrameTime = 0;
    // The least time between two jumps: 20 a second gives 0.05 seconds.
    _shakeDeltaTime = 1 / fps;
    _shakeLevel = shakeLevel;
}

void CameraBaseState::StopShake() {
    _isShakeCamera = false;
    if (_camera) _camera->viewport = FULL_VIEWPORT;
}

void CameraBaseState::UpdateShake() {
    if (!_isShakeCamera) return;
    // The total time runs down in every call, also in those that make no jump. This is called only
    // while following, so a clip or a flight holds the shake's clock.
    _shakeTime -= Time::Delta();
    if (_shakeTime <= 0) return StopShake();
    _shakeFrameTime += Time::Delta();
    if (_shakeFrameTime <= _shakeDeltaTime) return;

    _shakeFrameTime = 0;
    const auto jump = [this] {
        // Level 3 moves the corner by 0.006 to 0.009 of the screen, in either direction.
        const float size = _shakeLevel * Random::Range(MIN_SHAKE_PART, MAX_SHAKE_PART) * SHAKE_DELTA;
        return size * static_cast<float>(Util::RandomSign());
    };
    const float left = jump();
    const float bottom = jump();
    _camera->viewport = {left, bottom, 1 - left, 1 - bottom};
}

void CameraBaseState::PlayAnimation(std::string_view stateName, Action callback) {
    if (!_animator) {
        // Without an animator there is no clip to wait for, so the caller is answered at once.
        if (callback) callback();
        return;
    }
    _onAnimationComplete = std::move(callback);
    _animator->SetEnabled(true);
    _animator->Play(stateName);
}

void CameraBaseState::UpdateAnimation() {
    // A normalized time of 1 is the end of the clip. During a transition it is not yet taken as
    // finished.
    if (_animator->NormalizedTime() < 1 || _animator->IsInTransition()) return;
    _animator->SetEnabled(false);
    // The animator is off and the stored callback emptied before the call, so the callback may
    // start another clip without having it undone here.
    if (const Action callback = std::exchange(_onAnimationComplete, nullptr)) callback();
}

void CameraBaseState::PlayLineAnimation(const Vec3& startPos, const Vec3& endPos, float time, Action callback) {
    if (!_camera) {
        if (callback) callback();
        return;
    }
    // The tween is given only its end, so the camera has to stand at the start first.
    SetCameraPosition(startPos);
    _lineAnim =
        TweenLocalPosition(_camera->GetNode(), endPos, time).SetEase(Ease::InOutExpo).OnComplete(std::move(callback));
}

void CameraNormalState::ResetData() {
    // The base goes first here and in the other states, or its defaults would overwrite values
    // such as the Duck state's tilt.
    CameraBaseState::ResetData();
    offset = {0, 28.7f, -28.6f};
}

void CameraForgeOrMergeState::ResetData() {
    CameraBaseState::ResetData();
    offset = {0, 26.3f, -38.7f};
}

void CameraMatchState::ResetData() {
    CameraBaseState::ResetData();
    offset = {0, 37.1f, -38.7f};
}

void CameraDuckState::ResetData() {
    CameraBaseState::ResetData();
    offset = {0, 5.3f, -9.27f};
    rotateOffset = 24.8f;
}

void CameraBattleState::ResetData() {
    CameraBaseState::ResetData();
    offset = DefineConstant::BATTLE_CAMERA_BATTTLE_OFFSET;
    rotateOffset = 59.6f;
    minFieldView = 41.7f;
    // Here this is a time in seconds that UpdateByTarget divides by, not a share for each update
    // as in the base.
    _lerpTime = 0.48f;
}

void CameraBattleState::UpdateByTarget() {
    if (!_target) return;
    const Vec3 wanted = WantedPosition();
    // With 0.016 seconds passed, a thirtieth of the remaining gap is covered.
    const float depth = Lerp(_camera->GetNode().Position().z, wanted.z, Time::Delta() / _lerpTime);
    SetCameraPosition({wanted.x, DefineConstant::BATTLE_CAMERA_Y_OFSSET, depth});
    UpdateLens();
}

}  // namespace game
