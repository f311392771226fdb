#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/view/view_class.h"
#include "framework/manager.h"

namespace engine {
class Material;
class Text3D;
}  // namespace engine

namespace framework {
class ProceduralQuadMesh;
namespace resource {
class ResourceInfo;
}
}  // namespace framework

namespace game {

struct MapRect;
struct SceneConfigItem;

// Which place is on show. Normal is the arena, which also stands behind the home screen.
enum class EGameState { Normal, ForgeOrMerge, DuckMaster, Battle, Max };

// Owns the world outside the windows. Each place has a scene root, for its model and for idle views, and a dynamic
// root for the views that move. It lends views to entities from pools, makes their materials, and shows the arena's
// edge closing in.
class MapObjectManager : public engine::Component, public framework::IManager {
public:
    using OnViewLent = std::function<void(EntityRenderObject&)>;
    using OnSceneLoaded = std::function<void(const SceneConfigItem&, engine::Node*)>;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override;
    void OnAppFocus(bool, float) override {}

    // Places

    EGameState GameState() const { return _curGameState; }
    // Of the present state. Null before its place is set up.
    engine::Node* SceneRoot() const { return CurrentRoots().scene; }
    engine::Node* DynamicRoot() const { return CurrentRoots().dynamic; }

    // Puts the row's model under `parent`. A failed load, or a parent that has gone by then, never calls back.
    void LoadScene(const SceneConfigItem* sceneConfig, engine::Node& parent, OnSceneLoaded callback);

    void InitMatchScene(const SceneConfigItem* sceneConfig);
    // Destroys the arena with every view in it, and empties the pools.
    void ClearMatchScene();
    // The chapter's own scene is its model, so none is loaded.
    void InitBattleScene(const SceneConfigItem* sceneConfig);
    void ExitBattleScene();
    void EnterDuckMasterScene(const SceneConfigItem* sceneConfig);
    void ExitDuckMasterScene();

    // The stage of the forge and the merge board. Its views ride on the circle.

    void InitSystemScene(const SceneConfigItem* sceneConfig);
    // Destroys the stage's views and keeps the stage.
    void ClearSystem();
    void ExitSystemScene();
    void ClearSystemScene();
    // These two are remembered for a stage that is still loading.
    void SetStateScale(float outScale, float innerScale);
    void SetLevel(std::string level);
    void RotateForgeCircle(float angle);

    // Views

    // Calls back with a view of the asset, inside this call if one is pooled or the asset is loaded. A request that
    // fails is logged and calls `onFailed` instead.
    void LoadRenderObject(const ViewClass& viewClass, const std::string& path, OnViewLent callback,
                          engine::Action onFailed = {});

    template <class View>
    void LoadRenderObject(const std::string& path, OnViewLent callback) {
        LoadRenderObject(ViewClass::Of<View>(), path, std::move(callback));
    }

    void RecycleRenderObject(const std::string& path, EntityRenderObject* view);

    // Makes a view of a node that exists already, such as a piece of a cut item. It is not stepped. Only an item is
    // moved to `layer`.
    template <class View>
    View* AddRenderObject(engine::Node* node, int layer) {
        return node ? &static_cast<View&>(AddRenderObject(ViewClass::Of<View>(), *node, layer)) : nullptr;
    }

    // Materials. Null when the shader is missing.

    // A new one each time.
    std::shared_ptr<engine::Material> CreatePlayerEntityMaterial() const;
    std::shared_ptr<engine::Material> CreateWeaponEntityMaterial() const;
    // One for each item id: a copy of the first `baseMat` given for it.
    std::shared_ptr<engine::Material> CreateItemMaterial(int itemId, const std::shared_ptr<engine::Material>& baseMat);
    // One for everybody.
    std::shared_ptr<engine::Material> CreateAttackNoticeMaterial();
    std::shared_ptr<engine::Material> CreateMapScaleMaterial();
    // Forgets the items' materials and the attack notice's. Each is freed with its last user.
    void DestroyAllMaterials();

    // The closing edge. `index` is an edge of MapRect.

    // Lays a strip one unit wide along the edge.
    void ShowMapScaleNotice(int index, const MapRect& rect);
    // Moves the strip's inner side to `delta` inside the edge.
    void UpdateMapScaleNoticePos(int index, float delta);
    void HideMapScaleNotice();
    // The strip blinks while this is set.
    bool IsMapNoticeFading() const { return _isMapNoticeFading; }
    void StartFadeMapNotice() { _isMapNoticeFading = true; }
    void StopFadeMapNotice();
    // Cuts the ground at `length` along `normal`. What lies beyond falls away.
    void SplitGround(const engine::Vec3& normal, float length);

private:
    struct Roots {
        engine::Handle<engine::Node> scene;
        engine::Handle<engine::Node> dynamic;

        void SetActive(bool active) const;
        void Destroy();
    };

    struct GroundCut {
        engine::Vec3 normal;
        float length = 0;
    };

    // A view is only ever lent again as the class that it is.
    using PoolKey = std::pair<std::string, std::type_index>;

    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    const Roots& CurrentRoots() const;
    void ResetMatchRoots();
    void OnMatchSceneLoaded(const SceneConfigItem& sceneConfig, engine::Node* instance);
    void OnSystemSceneLoaded(const SceneConfigItem& sceneConfig, engine::Node* instance);

    EntityRenderObject& AddRenderObject(const ViewClass& viewClass, engine::Node& node, int layer);
    engine::Node* RestingRoot(ViewKind kind) const;
    EntityRenderObject* MakeView(const ViewClass& viewClass, framework::resource::ResourceInfo& info);
    engine::Node* WrapCharacter(engine::Node& character) const;
    void Lend(EntityRenderObject& view, engine::Node& parent, const OnViewLent& callback);
    void LogNoView(const ViewClass& viewClass, const std::string& path) const;
    // For a root that is about to go: its views would still look alive for the rest of the tick.
    void ForgetPooledUnder(const engine::Node* root);
    void UpdateViews();

    void CreateMapScaleNotice();
    void UpdateMapNoticeFade();
    void PrepareGround(engine::Node& arena);
    void RebuildGround();
    // Gives the piece beyond the cut, or null for a miss.
    engine::Node* CutGround(const GroundCut& cut);

    bool _isInitialized = false;
    EGameState _curGameState = EGameState::Normal;
    Roots _matchRoots;
    Roots _systemRoots;
    Roots _duckRoots;

    engine::Handle<engine::Node> _forgeCircle;
    engine::Handle<engine::Node> _outCircle;
    engine::Handle<engine::Node> _innerCircle;
    engine::Handle<engine::Text3D> _levelMesh;
    float _innerStageScale = 1;
    float _outStageScale = 1;
    std::string _level;

    std::map<PoolKey, std::deque<engine::Handle<EntityRenderObject>>> _cacheObjects;
    // In the order they were lent. One that is given back leaves a null entry until the next tick.
    std::vector<engine::Handle<EntityRenderObject>> _allUsedObjects;
    engine::Handle<framework::resource::ResourceInfo> _playerRootInfo;
    std::map<int, std::shared_ptr<engine::Material>> _itemMaterials;
    std::shared_ptr<engine::Material> _noticeMaterial;

    engine::Handle<framework::ProceduralQuadMesh> _mapScaleNotice;
    std::shared_ptr<engine::Material> _mapScaleNoticeMat;
    engine::Color _mapScaleColor;
    std::array<engine::Vec3, 4> _scaleNoticeVertexes;
    bool _isMapNoticeFading = false;
    // In radians.
    float _mapNoticeFadeEslapseAngle = 0;
    // What is left of the ground, a hidden copy of it as it was, and the last cut on each side.
    engine::Handle<engine::Node> _ground;
    engine::Handle<engine::Node> _wholeGround;
    std::vector<GroundCut> _groundCuts;
};

}  // namespace game
