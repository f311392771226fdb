/*
 * Owns the current chapter battle and takes it through loading, its updates and the way home.
 * Entering loads the chapter scene, after which one routine waits for the map to charge stamina
 * and another to lift the loading window. While a battle exists, each update runs three state
 * machines over the shared battle entity. Leaving clears that entity before the home scene is
 * loaded, and commands such as attack or retreat do nothing without one.
 */
#include "battle/battle_manager.h"

#include "battle/character/attribute_system.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "battle/flow/battle_state_machine.h"
#include "battle/states/battle_ducker_state_machine.h"
#include "config/chapter/chapter_config.h"
#include "config/config_manager.h"
#include "config/constants/define_analysis_event_id.h"
#include "config/constants/define_resource_path.h"
#include "core/game_text.h"
#include "core/global.h"
#include "core/windows/ui_loading.h"
#include "core/windows/windows.h"
#include "core/world/map_object_manager.h"
#include "data/manager/game_data_manager.h"
#include "engine/render/light.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "framework/resource/resource_manager.h"
#include "framework/resource/scene_manager.h"
#include "platform/sdk_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using super_calculator::BigNumber;

namespace {

// The first and the last of the loading tips.
constexpr std::pair TIP_TEXTS = {180083, 180109};
constexpr GameText TEAM_ASSEMBLED = {180111, "{0}/{1}名队员集结完毕"};

// With a team of 5, a progress of 0.5 gives 2.5 and so shows 2 members, and the full count appears
// only at 1 or above. The bar itself is given the progress unclamped.
void ShowAssembly(float progress, int teamCount) {
    // The last step of a load overshoots.
    const int assembled = TruncateToInt(static_cast<float>(teamCount) * Clamp01(progress));
    Windows::Refresh(DefineUIName::UI_LOADING,
                     UIParam::Require("progress", progress, "enterTips", TEAM_ASSEMBLED.Format(assembled, teamCount)));
}

void ShowProgress(float progress) {
    Windows::Refresh(DefineUIName::UI_LOADING, UIParam::Require("progress", progress));
}

}  // namespace

BattleManager::BattleManager()
    : _playerStateMachine(std::make_unique<BattlePlayerStateMachine>()),
      _duckerStateMachine(std::make_unique<BattleDuckerStateMachine>()),
      _battleStateMachine(std::make_unique<BattleStateMachine>()) {}

BattleManager::~BattleManager() = default;

void BattleManager::Initialize() {
    _isInitialized = true;
    _playerStateMachine->InitStates(static_cast<int>(EBattlePlayerState::Max));
    _battleStateMachine->InitStates(static_cast<int>(EBattleState::Max));
    _duckerStateMachine->InitStates(static_cast<int>(EBattleDuckerState::Max));
}

void BattleManager::Update() {
    // A window that a step opens may end the battle.
    const std::shared_ptr<BattleEntity> battle = _battleEntity;
    // The local copy also keeps the entity alive to the end of this update if ClearBattleEntity
    // drops the member in the middle of it.
    if (!battle) return;
    _battleStateMachine->Update(*battle, *battle);
    battle->PreUpdate();
    _playerStateMachine->Update(*battle, battle->totalPlayerEntities);
    _duckerStateMachine->Update(*battle, battle->duckEntities);
    battle->PostUpdate();
}

void BattleManager::EnterBattle(int chapterId, std::optional<std::vector<BattlePlayerData>> playerDatas) {
    const ChapterConfigItem* chapter = Global::ConfigManager()->ChapterConfig().GetItem(chapterId);
    // An unknown chapter leaves everything as it was: no event is sent, no window closed and no
    // battle made.
    if (!chapter) return;
    Global::SDKManager()->SendEvent(DefineAnalysisEventId::PLAYER_RPG_BATTLE_CHAPTER_ENTER, chapterId);
    // Made before the load begins, so Update already steps it while the scene is loading, and
    // OnChapterSceneLoaded can tell by it whether the battle has been left since.
    _battleEntity = std::make_shared<BattleEntity>();
    Global::SetLightShadow(LightShadows::Soft);
    Global::ChangeCameraState(ECameraState::Battle);

    // The + 1 takes in the last tip, as the range leaves out its upper end.
    const GameText tip{Random::Range(TIP_TEXTS.first, TIP_TEXTS.second + 1)};
    const int teamCount = playerDatas ? static_cast<int>(playerDatas->size()) : 0;
    Windows::CloseAllButNotices();
    // With the count of the team from the start, where the first load step would write it a few ticks later.
    Windows::Show(DefineUIName::UI_LOADING, UIParam::Require("type", UILoading::TYPE_ENTER, "tips", tip.Get(),
                                                             "enterTips", TEAM_ASSEMBLED.Format(0, teamCount)));
    Use<Preferences>().SetInt(resource::ResourceManager::MATCH_RUN_KEY, 1);

    // The first lambda holds its own copy of playerDatas, since the argument is gone by the time
    // the scene has loaded. Of the chapter it holds only a pointer, so the chapter's config entry
    // must stay in place until then.
    Global::SceneManager()->LoadScene(
        chapter->scenePath, Bind(this, [=, this] { OnChapterSceneLoaded(*chapter, playerDatas); }),
        [teamCount](float progress) { ShowAssembly(progress, teamCount); },
        Bind(this, [this] { StartRoutine(CoShowBattleScene(Battle())); }));
}

void BattleManager::OnChapterSceneLoaded(const ChapterConfigItem& chapter,
                                         const std::optional<std::vector<BattlePlayerData>>& playerDatas) {
    // The battle may have been left while the scene was loading, and then there is nothing to set
    // up.
    if (!_battleEntity) return;
    if (Global::SceneManager()->HasLoadFailed()) return AbandonBattle(chapter.id);
    Global::MapObjectManager()->InitBattleScene(nullptr);
    _battleEntity->EnterBattle(&chapter, playerDatas);
    StartRoutine(CoChargeForMap(Battle()));
}

// A chapter that cannot be played costs nothing.
Routine BattleManager::CoChargeForMap(Handle<BattleEntity> battle) {
    while (battle && battle->IsWaitingForMap()) co_await NextFrame{};
    // The handle is empty once the battle is gone, so leaving before the map has arrived costs no
    // stamina.
    if (!battle) co_return;
    if (battle->Property().chapterInfo) {
        Global::GameDataManager()->CostStamina();
    } else {
        // The wait has ended without chapter info, so there is nothing to play, and the battle is
        // given up before any stamina is taken.
        AbandonBattle(battle->ChapterId());
    }
}

// The fly-over needs the map, which may be slower than the scene.
Routine BattleManager::CoShowBattleScene(Handle<BattleEntity> battle) {
    while (battle && !battle->Property().chapterInfo) co_await NextFrame{};
    // A battle given up by AbandonBattle empties the handle, which ends the wait for chapter info
    // that would not come.
    if (!battle) co_return;
    battle->ShowBattleScene();
    // The camera reaches the fly-over's start only with the battle's next step.
    co_await NextFrame{};
    // Tested again because the battle may have ended during that frame. ExitBattle then has a
    // loading window of its own up, which must stay until the home scene is ready.
    if (battle) Windows::Hide(DefineUIName::UI_LOADING);
}

void BattleManager::AbandonBattle(int chapterId) {
    CLogger::Log(ELoggerLevel::Error, "Chapter {0} cannot be loaded", chapterId);
    // Takes the same way home as a finished battle, only with no stars and default gold figures.
    ExitBattle(false, {}, {}, 0);
}

void BattleManager::ExitBattle(bool tribble, const BigNumber& oldGold, const BigNumber& newGold, int star) {
    // Comes before the test for a battle, since PauseBattle stops time even without one. A second
    // call then ends at that test and does not load the home scene again.
    Time::SetScale(1);
    if (!_battleEntity) return;
    // Copies its figures, because oldGold and newGold are references that may be gone before the
    // home scene has loaded.
    const auto showHome = [=] {
        Windows::Hide(DefineUIName::UI_LOADING);
        Windows::Show(DefineUIName::UI_GAME_START, UIParam::Require("tribble", tribble, "oldGold", oldGold, "newGold",
                                                                    newGold, "star", star, "showChapter", true));
    };
    Windows::CloseAllButNotices();
    Windows::Show(DefineUIName::UI_LOADING, UIParam::Require("type", UILoading::TYPE_NORMAL));
    // Done before the load, so that Update no longer steps the battle while its scene is being
    // replaced.
    ClearBattleEntity();
    Global::SceneManager()->LoadScene(DefineSceneName::GAME_MAIN, Bind(this, &BattleManager::OnBattleExit),
                                      ShowProgress, showHome);
}

void BattleManager::ClearBattleEntity() {
    if (!_battleEntity) return;
    // Both exits run while the member still holds the entity, and the reference is dropped last.
    // If an update is under way, its own copy keeps the object until that update ends.
    _battleEntity->ExitBattle();
    Global::MapObjectManager()->ExitBattleScene();
    _battleEntity = nullptr;
}

// Runs as a callback of the home scene's load, when the battle entity is already gone, and takes
// back the camera state that EnterBattle set.
void BattleManager::OnBattleExit() {
    Global::InitCurSelectedBattle();
    Global::ChangeCameraState(ECameraState::Normal);
    Global::SetLightShadow(LightShadows::Soft);
}

void BattleManager::Attack() {
    if (_battleEntity) _battleEntity->StartAttack();
}

void BattleManager::Retreat() {
    if (_battleEntity) _battleEntity->StartRetreat();
}

void BattleManager::SetCameraOperation(float delta) {
    if (_battleEntity) _battleEntity->SetCameraOperation(delta);
}

void BattleManager::SelectSkill(const std::vector<int>& skillIds) {
    // A choice made before the battle has started is dropped.
    if (_battleEntity && _battleEntity->IsStart()) _battleEntity->SelectSkills(skillIds);
}

void BattleManager::OnCheckAutoResult(bool isAuto) {
    if (_battleEntity) _battleEntity->OnCheckAutoResult(isAuto);
}

void BattleManager::PauseBattle() {
    // Time stops and the pause window opens even without a battle. It stands still until
    // ResumeBattle or ExitBattle sets the scale back to 1.
    Time::SetScale(0);
    Windows::Show(DefineUIName::UI_RPG_PAUSE);
    if (_battleEntity) _battleEntity->PauseBattle();
}

void BattleManager::ResumeBattle() {
    Time::SetScale(1);
    if (_battleEntity) _battleEntity->ResumeBattle();
}

void BattleManager::SetBattleGM() {
    if (!_battleEntity) return;
    for (const auto& member : _battleEntity->SelfPlayerEntities()) member->SetGM();
}

const std::vector<int>* BattleManager::GetOwnedSkills() const {
    // Null until the battle has started. The pointer leads into the battle entity, so it must not
    // be kept beyond the battle.
    return _battleEntity && _battleEntity->IsStart() ? &_battleEntity->skill.ownSkills : nullptr;
}

const std::map<int, float>* BattleManager::GetSkillRates() const {
    // Unlike the owned skills, these can be had before the battle has started, but the pointer is
    // likewise good only as long as the battle lasts.
    return _battleEntity ? &_battleEntity->skill.nextDecRates : nullptr;
}

const BattlePlayerList* BattleManager::GetSelfPlayers() const {
    return _battleEntity ? &_battleEntity->SelfPlayerEntities() : nullptr;
}

float BattleManager::GetAttribute(const BattlePlayerEntity& player, EBattlePlayerAttribute attributeType) const {
    return _battleEntity ? AttributeSystem::GetAttribute(player, attributeType) : 0;
}

int BattleManager::GetCurrentChapterId() const {
    // 0 means that there is no battle.
    return _battleEntity ? _battleEntity->ChapterId() : 0;
}

bool BattleManager::IsAutoSelectSkill() const {
    return _battleEntity && _battleEntity->Runtime().autoSelectSkill;
}

}  // namespace game
