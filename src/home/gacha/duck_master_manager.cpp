/*
 * Opens and closes the gacha's booth and drives its presenter from Update. The presenter doubles
 * as the sign that a visit is on: DuckSystemEntity makes her on entering and drops her on leaving,
 * and without her StartLottery and Update do nothing. StartLottery merely sets her next state; the
 * acting is left to the state machine.
 */
#include "home/gacha/duck_master_manager.h"

#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "config/known_row.h"
#include "core/global.h"
#include "core/world/map_object_manager.h"
#include "home/gacha/duck_state_machine.h"

namespace game {

DuckMasterManager::DuckMasterManager()
    : _duckSystemEntity(std::make_shared<DuckSystemEntity>()),
      _duckStateMachine(std::make_unique<DuckStateMachine>()) {}

DuckMasterManager::~DuckMasterManager() = default;

void DuckMasterManager::Initialize() {
    // Max comes after Fixed, so its value, 5, is the number of states, None included.
    _duckStateMachine->InitStates(static_cast<int>(EDuckState::Max));
    _isInitialized = true;
}

void DuckMasterManager::EnterDuckScene(OnDuckStateChange onDuckStateChange) {
    Global::PlayBGMusic(DefineAudioName::MAIN_MUSIC);
    Global::ChangeCameraState(ECameraState::Duck);
    const SceneConfigItem* booth = Global::ConfigManager()->SceneConfig().GetItem(KnownRow::GACHA_SCENE);
    Global::MapObjectManager()->EnterDuckMasterScene(booth);
    _duckSystemEntity->OnEnter(booth, std::move(onDuckStateChange));
    Global::SetCameraFactor(0);
}

void DuckMasterManager::StartLottery() {
    if (PlayerEntity* presenter = Presenter()) presenter->SetNextState(EDuckState::Lottery);
}

// The player's own entity may be absent; then no state, animation or camera factor is restored.
void DuckMasterManager::ExitDuckScene() {
    Global::MapObjectManager()->ExitDuckMasterScene();
    Global::MatchManager()->ClearMatchEntities();
    _duckSystemEntity->OnExit();
    if (PlayerEntity* self = PlayerEntity::Self()) {
        self->SetForceState(EPlayerState::Show);
        self->ForcePlayAnim(DefineAnimName::Show);
        Global::SetCameraFactor(self->runtime.modifyFactor);
    }
}

PlayerEntity* DuckMasterManager::Presenter() const {
    return _duckSystemEntity->duckEntity.get();
}

void DuckMasterManager::Update() {
    if (PlayerEntity* presenter = Presenter()) _duckStateMachine->Update(*_duckSystemEntity, *presenter);
}

}  // namespace game
