#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/camera/camera_states.h"
#include "engine/scene/component.h"

namespace game {

// Frames every mode, late in the tick when the entities have moved. It holds one state for each ECameraState and
// passes its calls on to the current one; without one they do nothing. The modes reach it through Global.
class FollowCamera : public engine::Component {
public:
    // Changing to the current state keeps what the modes have set. Any other change resets it.
    void ChangeDstOffset(ECameraState state);

    void SetCameraFactor(float factor);
    // A fixed framing, in which the factor only widens the view.
    void SetCameraOffset(float factor, float rotateX, const engine::Vec3& position);
    void SetCameraOffset(const engine::Vec3& offset);
    // Lasts only in the battle state; the others choose their own target.
    void SetCameraTarget(engine::Node* target);
    void SetCameraPosition(const engine::Vec3& position);
    void StartShake(float fps, float shakeTime, float shakeLevel);
    void StopShake();
    void PlayAnimation(std::string_view stateName, engine::Action callback);
    void PlayLineAnimation(const engine::Vec3& startPos, const engine::Vec3& endPos, float time,
                           engine::Action callback);

private:
    void Awake() override;
    void LateUpdate() override;
    // Labels that are placed from the camera's view must see it after it has moved.
    int UpdateOrder() const override { return MANAGER_ORDER; }
    void CheckCameraTarget();

    std::vector<std::unique_ptr<CameraBaseState>> _cameraStates;
    engine::Handle<CameraBaseState> _curCameraState;
    engine::Handle<engine::Node> _sceneCenter;
};

}  // namespace game
