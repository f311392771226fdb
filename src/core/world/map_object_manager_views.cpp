/*
 * Lends views to entities and takes them back. LoadRenderObject serves a request from the pool for
 * its path and class, or loads the asset and lets MakeView build a view; both ways end in Lend,
 * which lists the view for UpdateViews. RecycleRenderObject undoes this and fills the pool, so it
 * must be given the path that the view was requested with. The materials at the end are separate
 * from this cycle, and some are shared through a cache.
 */
#include <algorithm>

#include "config/constants/define_layer.h"
#include "config/constants/define_render_queue.h"
#include "config/constants/define_shader_name.h"
#include "core/view/entity_render_object.h"
#include "core/world/map_object_manager.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "framework/resource/resource_manager.h"

namespace game {

using namespace engine;
using namespace framework::resource;

namespace {

constexpr float TOON_DIFFUSE_LIGHT = 0.41f;

// Indexed by the enum's value, so the names must keep the order of EGameState.
std::string_view NameOf(EGameState state) {
    constexpr std::string_view NAMES[] = {"Normal", "ForgeOrMerge", "DuckMaster", "Battle", "Max"};
    return NAMES[static_cast<int>(state)];
}

// An egg lands on the weapon layer, like every kind other than characters and items.
int LayerOf(ViewKind kind) {
    if (kind == ViewKind::Character) return DefineLayer::Player;
    return kind == ViewKind::Item ? DefineLayer::Item : DefineLayer::Weapon;
}

std::shared_ptr<Material> MakeMaterial(std::string_view shaderName, int queue) {
    std::shared_ptr<Shader> shader = ResourceManager::Instance()->GetShader(shaderName);
    if (!shader) return nullptr;
    auto material = std::make_shared<Material>(std::move(shader));
    material->SetRenderQueue(queue);
    return material;
}

std::shared_ptr<Material> MakeToonMaterial(std::string_view shaderName) {
    auto material = MakeMaterial(shaderName, DefineRenderQueue::ITEM_START);
    if (!material) return nullptr;
    material->SetColor("_Maincolor01", WHITE);
    material->SetFloat("_Diffuse_Light", TOON_DIFFUSE_LIGHT);
    material->SetFloat("_Metallic", 0);
    material->SetFloat("_Gloss", 0);
    return material;
}

}  // namespace

void MapObjectManager::LoadRenderObject(const ViewClass& viewClass, const std::string& path, OnViewLent callback,
                                        Action onFailed) {
    const auto fail = [=, this] {
        LogNoView(viewClass, path);
        if (onFailed) onFailed();
    };
    auto& pool = _cacheObjects[{path, *viewClass.type}];
    // Pooled views are destroyed along with the root that they rest under.
    std::erase(pool, nullptr);
    if (!pool.empty()) {
        Node* parent = RestingRoot(viewClass.kind);
        // Checked before the view is taken out, so a request that fails here leaves it in the
        // pool.
        if (!parent) return fail();
        EntityRenderObject& view = *pool.front();
        pool.pop_front();
        return Lend(view, *parent, callback);
    }

    const auto onLoaded = [=, this](ResourceInfo& info) {
        EntityRenderObject* view = MakeView(viewClass, info);
        if (!view) return fail();
        // The roots are those of the state at this moment, not at the request: a view whose load
        // ends after a change of place appears in the new place. MakeView has just checked that
        // both roots exist.
        Lend(*view, viewClass.kind == ViewKind::Item ? *SceneRoot() : *DynamicRoot(), callback);
    };
    const auto onError = [=](const std::string&, int) {
        LogError("load resource failed {}", path);
        fail();
    };
    ResourceManager::Instance()->LoadAsync(path, BindLoad(this, onLoaded), Bind(this, onError));
}

Node* MapObjectManager::RestingRoot(ViewKind kind) const {
    return kind == ViewKind::Character || kind == ViewKind::Egg ? DynamicRoot() : SceneRoot();
}

// Without an instance the resource is released here; once there is one, a failure destroys the
// instance instead. A missing root is caught before anything is instantiated, and LogNoView then
// names it.
EntityRenderObject* MapObjectManager::MakeView(const ViewClass& viewClass, ResourceInfo& info) {
    const bool hasRoots = SceneRoot() && DynamicRoot();
    Node* instance = hasRoots ? info.Instantiate() : nullptr;
    if (!instance) {
        if (hasRoots) LogError("Instantiate render object failed");
        info.Release();
        return nullptr;
    }

    Node* node = viewClass.kind == ViewKind::Character ? WrapCharacter(*instance) : instance;
    if (!node || viewClass.kind == ViewKind::Other) {
        instance->Destroy();
        return nullptr;
    }
    // Comes after the wrapping, so that the wrapper and the character inside both get the layer.
    node->SetLayerRecursively(LayerOf(viewClass.kind));
    return &viewClass.getOrAdd(*node);
}

Node* MapObjectManager::WrapCharacter(Node& character) const {
    // The template comes from the load that Initialize starts, so a character that arrives before
    // it gets no view and its request fails.
    if (!_playerRootInfo) {
        LogError("player root info is null");
        return nullptr;
    }
    Node* wrapper = _playerRootInfo->InstantiateNotRelease();
    if (!wrapper) {
        LogError("Instantiate render parent failed");
        _playerRootInfo->DebugInfo();
        return nullptr;
    }
    character.SetParent(wrapper, Keep::Local);
    // The view sits on the wrapper, so the model must stand at the wrapper's origin to be where
    // the view is.
    character.ResetLocalPose();
    return wrapper;
}

void MapObjectManager::Lend(EntityRenderObject& view, Node& parent, const OnViewLent& callback) {
    view.GetNode().SetActive(true);
    view.SetParent(&parent);
    _allUsedObjects.push_back(&view);
    // Comes last, when the view is active, in place and listed. A callback that gives the view
    // back at once therefore still finds its entry to clear.
    if (callback) callback(view);
}

void MapObjectManager::LogNoView(const ViewClass& viewClass, const std::string& path) const {
    LogError("object is  null {} {}", path, viewClass.Name());
    if (!SceneRoot()) LogError("scene root is null {}", NameOf(_curGameState));
    if (!DynamicRoot()) LogError("dynamic root is null {}", NameOf(_curGameState));
}

void MapObjectManager::RecycleRenderObject(const std::string& path, EntityRenderObject* view) {
    if (!view) return;
    view->SetOwner(nullptr);
    view->GetNode().SetActive(false);
    // Overwritten rather than erased, because a view may be given back from within UpdateViews,
    // where erasing would shift the next one under the current index and skip it.
    std::ranges::replace(_allUsedObjects, view, nullptr, &Handle<EntityRenderObject>::Get);
    // With no root to rest under, nothing would ever destroy it.
    if (!SceneRoot()) return view->GetNode().Destroy();
    // All kinds rest here, even those that move while lent, so the pooled views outlive a
    // ClearSystem, which replaces only the dynamic root.
    view->SetParent(SceneRoot());
    // Filed under the object's actual class, not the base class of the pointer, to match the type
    // that a request asks for.
    _cacheObjects[{path, typeid(*view)}].push_back(view);
}

EntityRenderObject& MapObjectManager::AddRenderObject(const ViewClass& viewClass, Node& node, int layer) {
    if (viewClass.kind == ViewKind::Item) node.SetLayerRecursively(layer);
    EntityRenderObject& view = viewClass.getOrAdd(node);
    view.SetParent(RestingRoot(viewClass.kind));
    return view;
}

void MapObjectManager::ForgetPooledUnder(const Node* root) {
    for (auto& [key, pool] : _cacheObjects) {
        // Looking at the direct parent is enough, since RecycleRenderObject puts each pooled view
        // right under a scene root.
        std::erase_if(pool,
                      [root](const EntityRenderObject* view) { return view && view->GetNode().Parent() == root; });
    }
}

void MapObjectManager::UpdateViews() {
    // Goes by index and reads the size anew each time, because OnUpdate may lend more views and
    // make the vector reallocate. Views added that way are stepped in this same pass.
    for (size_t i = 0; i < _allUsedObjects.size(); ++i) {
        if (EntityRenderObject* view = _allUsedObjects[i]) view->OnUpdate();
    }
}

std::shared_ptr<Material> MapObjectManager::CreatePlayerEntityMaterial() const {
    return MakeToonMaterial(DefineShaderName::PLAYER_ENTITY_TOON);
}

std::shared_ptr<Material> MapObjectManager::CreateWeaponEntityMaterial() const {
    return MakeToonMaterial(DefineShaderName::WEAPON_ENTITY_TOON);
}

std::shared_ptr<Material> MapObjectManager::CreateItemMaterial(int itemId, const std::shared_ptr<Material>& baseMat) {
    // A reference into the map, so the assignment below fills the cache. With a null `baseMat` the
    // entry stays empty, and a later call can still fill it.
    std::shared_ptr<Material>& material = _itemMaterials[itemId];
    if (!material && baseMat) {
        // Copied so that the new render queue doesn't change the asset's own material.
        material = std::make_shared<Material>(*baseMat);
        material->SetRenderQueue(DefineRenderQueue::ITEM_START);
    }
    return material;
}

std::shared_ptr<Material> MapObjectManager::CreateAttackNoticeMaterial() {
    // A missing shader leaves this null, so the next call tries again.
    if (!_noticeMaterial) {
        _noticeMaterial = MakeMaterial(DefineShaderName::ATTACK_NOTICE_COLOR_ALPHA, DefineRenderQueue::ATTACK_NOTICE);
    }
    return _noticeMaterial;
}

// The edge strip's material is left alone, since the strip is made once in Initialize and serves
// each arena in turn.
void MapObjectManager::DestroyAllMaterials() {
    _itemMaterials.clear();
    _noticeMaterial = nullptr;
}

}  // namespace game
