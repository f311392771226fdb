/*
 * Loads a model, its texture and its attachments, and puts them together in a window's 3D view.
 * ShowCharacter and ShowBlade fill an Order, LoadModel fetches the model, and OnModelLoaded places
 * it and starts the remaining loads. They are all bound to the object in _loads, so replacing that
 * object drops them together. Init must have set the view, or a loaded model is released without
 * being shown.
 */
#include "forge_merge/shared/model_preview.h"

#include "config/cast/model_config.h"
#include "config/cast/player_config.h"
#include "config/config_manager.h"
#include "core/global.h"
#include "core/view/base_player_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/resource/resource_manager.h"
#include "framework/widgets/ui_3d_effect.h"

namespace game {

using namespace engine;
using namespace framework::resource;

namespace {

const ModelConfigItem* FindModel(int modelId) {
    return Global::ConfigManager()->ModelConfig().GetItem(modelId);
}

// A blade's trails are renderers too, and keep their own.
void Paint(Node& model, const std::shared_ptr<Material>& material) {
    for (Renderer* renderer : model.GetAllInChildren<MeshRenderer>()) renderer->SetMaterial(material);
    for (Renderer* renderer : model.GetAllInChildren<SkinnedMeshRenderer>()) renderer->SetMaterial(material);
}

}  // namespace

void ModelPreview::Init(framework::UI3DEffect* view) {
    _view = view;
}

void ModelPreview::ShowCharacter(const PlayerConfigItem& character, const Vec3& position) {
    LoadModel({.model = FindModel(character.modelId),
               .material = Global::MapObjectManager()->CreatePlayerEntityMaterial(),
               .position = position,
               .attachments = character.attachmentID});
}

void ModelPreview::ShowBlade(int modelId, const Vec3& position, std::optional<Quat> rotation) {
    LoadModel({.model = FindModel(modelId),
               .material = Global::MapObjectManager()->CreateWeaponEntityMaterial(),
               .position = position,
               .rotation = rotation});
}

void ModelPreview::Clear() {
    // The loads are dropped before the view is emptied, so none of them can fill it again.
    _loads.reset();
    _model = nullptr;
    if (_view) _view->Recycle();
}

void ModelPreview::LoadModel(Order order) {
    // This comes before the check for a row, so a request without one still cancels the loads
    // under way. It also gives Load an owner to bind to.
    _loads = std::make_unique<Object>();
    if (!order.model) return;
    // The path is fetched on its own line because `order` is moved into the callback in the next
    // statement, where the order of the arguments is not fixed.
    const std::string& path = order.model->ResourcePath();
    Load(path, [this, order = std::move(order)](ResourceInfo& info) {
        Node* model = _view ? info.Instantiate() : nullptr;
        // A resource that is not turned into a node has to be released here. The other callbacks
        // keep the same rule.
        model ? OnModelLoaded(order, *model) : info.Release();
    });
}

void ModelPreview::OnModelLoaded(const Order& order, Node& model) {
    // Set before the further loads start, as their callbacks look for the model here.
    _model = &model;
    Paint(model, order.material);
    model.SetLocalScale(SCALE);
    model.SetLocalRotation(order.rotation.value_or(order.model->UiViewRotation()));
    _view->SetRenderObject(&model, order.position);
    LoadAttachment(order.attachments, order.material);
    // Body and attachments are given the same material, so the texture is set once for all of
    // them, whichever load ends first.
    Load(order.model->TexturePath(), [this, material = order.material](ResourceInfo& info) {
        const auto texture = _model && material ? info.Require<Texture>(_model) : nullptr;
        texture ? material->SetTexture(MAIN_TEXTURE, texture) : info.Release();
    });
}

void ModelPreview::LoadAttachment(const std::vector<int>& modelIds, const std::shared_ptr<Material>& material) {
    const auto wear = [this, material](ResourceInfo& info) {
        Node* head = _model ? _model->FindDescendant(BasePlayerRenderObject::HEAD_POINT) : nullptr;
        // A missing head is an error only when there is a model. Without a model the attachment is
        // just released.
        if (_model && !head) LogError("can not head point");
        Node* attachment = head ? info.Instantiate({}, head) : nullptr;
        if (!attachment) return info.Release();
        Paint(*attachment, material);
        // The attachment arrives after the model was placed, so it takes the layer that the head
        // has by then.
        attachment->SetLayerRecursively(head->Layer());
    };
    for (const int modelId : modelIds) {
        if (const ModelConfigItem* model = FindModel(modelId)) Load(model->ResourcePath(), wear);
    }
}

void ModelPreview::Load(const std::string& path, std::function<void(ResourceInfo&)> callback) {
    // An empty path starts no load, and the callback never runs.
    if (!path.empty()) ResourceManager::Instance()->LoadSync(path, BindLoad(_loads.get(), std::move(callback)));
}

}  // namespace game
