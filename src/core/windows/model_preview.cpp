/*
 * Builds display models from table rows. The id leads to a weapon or skin row and that to a model
 * row, whose model is loaded through the window, instantiated under its node and painted before
 * the callback sees it. Model and texture are separate loads that meet in one shared material, so
 * either may finish first. A skin then loads its attachments with the same material and puts them
 * on the model's head.
 */
#include "core/windows/model_preview.h"

#include "config/cast/model_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "config/constants/define_layer.h"
#include "core/global.h"
#include "core/view/base_player_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "framework/resource/resource_info.h"
#include "framework/widgets/ui_3d_effect.h"
#include "framework/windows/ui_base_window.h"

namespace game {

using namespace engine;
using framework::UIBaseWindow;
using framework::resource::ResourceInfo;

namespace {

// A negative id stands for no model and gives null without a lookup, just as a caller must expect
// for an id that has no row.
const ModelConfigItem* FindModel(int modelId) {
    return modelId >= 0 ? Global::ConfigManager()->ModelConfig().GetItem(modelId) : nullptr;
}

void LoadPainted(UIBaseWindow& window, const ModelConfigItem& row, std::shared_ptr<Material> material,
                 OnPreviewLoaded callback) {
    // The window and the row are captured by reference, so both must still exist when the load
    // finishes. The material is shared and is kept alive by the capture.
    window.LoadResource(row.ResourcePath(), [&window, &row, material, callback](ResourceInfo& info) {
        Node* model = info.Instantiate({}, &window.GetNode());
        if (!model) return;
        for (Renderer* renderer : model->GetAllInChildren<Renderer>()) renderer->SetMaterial(material);
        callback(*model, row);
    });
}

void LoadModel(UIBaseWindow& window, int modelId, std::shared_ptr<Material> material, OnPreviewLoaded callback) {
    const ModelConfigItem* row = FindModel(modelId);
    if (!row || !material) return;
    LoadPainted(window, *row, material, std::move(callback));
    // A row without a texture path is complete at this point, and its material stays as it was
    // created.
    if (row->TexturePath().empty()) return;
    window.LoadResource(row->TexturePath(),
                        [material](ResourceInfo& info) { material->SetMainTexture(info.Require<Texture>(material)); });
}

void LoadAttachment(UIBaseWindow& window, int modelId, std::shared_ptr<Material> material, Handle<Node> wearer) {
    const ModelConfigItem* row = FindModel(modelId);
    if (!row) return;
    LoadPainted(window, *row, std::move(material), [wearer](Node& attachment, const ModelConfigItem&) {
        // The wearer is held by a handle because it may be destroyed while the attachment loads.
        // An attachment that finds no wearer, or cannot be put on its head, is destroyed; it would
        // otherwise stay loose under the window's node.
        if (!wearer || !BasePlayerRenderObject::PutOnHead(*wearer, attachment)) attachment.Destroy();
    });
}

}  // namespace

void LoadWeaponPreview(UIBaseWindow& window, int weaponId, OnPreviewLoaded callback) {
    const WeaponConfigItem* weapon = Global::ConfigManager()->WeaponConfig().GetItem(weaponId);
    if (!weapon) return;
    LoadModel(window, weapon->modelId, Global::MapObjectManager()->CreateWeaponEntityMaterial(), std::move(callback));
}

void LoadSkinPreview(UIBaseWindow& window, int skinId, OnPreviewLoaded callback) {
    const PlayerConfigItem* skin = Global::ConfigManager()->PlayerConfig().GetItem(skinId);
    if (!skin) return;
    const std::shared_ptr<Material> material = Global::MapObjectManager()->CreatePlayerEntityMaterial();
    LoadModel(window, skin->modelId, material, [&window, skin, material, callback](Node& model, const auto& row) {
        // The caller gets the model first, and only then are the attachments requested. They use
        // the skin's material, so a main texture that arrives later reaches them too.
        callback(model, row);
        for (int modelId : skin->attachmentID) LoadAttachment(window, modelId, material, &model);
    });
}

void PutOnShow(framework::UI3DEffect* view, Node& model, const Vec3& position) {
    if (!view) return model.Destroy();
    view->SetRenderObject(&model, position);
    view->SetLayer(DefineLayer::UIModelEffect_Light);
    view->GetNode().SetLayer(DefineLayer::UI);
}

}  // namespace game
