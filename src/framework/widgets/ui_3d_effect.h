#pragma once

#include <memory>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class Texture;
}  // namespace engine

namespace framework {

// Shows a 3D object in the RawImage on its node. The object stands before a camera of its own, far from the scene and
// from every other such rig; that camera is at the rig's origin and looks along +z. The node stays inactive until
// there is something to show.
class UI3DEffect : public engine::Component {
public:
    ~UI3DEffect() override;

    // Takes the object over, with its local rotation and scale, and destroys the one shown before.
    void SetRenderObject(engine::Node* obj, const engine::Vec3& position);
    // Loads a prefab and shows it.
    void SetEffectPath(std::string_view effectPath, const engine::Vec3& pos, const engine::Quat& rotation, int layer);
    // The layer that the object is put on, and the only one that the camera sees.
    void SetLayer(int layer);
    // For parts that were attached to the object after it was shown.
    void RefreshLayer();
    // Destroys the rig with the object and lets go of its texture. The next show builds another.
    void Recycle();

    // Shows what another view draws. That texture stays its owner's.
    void SetRenderTexture(std::shared_ptr<engine::Texture> texture);
    // Null without a rig.
    const std::shared_ptr<engine::RenderTexture>& RenderTarget() const { return _renderTarget; }

    void Describe(engine::Fields& fields) override;

private:
    static constexpr int NO_INDEX = -1;

    void Awake() override;
    void OnEnable() override { SetRigDrawing(true); }
    void OnDisable() override { SetRigDrawing(false); }

    void TakeIndex();
    void SetUpRig();
    void SetRigDrawing(bool isDrawing);

    engine::Handle<engine::Camera> _camera;
    int _index = NO_INDEX;
    std::shared_ptr<engine::RenderTexture> _renderTarget;
    engine::Handle<engine::Node> _renderRoot;
    engine::Handle<engine::Node> _renderObject;
    engine::Handle<engine::RawImage> _rawImage;
    int _layer = 0;
    bool _isRevealed = false;
};

}  // namespace framework
