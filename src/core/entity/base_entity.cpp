/*
 * Links an entity's stored pose to a view lent by the map object manager. LoadResource requests
 * the view, OnResourceLoaded attaches it through SetRenderObject and then raises the waiting
 * callbacks, and OnDisappear returns it. Setters write the component first and then the view, if
 * there is one. The appearance counter ties a request for a view to the stay in which it was made.
 */
#include "core/entity/base_entity.h"

#include "config/cast/model_config.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/view/entity_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "framework/resource/resource_manager.h"

namespace game {

using namespace engine;
using namespace framework::resource;

Vec3 BaseEntity::Position() const {
    return render.renderObject ? render.renderObject->GetNode().LocalPosition() : transform.position;
}

Quat BaseEntity::LocalRotation() const {
    return render.renderObject ? render.renderObject->GetNode().LocalRotation() : transform.localRotation;
}

Vec3 BaseEntity::Forward() const {
    return render.renderObject ? render.renderObject->GetNode().Forward() : transform.forward;
}

void BaseEntity::SetPosition(const Vec3& position) {
    transform.position = position;
    if (render.renderObject) render.renderObject->SetPosition(position);
}

void BaseEntity::SetLocalRotation(const Quat& localRotation) {
    transform.localRotation = localRotation;
    transform.forward = Rotate(localRotation, FORWARD);
    if (render.renderObject) render.renderObject->SetRotation(localRotation);
}

void BaseEntity::RotateByAngle(float angle) {
    // Starts from the stored facing and not from the view's, so a turn that physics gave the view
    // is not included.
    transform.forward = Rotate(AngleAxis(angle, UP), transform.forward);
    if (render.renderObject) render.renderObject->SetForward(transform.forward);
}

void BaseEntity::SetLocalScale(const Vec3& scale) {
    if (Approximately(scale, transform.localScale)) return;
    transform.localScale = scale;
    if (render.renderObject) render.renderObject->SetLocalScale(scale);
}

bool BaseEntity::SetForward(const Vec3& forward) {
    // Compared with the stored facing: if physics has turned the view, asking for the stored
    // direction again does not turn it back.
    if (Approximately(forward, transform.forward)) return false;
    transform.forward = forward;
    transform.localRotation = FromToRotation(FORWARD, forward);
    if (render.renderObject) render.renderObject->SetForward(forward);
    return true;
}

void BaseEntity::SetModel(int modelId) {
    // Unless a path was set, this also changes the path under which OnDisappear returns the view.
    // Change the model only while no view is held, or the view goes back under the wrong path.
    render.model = Global::ConfigManager()->ModelConfig().GetItem(modelId);
}

void BaseEntity::LoadResource(const ViewClass& viewClass) {
    if (!render.model || render.ResourcePath().empty()) return OnLoadFailed();
    // The path is copied because the entity may be gone, or have another model, when the view
    // arrives, and the view must still go back to where it came from.
    const auto onLent = [self = Handle(this), appearance = _appearance,
                         path = render.ResourcePath()](EntityRenderObject& view) {
        // If the load noted appearance 3 and OnDisappear has since made it 4, the view is
        // recycled, even if the entity has asked for a new one.
        if (self && self->_appearance == appearance) {
            self->OnResourceLoaded(&view);
        } else {
            Global::MapObjectManager()->RecycleRenderObject(path, &view);
        }
    };
    Global::MapObjectManager()->LoadRenderObject(viewClass, render.ResourcePath(), onLent,
                                                 Bind(this, &BaseEntity::OnLoadFailed));
}

void BaseEntity::SetResourceLoadCallback(std::function<void(BaseEntity&)> callback) {
    _resourceLoadedCallback.Add(std::move(callback));
}

void BaseEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    if (renderObject) SetRenderObject(renderObject);
    // The event is emptied before it is raised, so a callback that registers another one leaves it
    // for the next view.
    std::exchange(_resourceLoadedCallback, {}).Raise(*this);
}

void BaseEntity::SetRenderObject(EntityRenderObject* renderObject) {
    if (!renderObject) return;
    // The owner must be set first, since Initialize takes the pose from it.
    renderObject->SetOwner(this);
    // Stored only afterwards, so that the view copies its pose from the components and not from itself.
    renderObject->Initialize();
    render.renderObject = renderObject;
}

void BaseEntity::LoadTexture(EntityRenderObject* renderObject) {
    if (!renderObject || !render.model || render.model->TexturePath().empty()) return OnLoadFailed();
    const auto onLoaded = [this, view = Handle(renderObject)](ResourceInfo& info) {
        // While the texture was loading, the view may have gone back to the pool and on to another
        // entity, which must not get this one's texture.
        const auto texture = view && view->Owner() == this ? info.Require<Texture>(view) : nullptr;
        if (!texture) {
            info.Release();
            return OnLoadFailed();
        }
        view->SetTexture(MAIN_TEXTURE, texture);
        OnTextureLoaded();
    };
    const auto onError = [this](const std::string&, int) { OnLoadFailed(); };
    ResourceManager::Instance()->LoadAsync(render.model->TexturePath(), BindLoad(this, onLoaded), Bind(this, onError));
}

void BaseEntity::OnDisappear() {
    // Raised even when there is no view, because one may still be loading.
    ++_appearance;
    if (!render.renderObject) return;
    // These getters read the view, so the pose has to be copied before the view is let go.
    transform.position = Position();
    transform.localRotation = LocalRotation();
    transform.forward = Forward();
    Global::MapObjectManager()->RecycleRenderObject(render.ResourcePath(), std::exchange(render.renderObject, nullptr));
}

}  // namespace game
