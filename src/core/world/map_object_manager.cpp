/*
 * Builds, switches and tears down the places of the world. The methods that enter or leave a place
 * set _curGameState, and CurrentRoots derives from it which pair of roots the views use. Roots are
 * made at once but models arrive later through LoadScene, so the callbacks for the arena and the
 * stage check that their root is still the current one. The stage and the duck scene only hide the
 * arena, and leaving them turns it on again.
 */
#include "core/world/map_object_manager.h"

#include "config/arena/scene_config.h"
#include "config/cast/model_config.h"
#include "config/constants/define_resource_path.h"
#include "core/map/map_info.h"
#include "core/view/entity_render_object.h"
#include "engine/ui/text/text_3d.h"
#include "framework/resource/resource_manager.h"
#include "framework/util.h"

namespace game {

using namespace engine;
using namespace framework::resource;
using framework::Util;

namespace {

// Empties the caller's handle before anything else, so that the doomed node can't be reached
// through it. An unset root is no error.
void DestroyAndForget(Handle<Node>& node) {
    Node* doomed = std::exchange(node, nullptr);
    if (!doomed) return;
    // Until the end of the tick it would collide with whatever takes its place.
    doomed->SetActive(false);
    doomed->Destroy();
}

void ApplyMapPose(const SceneConfigItem& sceneConfig, Node* instance) {
    sceneConfig.LoadMapInfo(Bind(instance, [instance](const MapInfo* map) {
        // Without map info the model keeps the scale and rotation it was instantiated with.
        if (!map) return;
        instance->SetLocalScale(map->mapScale);
        instance->SetLocalRotation(map->mapRotation);
    }));
}

}  // namespace

void MapObjectManager::Roots::SetActive(bool active) const {
    Util::SetActive(scene, active);
    Util::SetActive(dynamic, active);
}

void MapObjectManager::Roots::Destroy() {
    DestroyAndForget(scene);
    DestroyAndForget(dynamic);
}

void MapObjectManager::Initialize() {
    CreateMapScaleNotice();
    // The template's reference is kept for the life of the game.
    ResourceManager::Instance()->LoadAsync(DefineResourcePath::PLAYER_ROOT_PATH,
                                           BindLoad(this, [this](ResourceInfo& info) {
                                               _playerRootInfo = &info;
                                               _isInitialized = true;
                                           }));
}

void MapObjectManager::UnInitialize() {
    ClearMatchScene();
    ClearSystemScene();
    _isInitialized = false;
}

void MapObjectManager::Update() {
    std::erase(_allUsedObjects, nullptr);
    if (_curGameState != EGameState::Normal) return;
    UpdateViews();
    UpdateMapNoticeFade();
}

// Normal and Battle share the match roots, so a change between these two states alone doesn't
// change where views go.
const MapObjectManager::Roots& MapObjectManager::CurrentRoots() const {
    if (_curGameState == EGameState::ForgeOrMerge) return _systemRoots;
    return _curGameState == EGameState::DuckMaster ? _duckRoots : _matchRoots;
}

void MapObjectManager::LoadScene(const SceneConfigItem* sceneConfig, Node& parent, OnSceneLoaded callback) {
    if (!sceneConfig || !sceneConfig->Model()) return;
    const auto onLoaded = [sceneConfig, &parent, callback](ResourceInfo& info) {
        Node* instance = info.Instantiate({}, &parent);
        // With no instance the loaded resource is released by hand. The callback still runs, with
        // a null node, which OnMatchSceneLoaded and OnSystemSceneLoaded turn away.
        instance ? instance->SetLocalPosition(Vec3()) : info.Release();
        if (callback) callback(*sceneConfig, instance);
    };
    ResourceManager::Instance()->LoadAsync(sceneConfig->Model()->ResourcePath(), BindLoad(&parent, onLoaded));
}

void MapObjectManager::ResetMatchRoots() {
    ClearMatchScene();
    _matchRoots.dynamic = &Node::Create("MatchDynamicRoot");
    _matchRoots.scene = &Node::Create("MatchRoot");
}

void MapObjectManager::InitMatchScene(const SceneConfigItem* sceneConfig) {
    _curGameState = EGameState::Normal;
    ResetMatchRoots();
    LoadScene(sceneConfig, *_matchRoots.scene, Bind(this, &MapObjectManager::OnMatchSceneLoaded));
}

void MapObjectManager::OnMatchSceneLoaded(const SceneConfigItem& sceneConfig, Node* instance) {
    // An arena that was replaced in this very tick still loads under its doomed root.
    if (!instance || instance->Parent() != _matchRoots.scene) return;
    ApplyMapPose(sceneConfig, instance);
    PrepareGround(*instance);
}

void MapObjectManager::ClearMatchScene() {
    HideMapScaleNotice();
    StopFadeMapNotice();
    _matchRoots.Destroy();
    DestroyAllMaterials();
    _cacheObjects.clear();
    _allUsedObjects.clear();
    // Stops SplitGround from cutting the doomed ground. The next PrepareGround sets it again.
    _ground = nullptr;
}

void MapObjectManager::InitBattleScene(const SceneConfigItem*) {
    _curGameState = EGameState::Battle;
    ResetMatchRoots();
}

void MapObjectManager::ExitBattleScene() {
    _curGameState = EGameState::Normal;
    ClearMatchScene();
}

void MapObjectManager::EnterDuckMasterScene(const SceneConfigItem* sceneConfig) {
    // The arena's lent views stay in _allUsedObjects while it is hidden. They stand still because
    // Update steps views in the Normal state only.
    _matchRoots.SetActive(false);
    _curGameState = EGameState::DuckMaster;
    _duckRoots.Destroy();
    _duckRoots = {&Node::Create("DuckSceneRoot"), &Node::Create("DuckDynamicRoot")};
    LoadScene(sceneConfig, *_duckRoots.scene, ApplyMapPose);
}

void MapObjectManager::ExitDuckMasterScene() {
    _matchRoots.SetActive(true);
    _curGameState = EGameState::Normal;
    // Has to come before Destroy, which empties the handle that names the root. Views pooled under
    // the arena are kept.
    ForgetPooledUnder(_duckRoots.scene);
    _duckRoots.Destroy();
}

// When called again without ExitSystemScene it reuses the stage, loaded or still loading, and only
// the root of its views is new.
void MapObjectManager::InitSystemScene(const SceneConfigItem* sceneConfig) {
    _curGameState = EGameState::ForgeOrMerge;
    ClearSystem();
    _matchRoots.SetActive(false);
    if (_systemRoots.scene) return _systemRoots.scene->SetActive(true);
    _systemRoots.scene = &Node::Create("SystemRoot");
    LoadScene(sceneConfig, *_systemRoots.scene, Bind(this, &MapObjectManager::OnSystemSceneLoaded));
}

void MapObjectManager::OnSystemSceneLoaded(const SceneConfigItem& sceneConfig, Node* instance) {
    if (!instance || instance->Parent() != _systemRoots.scene) return;
    ApplyMapPose(sceneConfig, instance);
    _forgeCircle = Util::FindChild(instance, "circle");
    _innerCircle = Util::FindChild(_forgeCircle, "circle2");
    _outCircle = Util::FindChild(_forgeCircle, "circle1");
    _levelMesh = Util::FindChild<Text3D>(instance, "level");
    // On the first entry ClearSystem made this root before the circle existed, so it is hung under
    // the circle only now.
    if (_systemRoots.dynamic) _systemRoots.dynamic->SetParent(_forgeCircle);
    SetStateScale(_outStageScale, _innerStageScale);
    SetLevel(_level);
}

void MapObjectManager::ClearSystem() {
    DestroyAndForget(_systemRoots.dynamic);
    _systemRoots.dynamic = &Node::Create("SystemDynamicRoot");
    _systemRoots.dynamic->SetParent(_forgeCircle);
}

void MapObjectManager::ExitSystemScene() {
    // Idle views of the stage rest under its scene root and must not be lent once that is doomed.
    _cacheObjects.clear();
    ClearSystemScene();
    _curGameState = EGameState::Normal;
    _matchRoots.SetActive(true);
}

void MapObjectManager::ClearSystemScene() {
    _systemRoots.Destroy();
    // A stage set up again in this very tick would otherwise hang its new dynamic root under the
    // doomed circle and lose it along with the circle.
    _forgeCircle = nullptr;
}

void MapObjectManager::SetStateScale(float outScale, float innerScale) {
    _outStageScale = outScale;
    _innerStageScale = innerScale;
    // The rings are modelled upright and turned down, so z is their thickness.
    if (_innerCircle) _innerCircle->SetLocalScale({innerScale, innerScale, 1});
    if (_outCircle) _outCircle->SetLocalScale({outScale, outScale, 1});
}

void MapObjectManager::SetLevel(std::string level) {
    _level = std::move(level);
    if (_levelMesh) _levelMesh->SetText(_level);
}

// The angle is absolute, not a step. The views turn too, since their dynamic root is a child of
// the circle.
void MapObjectManager::RotateForgeCircle(float angle) {
    if (_forgeCircle) _forgeCircle->SetLocalEulerAngles({0, angle, 0});
}

}  // namespace game
