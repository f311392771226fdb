#pragma once

#include <functional>

#include "core/entity/entity_components.h"
#include "core/view/view_class.h"
#include "engine/base/objects/event.h"

namespace game {

// A visible thing of any mode. It keeps its pose in components and mirrors it onto a view, which it borrows from the
// pools. Once it has a view the pose getters read that, including whatever physics did to it. To store a position
// without moving the view, write transform.position.
class BaseEntity : public framework::Entity {
public:
    engine::Vec3 Position() const;
    engine::Quat LocalRotation() const;
    engine::Vec3 Forward() const;
    // Never read back from the view.
    const engine::Vec3& LocalScale() const { return transform.localScale; }

    // Lands as it is, however little it differs from where the view stands.
    void SetPosition(const engine::Vec3& position);
    void SetLocalRotation(const engine::Quat& localRotation);
    // Turns the facing about the vertical. The stored rotation is left as it was.
    void RotateByAngle(float angle);
    void SetLocalScale(float scale) { SetLocalScale(engine::Vec3(scale)); }
    void SetLocalScale(const engine::Vec3& scale);
    // False when it already faced that way.
    bool SetForward(const engine::Vec3& forward);
    bool SetForward(const engine::Vec2& dir) { return SetForward(engine::Vec3(dir.x, 0, dir.y)); }

    uint64_t EntityId() const { return entity.entityId; }
    void SetEntityId(uint64_t entityId) { entity.entityId = entityId; }
    void SetModel(int modelId);
    EntityRenderObject* RenderObject() const { return render.renderObject; }

    // Asks for a view of the model, which may arrive inside this call. Without a model, or if the load fails, none
    // ever does.
    template <class View>
    void LoadResource() {
        LoadResource(ViewClass::Of<View>());
    }
    // Runs once, when the next view arrives.
    void SetResourceLoadCallback(std::function<void(BaseEntity&)> callback);
    // Puts the model's texture on the view's material, and then calls OnTextureLoaded.
    void LoadTexture(EntityRenderObject* renderObject);

    // Gives the view back, keeping its last pose. What is still loading for the entity is dropped when it arrives.
    virtual void OnDisappear();
    virtual void SetRenderObject(EntityRenderObject* renderObject);
    virtual void OnResourceLoaded(EntityRenderObject* renderObject);
    virtual void OnTextureLoaded() {}
    // A view or a texture that was asked for will never come, also because there is none to load.
    virtual void OnLoadFailed() {}

    TransformComponent transform;
    RenderComponent render;
    EntityComponent entity;

protected:
    // Rises with every OnDisappear. A load notes it, to tell on arrival whether it is still wanted.
    uint32_t Appearance() const { return _appearance; }

private:
    void LoadResource(const ViewClass& viewClass);

    engine::Event<BaseEntity&> _resourceLoadedCallback;
    uint32_t _appearance = 0;
};

}  // namespace game
