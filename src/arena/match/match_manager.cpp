/*
 * Runs one match at a time and stands between it and the windows. InitMatch makes the arena,
 * PrepareMatch fills it and opens the windows, and StartMatch lets the clock run; from then on
 * Update takes the match through clock, players, items, map and robots, until CheckGameOver
 * reports the result once. Many of the other methods just pass a call on to the match, and do
 * nothing or answer with a default when there is none.
 */
#include "arena/match/match_manager.h"

#include <algorithm>

#include "arena/character/move_system.h"
#include "arena/character/player_entity.h"
#include "arena/items/item_state_machine.h"
#include "arena/match/match_entity.h"
#include "arena/robots/ai_manager.h"
#include "arena/states/player_state_machine.h"
#include "config/config_manager.h"
#include "config/constants/define_constant.h"
#include "core/first_match_guide.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "core/world/map_object_manager.h"
#include "data/manager/game_data_manager.h"
#include "forge_merge/stage/stage_state_machines.h"
#include "framework/settings/setting.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr int SECONDS_PER_MINUTE = 60;

// Fractions are dropped once, from the sum: 12.7 for items, 30 for kills and 20 for the rank give
// 62. The rank score can fall below 0 far down the list and is floored first, so it cannot eat
// into the rest.
int ScoreOf(const PlayerEntity& player) {
    const int rankScore = std::max(0, MatchManager::CalculateRankScore(player.runtime.rank));
    const int killScore = player.analysis.killPlayerCount * DefineConstant::KILL_PLAYER_SCORE;
    return TruncateToInt(player.analysis.itemScore + static_cast<float>(killScore) + static_cast<float>(rankScore));
}

}  // namespace

MatchManager::MatchManager()
    : _playerStateMachine(std::make_unique<PlayerStateMachine>()),
      _itemStateMachine(std::make_unique<ItemStateMachine>()),
      _weaponStateMachine(std::make_unique<WeaponStateMachine>()),
      _playerShowStateMachine(std::make_unique<PlayerShowStateMachine>()) {}

// Defined here, where the state machine types are complete; the unique pointers need that to
// delete them.
MatchManager::~MatchManager() = default;

void MatchManager::Initialize() {
    _playerStateMachine->InitStates(static_cast<int>(EPlayerState::Max));
    _itemStateMachine->InitStates(static_cast<int>(EItemState::Max));
    _weaponStateMachine->InitStates(static_cast<int>(EWeaponState::Max));
    _playerShowStateMachine->InitStates(static_cast<int>(EPlayerShowState::Max));
    _isInitialized = true;
}

// A match that has started ends itself when this time is 120 seconds or more.
void MatchManager::OnAppFocus(bool, float time) {
    if (_matchEntity) _matchEntity->OnAppFocus(time);
}

void MatchManager::InitMatch(int sceneId, const std::vector<int>& boxes) {
    _isStop = false;
    const SceneConfigItem* sceneConfig = Global::ConfigManager()->SceneConfig().GetItem(sceneId);
    // The meshes of cut pieces go with the old scene, and its bundles unload once nothing uses them.
    Global::MapObjectManager()->InitMatchScene(sceneConfig);
    // ExitMatch clears the local player, so it has to run before the new match makes its own.
    if (_matchEntity) _matchEntity->ExitMatch();
    _matchEntity = std::make_shared<MatchEntity>();
    _matchEntity->InitMatch(sceneConfig, boxes);
}

void MatchManager::PrepareMatch(std::vector<int> extraBuffs) {
    // The character is missing when the scene row or its map info was, or when the info has not
    // arrived yet. The start window then comes back instead of an arena without a player.
    if (!_matchEntity || !PlayerEntity::Self()) {
        CLogger::Log(ELoggerLevel::Error, "The arena has no character for the player, so no match can start");
        Global::ChangeCameraState(ECameraState::Normal);
        return Windows::Show(DefineUIName::UI_GAME_START);
    }
    // The figure of a pop-up would otherwise enter the match as an invisible player.
    _matchEntity->OnExitSystem();

    Windows::Show(DefineUIName::UI_GAME_BUFF);
    Windows::Show(DefineUIName::UI_GAME_PREPARE);
    _matchEntity->PrepareNormalMatch(std::move(extraBuffs));
    Windows::Show(DefineUIName::UI_PLAYER_INFO, UIParam::Require("players", _matchEntity->alivePlayerEntities));
    Windows::Show(DefineUIName::UI_JOYSTICK,
                  UIParam::Require("enableFollow", Global::GameDataManager()->EnableFollowJoystick()));
}

void MatchManager::StartAddExtraBuff() {
    if (_matchEntity) _matchEntity->StartAddExtraBuff();
}

void MatchManager::StartMatch() {
    if (!_matchEntity) return;
    _matchEntity->StartMatch();
    Windows::Hide(DefineUIName::UI_GAME_PREPARE);
    Windows::Show(DefineUIName::UI_GAME_INFO);
    if (Setting::Config().zizivuvRecord) Windows::Show(DefineUIName::UI_TEST_RECORD);
}

void MatchManager::GameOver() {
    if (_matchEntity) _matchEntity->GameOver();
}

void MatchManager::Update() {
    UpdateMatch();
    UpdateStage();
}

void MatchManager::LateUpdate() {
    if (_matchEntity && _matchEntity->IsStart()) MoveSystem::KeepHarmonicsOnMap(*_matchEntity);
}

void MatchManager::UpdateMatch() {
    // Held, since a window that hears from the match may replace it.
    const std::shared_ptr<MatchEntity> match = _matchEntity;
    if (!match) return;
    match->PreUpdate();
    // Also before the start, since the characters already stand in the arena in their Show or
    // Defence state.
    _playerStateMachine->Update(*match);
    if (!match->IsStart()) return;

    // Once the time is up, items, map and robots stand still, while the players above go on being
    // updated.
    if (match->RemainTime() > 0) {
        _itemStateMachine->Update(*match);
        match->LateUpdate();
        Global::AIManager()->UpdateAiState(*match);
    }
    CheckGameOver(*match);
}

void MatchManager::CheckGameOver(const MatchEntity& match) {
    if (_isStop || !match.IsGameOver()) return;
    // Set before the windows open, so that nothing they set off can report the result again;
    // InitMatch clears it for the next match.
    _isStop = true;
    OnGameOver(match.RemainTime() <= 0, match.NotResume());
}

void MatchManager::OnGameOver(bool isTimeOut, bool notResume) {
    GameDataManager& data = *Global::GameDataManager();
    const PlayerEntity* self = PlayerEntity::Self();
    const int score = self ? ScoreOf(*self) : 0;
    // The living sort before the dead, but with nobody left alive a dead player can hold rank 0
    // too.
    const bool win = self && self->runtime.rank == 0 && !self->IsDead();
    // Read before any window changes, as a window may replace the match.
    const float time = _matchEntity->Time();
    if (self) data.ModifyHighRank(self->runtime.rank);
    data.AddMatchTime(time, win);

    Windows::Hide(DefineUIName::UI_JOYSTICK);
    Windows::Hide(DefineUIName::UI_PLAYER_INFO);
    Windows::Hide(DefineUIName::UI_GAME_BUFF);
    // Before the result, which is made inside the Show and takes the next step of the first match when it is made.
    AdvanceFirstMatchGuide(sdk::GuideStep::OnGameStartClick, sdk::GuideStep::GameEnd);
    // The delay is asked for only when the match ended neither by the clock nor by a declined
    // revival.
    Windows::Show(DefineUIName::UI_GAME_OVER,
                  UIParam::Require("score", score, "timeout", isTimeOut, "win", win, "delay", !isTimeOut && !notResume,
                                   "matchTime", TruncateToInt(time)));
}

// Ranks count from 0, and those past the table lose one step each: with 5 entries, a last one of
// 10 and a step of 3, rank 6 gives 10 - 2 * 3 = 4. The result can go negative, and a rank below 0
// gets the first entry.
int MatchManager::CalculateRankScore(int rank) {
    constexpr int LAST_LISTED = static_cast<int>(DefineConstant::RANK_SCORE_ARR.size()) - 1;
    return DefineConstant::RANK_SCORE_ARR[Clamp(rank, 0, LAST_LISTED)] -
           std::max(rank - LAST_LISTED, 0) * DefineConstant::RANK_SCORE_STEP;
}

EBattleType MatchManager::BattleType() const {
    return _matchEntity ? _matchEntity->BattleType() : EBattleType::Normal;
}

bool MatchManager::IsRookieScene() const {
    return _matchEntity && _matchEntity->IsRookieScene();
}

// Before the start and once the clock has run past 0 both are 0; 125.9 seconds give 2 minutes and
// 5 seconds.
void MatchManager::GetMatchRemainTime(int& minute, int& second) const {
    const bool isCounting = _matchEntity && _matchEntity->IsStart() && _matchEntity->RemainTime() >= 0;
    const int seconds = isCounting ? TruncateToInt(_matchEntity->RemainTime()) : 0;
    minute = seconds / SECONDS_PER_MINUTE;
    second = seconds % SECONDS_PER_MINUTE;
}

bool MatchManager::IsSelfInSlicingArea() const {
    return _matchEntity && _matchEntity->IsSelfInSlicingArea();
}

PlayerEntity* MatchManager::GetAlivePlayer(uint64_t playerId) const {
    return _matchEntity ? _matchEntity->GetAlivePlayer(playerId) : nullptr;
}

PlayerEntity* MatchManager::GetPlayer(uint64_t playerId) const {
    return _matchEntity ? _matchEntity->GetPlayer(playerId) : nullptr;
}

int MatchManager::GetTotalPlayerCount() const {
    return _matchEntity ? _matchEntity->TotalPlayerCount() : 0;
}

// Copies made by CreateHarmonics count here, but not in GetAliveFighterCount.
int MatchManager::GetAlivePlayerCount() const {
    return _matchEntity ? static_cast<int>(_matchEntity->alivePlayerEntities.size()) : 0;
}

int MatchManager::GetAliveFighterCount() const {
    return _matchEntity ? _matchEntity->AliveFighterCount() : 0;
}

int MatchManager::GetRobotCount() const {
    return _matchEntity ? _matchEntity->RobotCount() : 0;
}

// The caller gets its own list, which keeps its order while the match sorts, though the characters
// in it are shared.
PlayerList MatchManager::GetMatchMainPlayers() const {
    return _matchEntity ? _matchEntity->allMatchMainPlayers : PlayerList();
}

// The figure joins the lists of the match like any other character, and stays in them until
// RemoveFigure or the next PrepareMatch.
std::shared_ptr<PlayerEntity> MatchManager::CreatePlayer(int playerId, int weaponId, OnPlayerLoaded callback) {
    if (!_matchEntity) return nullptr;
    return _matchEntity->CreatePlayer(playerId, weaponId, MapTransformInfo::Zero(), WHITE, WHITE, std::move(callback));
}

void MatchManager::RemoveFigure(PlayerEntity& figure) {
    if (_matchEntity) _matchEntity->RemoveFigure(figure);
}

void MatchManager::RefreshSkin(int skinId) {
    if (_matchEntity) _matchEntity->RefreshSkin(skinId);
}

void MatchManager::RefreshWeapon(int weaponId) {
    if (_matchEntity) _matchEntity->RefreshWeapon(weaponId);
}

void MatchManager::RefreshAll(int skinId, int weaponId) {
    if (_matchEntity) _matchEntity->RefreshAll(skinId, weaponId);
}

ItemEntity* MatchManager::AddItemEntity(Node* obj, const ItemConfigItem* config, int hp, float massPercent) {
    return _matchEntity ? _matchEntity->AddItemEntity(obj, config, hp, massPercent) : nullptr;
}

}  // namespace game
