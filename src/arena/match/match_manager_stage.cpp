/*
 * Opens, steps and closes the stage, and passes the requests of the merge board and the forge on
 * to it. Whether `_systemEntity` is set is what tells open from closed: InitSystemInfo sets it,
 * ExitSystem takes it away, and the forwarding methods test it before they pass anything on.
 * Opening and closing also park the player's character of the arena and bring it back. Once per
 * tick UpdateStage runs the weapon and figure state machines over the stage, between the stage's
 * own two update steps.
 */
#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_anim_name.h"
#include "core/global.h"
#include "core/world/map_object_manager.h"
#include "forge_merge/stage/stage_state_machines.h"

namespace game {

using namespace engine;
using namespace framework;

// A stage that is already open is kept as it is, with an error in the log, so ExitSystem has to
// come before another scene can be opened.
void MatchManager::InitSystemInfo(int sceneId, int posCount, float stageScale) {
    if (_systemEntity) return CLogger::Log(ELoggerLevel::Error, "The system is inited");
    const SceneConfigItem* sceneConfig = Global::ConfigManager()->SceneConfig().GetItem(sceneId);
    Global::MapObjectManager()->InitSystemScene(sceneConfig);
    _systemEntity = std::make_shared<SystemEntity>();
    _systemEntity->InitSystem(sceneConfig, posCount, stageScale);
    // The character stays in Nothing while the stage is open. ExitSystem is the counterpart that
    // puts it back to Show, so a change to one needs the same care in the other.
    if (PlayerEntity* self = PlayerEntity::Self()) {
        self->SetNextAnimState({});
        self->SetNextState(EPlayerState::Nothing);
    }
}

void MatchManager::ExitSystem() {
    if (!_systemEntity) return;
    // The member is null before the stage's own ExitSystem runs, so a call back into this manager
    // finds the stage closed and a nested ExitSystem returns at once. The pointer handed out by
    // the exchange keeps the entity alive until that call is done.
    std::exchange(_systemEntity, nullptr)->ExitSystem();
    Global::MapObjectManager()->ExitSystemScene();
    ClearMatchEntities();
    if (PlayerEntity* self = PlayerEntity::Self()) {
        self->SetNextAnimState(DefineAnimName::Show);
        self->SetNextState(EPlayerState::Show);
        Global::SetCameraFactor(self->runtime.modifyFactor);
    }
}

// The stage remains open afterwards: `_systemEntity` is still set, and InitSystemInfo would still
// refuse a new one.
void MatchManager::ClearSystem() {
    if (_systemEntity) _systemEntity->ClearSystem();
    Global::MapObjectManager()->ClearSystem();
}

// Works on the arena and not on the stage, so it has an effect while the stage is closed too.
void MatchManager::ClearMatchEntities() {
    if (_matchEntity) _matchEntity->OnExitSystem();
}

void MatchManager::UpdateStage() {
    // Held, since a window that hears from the stage may close it.
    const std::shared_ptr<SystemEntity> stage = _systemEntity;
    // The steps below share this one copy. If the stage is closed during PreUpdate, the two
    // machines and LateUpdate still finish on the old one, and the next tick stops here.
    if (!stage) return;
    stage->PreUpdate();
    _weaponStateMachine->Update(*stage);
    _playerShowStateMachine->Update(*stage);
    stage->LateUpdate();
}

void MatchManager::SetStageScale(float scale) {
    if (_systemEntity) _systemEntity->SetStageScale(scale);
}

void MatchManager::SetEmptyPosCount(int posCount) {
    if (_systemEntity) _systemEntity->SetEmptyPosCount(posCount);
}

// The level goes to the map objects and not to the stage entity, which serves here only as the
// test for an open stage.
void MatchManager::SetLevel(std::string level) {
    if (_systemEntity) Global::MapObjectManager()->SetLevel(std::move(level));
}

PlayerEntity* MatchManager::GetSystemEntity(uint64_t playerId) const {
    return _systemEntity ? _systemEntity->GetPlayer(playerId) : nullptr;
}

void MatchManager::SetPlayerAnimationSpeed(float animSpeed, float moveSpeed) {
    if (_systemEntity) _systemEntity->SetPlayerAnimationSpeed(animSpeed, moveSpeed);
}

void MatchManager::RemovePlayer(uint64_t playerId) {
    if (_systemEntity) _systemEntity->RemovePlayer(playerId);
}

EggEntity* MatchManager::AddEgg(int eggId) {
    return _systemEntity ? _systemEntity->AddEgg(eggId) : nullptr;
}

void MatchManager::RemoveEgg() {
    if (_systemEntity) _systemEntity->RemoveEgg();
}

// With the stage closed the callback is dropped without being run, here and in the other
// forwarders that take one, so a caller must not count on hearing back.
void MatchManager::AddMergePlayer(const std::vector<int>& playerIds, float animSpeed, float moveSpeed,
                                  OnPlayerStandBy onLoadComplete) {
    if (_systemEntity) _systemEntity->AddMergePlayer(playerIds, animSpeed, moveSpeed, std::move(onLoadComplete));
}

void MatchManager::MergePlayer(uint64_t playerId1, uint64_t playerId2, OnPairMerged onMergeComplete) {
    if (_systemEntity) _systemEntity->MergePlayer(playerId1, playerId2, std::move(onMergeComplete));
}

void MatchManager::CreateMergedPlayer(int playerId, float animSpeed, float moveSpeed,
                                      OnPlayerStandBy onMergeFlyComplete) {
    if (_systemEntity) _systemEntity->CreateMergedPlayer(playerId, animSpeed, moveSpeed, std::move(onMergeFlyComplete));
}

// Goes by the kind of character, whereas RemovePlayer takes the id of a single entity.
void MatchManager::RemovePlayersOfKind(int playerId) {
    if (_systemEntity) _systemEntity->RemovePlayersOfKind(playerId);
}

void MatchManager::LoadForgeWeapon(int weaponId, float scale, Action onComplete) {
    if (_systemEntity) _systemEntity->LoadForgeWeapon(weaponId, scale, std::move(onComplete));
}

void MatchManager::SwitchForgeWeapon(int weaponId, float scale, Action onComplete) {
    if (_systemEntity) _systemEntity->SwitchForgeWeapon(weaponId, scale, std::move(onComplete));
}

void MatchManager::OnWeaponForgeComplete() {
    if (_systemEntity) _systemEntity->OnWeaponForgeComplete();
}

// False can mean a closed stage as well as the stage's own answer.
bool MatchManager::OnShowWeaponCollision() {
    return _systemEntity && _systemEntity->OnShowWeaponCollision();
}

void MatchManager::AddForgePlayer(int playerId, const std::vector<int>& weaponIds, float animSpeed, float moveSpeed,
                                  bool isTemp, EPlayerShowState completeState) {
    if (_systemEntity) _systemEntity->AddForgePlayer(playerId, weaponIds, animSpeed, moveSpeed, isTemp, completeState);
}

void MatchManager::RemoveTempPlayer(int count) {
    if (_systemEntity) _systemEntity->RemoveTempPlayer(count);
}

void MatchManager::ForgeEnterLazy(int count) {
    if (_systemEntity) _systemEntity->ForgeEnterLazy(count);
}

void MatchManager::ForgeExitLazy() {
    if (_systemEntity) _systemEntity->ForgeExitLazy();
}

}  // namespace game
