#include "framework/widgets/ui_3d_effect.h"

#include <deque>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/resource/resource_manager.h"

namespace framework {

using namespace engine;
using namespace resource;

namespace {

constexpr float RIG_SPACING = 40;
constexpr float RIG_HEIGHT = 9999;
constexpr int FIGURE_LAYER = 15;

// Numbers the widgets, so that each rig has a place of its own.
struct RigPlaces : Service {
    int count = 0;
    std::deque<int> unusedIndex;
};

}  // namespace

// Not in OnDestroy, which a widget that was filled on a page that never showed would not get.
UI3DEffect::~UI3DEffect() {
    if (_renderRoot) _renderRoot->Destroy();
    auto* places = FindService<RigPlaces>();
    if (places && _index != NO_INDEX) places->unusedIndex.push_back(_index);
}

void UI3DEffect::Awake() {
    TakeIndex();
    // A copy of a hidden template only wakes when it is given something to show.
    if (!_isRevealed) GetNode().SetActive(false);
}

void UI3DEffect::TakeIndex() {
    if (_index != NO_INDEX) return;
    _rawImage = GetNode().Get<RawImage>();
    RigPlaces& places = Use<RigPlaces>();
    if (places.unusedIndex.empty()) places.unusedIndex.push_back(places.count++);
    _index = places.unusedIndex.front();
    places.unusedIndex.pop_front();
}

void UI3DEffect::SetUpRig() {
    if (_renderRoot) return;
    TakeIndex();
    _renderRoot = &Node::Create("ui_effect_render_object");
    _renderRoot->SetPosition({RIG_SPACING * static_cast<float>(_index), RIG_HEIGHT, 0});
    _camera = &_renderRoot->Add<Camera>();
    // Without a texture to draw into, the camera would draw over the screen.
    if (!_rawImage) return _camera->SetEnabled(false);

    const Vec2 size = glm::max(_rawImage->GetRect().Size(), Vec2(1));
    _renderTarget = std::make_shared<RenderTexture>(TruncateToInt(size.x), TruncateToInt(size.y));
    _rawImage->SetTexture(_renderTarget);
    _camera->target = _renderTarget;
    _camera->clearMode = ClearMode::Color;
    _camera->layerMask = 1u << FIGURE_LAYER;
}

// A hidden view costs nothing to draw.
void UI3DEffect::SetRigDrawing(bool isDrawing) {
    if (_camera && _renderTarget) _camera->SetEnabled(isDrawing);
}

void UI3DEffect::SetRenderObject(Node* obj, const Vec3& position) {
    if (!obj) return;
    SetUpRig();
    obj->SetParent(_renderRoot, Keep::Local);
    obj->SetLocalPosition(position);
    if (_renderObject && _renderObject != obj) _renderObject->Destroy();
    _renderObject = obj;
    RefreshLayer();
    SetRenderTexture(_renderTarget);
}

void UI3DEffect::SetEffectPath(std::string_view effectPath, const Vec3& pos, const Quat& rotation, int layer) {
    SetUpRig();
    const auto onLoaded = [this, pos, rotation, layer](ResourceInfo& info) {
        Node* instance = info.Instantiate(&GetNode());
        if (!instance) return;
        SetRenderObject(instance, pos);
        instance->SetLocalRotation(rotation);
        SetLayer(layer);
    };
    ResourceManager::Instance()->LoadAsync(effectPath, BindLoad(this, onLoaded));
}

void UI3DEffect::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer) RefreshLayer();
}

void UI3DEffect::RefreshLayer() {
    if (!_renderObject || !_camera) return;
    _renderObject->SetLayerRecursively(_layer);
    _camera->layerMask = 1u << _renderObject->Layer();
}

void UI3DEffect::Recycle() {
    if (_renderRoot) {
        // Out of sight at once, since a new rig may stand in the same place before the tick is over.
        _renderRoot->SetActive(false);
        _renderRoot->Destroy();
    }
    if (_rawImage && _rawImage->GetTexture() == _renderTarget) _rawImage->SetTexture(nullptr);
    _renderRoot = nullptr;
    _renderObject = nullptr;
    _renderTarget.reset();
}

void UI3DEffect::SetRenderTexture(std::shared_ptr<Texture> texture) {
    TakeIndex();
    if (_rawImage) _rawImage->SetTexture(std::move(texture));
    _isRevealed = true;
    GetNode().SetActive(true);
}

void UI3DEffect::Describe(Fields& fields) {
    fields("layer", _layer);
}

}  // namespace framework
