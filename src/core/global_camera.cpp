/*
 * Passes requests on to the camera, the light and the listener whose handles State keeps. Each
 * function reads its handle anew and tests it in the same `if`, so a request made while the handle
 * is null is dropped, not queued for an object that arrives later.
 */
#include "core/camera/follow_camera.h"
#include "core/camera/follow_listener.h"
#include "core/global.h"
#include "engine/render/light.h"
#include "engine/scene/node.h"

namespace game {

using namespace engine;

void Global::ChangeCameraState(ECameraState state) {
    if (FollowCamera* camera = Kept().camera) camera->ChangeDstOffset(state);
}

void Global::SetCameraFactor(float factor) {
    if (FollowCamera* camera = Kept().camera) camera->SetCameraFactor(factor);
}

void Global::SetCameraOffset(float factor, float rotateX, const Vec3& position) {
    if (FollowCamera* camera = Kept().camera) camera->SetCameraOffset(factor, rotateX, position);
}

void Global::SetCameraOffset(const Vec3& offset) {
    if (FollowCamera* camera = Kept().camera) camera->SetCameraOffset(offset);
}

void Global::SetCameraTarget(Node* target) {
    if (FollowCamera* camera = Kept().camera) camera->SetCameraTarget(target);
}

void Global::SetCameraPosition(const Vec3& position) {
    if (FollowCamera* camera = Kept().camera) camera->SetCameraPosition(position);
}

// Without a camera `onComplete` is dropped along with the request, so a step that must happen in
// any case cannot hang on it alone.
void Global::PlayCameraAnimation(std::string_view stateName, Action onComplete) {
    if (FollowCamera* camera = Kept().camera) camera->PlayAnimation(stateName, std::move(onComplete));
}

void Global::PlayCameraLineAnimation(const Vec3& startPos, const Vec3& endPos, float time, Action onComplete) {
    if (FollowCamera* camera = Kept().camera) camera->PlayLineAnimation(startPos, endPos, time, std::move(onComplete));
}

void Global::StartShake(float fps, float shakeTime, float shakeLevel) {
    if (FollowCamera* camera = Kept().camera) camera->StartShake(fps, shakeTime, shakeLevel);
}

// Sets the field of the present light only. Nothing is recorded here, so a light that replaces it
// keeps its own setting until this is called again.
void Global::SetLightShadow(LightShadows shadows) {
    if (Light* light = Kept().light) light->shadows = shadows;
}

// Only a missing listener is filtered out; a null target is passed on, because it has a meaning of
// its own.
void Global::SetListenerTarget(Node* target) {
    if (FollowListener* listener = Kept().audioListener) listener->SetTarget(target);
}

}  // namespace game
