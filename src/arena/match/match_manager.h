#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/match/player_list.h"
#include "config/arena/scene_config.h"
#include "engine/scene/component.h"
#include "forge_merge/stage/stage_types.h"
#include "framework/manager.h"

namespace game {

class EggEntity;
class ItemEntity;
class ItemStateMachine;
class MatchEntity;
class PlayerShowStateMachine;
class PlayerStateMachine;
class SystemEntity;
class WeaponStateMachine;
struct ItemConfigItem;

// Owns the arena and steps it. There always is one after start-up: between matches it stands behind the home screen,
// and a match is played in that same arena, from PrepareMatch through the countdown and StartMatch to the one moment
// when this class finds it over and opens the result window. Before the first InitMatch every operation does nothing,
// or gives 0, false or null.
//
// It also owns the stage, which takes the arena's place while the merge board or the forge is open.
class MatchManager : public engine::Component, public framework::IManager {
public:
    MatchManager();
    ~MatchManager() override;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    void UnInitialize() override {}
    void OnAppFocus(bool focus, float time) override;

    // The course of a match

    // Replaces the arena. `boxes` are rows of the item table.
    void InitMatch(int sceneId, const std::vector<int>& boxes);
    // Brings in the robots and opens the countdown. An arena without the player's character leads back home.
    void PrepareMatch(std::vector<int> extraBuffs = {});
    // From now on the buffs given to PrepareMatch are granted, one after another.
    void StartAddExtraBuff();
    void StartMatch();
    // Ends the match at the next step.
    void GameOver();

    // What the windows ask

    MatchEntity* Match() const { return _matchEntity.get(); }
    EBattleType BattleType() const;
    bool IsRookieScene() const;
    void GetMatchRemainTime(int& minute, int& second) const;
    bool IsSelfInSlicingArea() const;
    // `playerId` is an entity id.
    PlayerEntity* GetAlivePlayer(uint64_t playerId) const;
    PlayerEntity* GetPlayer(uint64_t playerId) const;
    int GetTotalPlayerCount() const;
    // Harmonic copies count, as they do for the boxes and for the end of the match.
    int GetAlivePlayerCount() const;
    // Without the copies: the player and the robots, as a player counts those still in the match.
    int GetAliveFighterCount() const;
    int GetRobotCount() const;
    // In the order of their ranks.
    PlayerList GetMatchMainPlayers() const;
    // The first place is rank 0. From rank 13 on it is negative.
    static int CalculateRankScore(int rank);

    // Looks

    // A figure for a window to show and place. The arena steps it until the next match is prepared or the stage closes.
    std::shared_ptr<PlayerEntity> CreatePlayer(int playerId, int weaponId, OnPlayerLoaded callback);
    // The arena forgets that figure, or all of them. Their views are left to the windows.
    void RemoveFigure(PlayerEntity& figure);
    void ClearMatchEntities();
    // These dress the player's character.
    void RefreshSkin(int skinId);
    void RefreshWeapon(int weaponId);
    void RefreshAll(int skinId, int weaponId);

    ItemEntity* AddItemEntity(engine::Node* obj, const ItemConfigItem* config, int hp, float massPercent);

    // The stage. SystemEntity describes these; while it is closed they do nothing, or give false or null.

    void InitSystemInfo(int sceneId, int posCount, float stageScale);
    void ExitSystem();
    // Empties the stage, views and all.
    void ClearSystem();
    const SystemEntity* Stage() const { return _systemEntity.get(); }
    void SetStageScale(float scale);
    void SetEmptyPosCount(int posCount);
    // The sign on the floor.
    void SetLevel(std::string level);
    // For these two `playerId` is an entity id.
    PlayerEntity* GetSystemEntity(uint64_t playerId) const;
    void RemovePlayer(uint64_t playerId);
    void SetPlayerAnimationSpeed(float animSpeed, float moveSpeed);
    EggEntity* AddEgg(int eggId);
    void RemoveEgg();

    void AddMergePlayer(const std::vector<int>& playerIds, float animSpeed, float moveSpeed,
                        OnPlayerStandBy onLoadComplete);
    void MergePlayer(uint64_t playerId1, uint64_t playerId2, OnPairMerged onMergeComplete);
    void CreateMergedPlayer(int playerId, float animSpeed, float moveSpeed, OnPlayerStandBy onMergeFlyComplete);
    void RemovePlayersOfKind(int playerId);

    void LoadForgeWeapon(int weaponId, float scale, engine::Action onComplete);
    void SwitchForgeWeapon(int weaponId, float scale, engine::Action onComplete);
    void OnWeaponForgeComplete();
    bool OnShowWeaponCollision();
    void AddForgePlayer(int playerId, const std::vector<int>& weaponIds, float animSpeed, float moveSpeed, bool isTemp,
                        EPlayerShowState completeState);
    void RemoveTempPlayer(int count);
    void ForgeEnterLazy(int count);
    void ForgeExitLazy();

private:
    void Update() override;
    // After the physics step.
    void LateUpdate() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    void UpdateMatch();
    void UpdateStage();
    void CheckGameOver(const MatchEntity& match);
    void OnGameOver(bool isTimeOut, bool notResume);

    std::shared_ptr<MatchEntity> _matchEntity;
    // Null while the stage is closed.
    std::shared_ptr<SystemEntity> _systemEntity;
    std::unique_ptr<PlayerStateMachine> _playerStateMachine;
    std::unique_ptr<ItemStateMachine> _itemStateMachine;
    std::unique_ptr<WeaponStateMachine> _weaponStateMachine;
    std::unique_ptr<PlayerShowStateMachine> _playerShowStateMachine;
    // The end of this match has been handled.
    bool _isStop = false;
    bool _isInitialized = false;
};

}  // namespace game
