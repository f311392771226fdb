/*
 * Switches between the camera states and, in each LateUpdate, gives the current one its target
 * before letting it move the camera. Awake builds the states and enters Normal. A mode changes
 * state first and sets its factor, offset or shake afterwards, because the switch resets both the
 * state that is left and the one that is entered.
 */
#include "core/camera/follow_camera.h"

#include <algorithm>

#include "core/entity/base_entity.h"
#include "core/global.h"
#include "core/view/entity_render_object.h"
#include "engine/render/camera.h"

namespace game {

using namespace engine;

void FollowCamera::Awake() {
    Camera& camera = GetNode().GetOrAdd<Camera>();
    _sceneCenter = &Node::Create("SceneCenter");
    // The node is created only here, so it has to last through scene loads for the states that are
    // aimed at it.
    _sceneCenter->SurviveSceneLoads();
    _cameraStates.push_back(std::make_unique<CameraNormalState>(camera));
    _cameraStates.push_back(std::make_unique<CameraForgeOrMergeState>(camera));
    _cameraStates.push_back(std::make_unique<CameraMatchState>(camera));
    _cameraStates.push_back(std::make_unique<CameraDuckState>(camera));
    _cameraStates.push_back(std::make_unique<CameraBattleState>(camera));
    ChangeDstOffset(ECameraState::Normal);
}

void FollowCamera::ChangeDstOffset(ECameraState state) {
    if (_curCameraState && _curCameraState->Type() == state) return;
    // All states share one camera and animator. The old one ends its flight and shake before the
    // new one sets up its lens.
    if (_curCameraState) _curCameraState->OnExit();
    const auto next = std::ranges::find(_cameraStates, state, &CameraBaseState::Type);
    // A value that no state reports, such as Max, leaves no current state, and later calls do
    // nothing until a known one is chosen.
    _curCameraState = next == _cameraStates.end() ? nullptr : next->get();
    if (_curCameraState) _curCameraState->OnEnter();
}

void FollowCamera::LateUpdate() {
    if (!_curCameraState) return;
    // Comes before the update, so that the camera follows this tick's target and not the last
    // one's.
    CheckCameraTarget();
    _curCameraState->OnUpdate();
}

void FollowCamera::CheckCameraTarget() {
    const ECameraState state = _curCameraState->Type();
    if (state == ECameraState::ForgeOrMerge || state == ECameraState::Duck) return SetCameraTarget(_sceneCenter);
    const BaseEntity* player = Global::LocalPlayer();
    // In battle the target set by the mode is left alone. Elsewhere, while the player or its
    // render object is absent, the state keeps the target it had.
    if (state != ECameraState::Battle && player && player->RenderObject()) {
        SetCameraTarget(&player->RenderObject()->GetNode());
    }
}

void FollowCamera::SetCameraFactor(float factor) {
    if (_curCameraState) _curCameraState->cameraFactor = factor;
}

void FollowCamera::SetCameraOffset(float factor, float rotateX, const Vec3& position) {
    if (!_curCameraState) return;
    _curCameraState->offset = position;
    _curCameraState->cameraFactor = factor;
    _curCameraState->rotateOffset = rotateX;
    // With the offset and tilt steps at zero, the factor reaches only the field of view: in the
    // normal state, factor 1 still widens it from 40 to 62.
    _curCameraState->dstOffset = Vec3();
    _curCameraState->deltaXRotate = 0;
}

void FollowCamera::SetCameraOffset(const Vec3& offset) {
    if (_curCameraState) _curCameraState->offset = offset;
}

void FollowCamera::SetCameraTarget(Node* target) {
    if (_curCameraState) _curCameraState->SetTarget(target);
}

void FollowCamera::SetCameraPosition(const Vec3& position) {
    if (_curCameraState) _curCameraState->SetCameraPosition(position);
}

void FollowCamera::StartShake(float fps, float shakeTime, float shakeLevel) {
    if (_curCameraState) _curCameraState->StartShake(fps, shakeTime, shakeLevel);
}

void FollowCamera::StopShake() {
    if (_curCameraState) _curCameraState->StopShake();
}

void FollowCamera::PlayAnimation(std::string_view stateName, Action callback) {
    // The callback is passed on only while there is a current state, so a caller that waits for it
    // needs one.
    if (_curCameraState) _curCameraState->PlayAnimation(stateName, std::move(callback));
}

void FollowCamera::PlayLineAnimation(const Vec3& startPos, const Vec3& endPos, float time, Action callback) {
    if (_curCameraState) _curCameraState->PlayLineAnimation(startPos, endPos, time, std::move(callback));
}

}  // namespace game
