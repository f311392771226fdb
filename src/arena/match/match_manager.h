#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "arena/match/player_list.h"
#include "config/arena/scene_config.h"
#include "engine/scene/component.h"
#include "framework/manager.h"

namespace game {

class ItemEntity;
class ItemStateMachine;
class MatchEntity;
class PlayerStateMachine;
struct ItemConfigItem;

// Owns the arena and steps it. There always is one after start-up: between matches it stands behind the home screen,
// and a match is played in that same arena, from PrepareMatch through the countdown and StartMatch to the one moment
// when this class finds it over and opens the result window. Before the first InitMatch every operation does nothing,
// or gives 0, false or null.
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
    // Harmonic copies count.
    int GetAlivePlayerCount() const;
    int GetRobotCount() const;
    // In the order of their ranks.
    PlayerList GetMatchMainPlayers() const;
    // The first place is rank 0. From rank 13 on it is negative.
    static int CalculateRankScore(int rank);

    // Looks

    // A figure for a window to show and place. The arena steps it until the next match is prepared or the stage closes.
    std::shared_ptr<PlayerEntity> CreatePlayer(int playerId, int weaponId, OnPlayerLoaded callback);
    // These dress the player's character.
    void RefreshSkin(int skinId);
    void RefreshWeapon(int weaponId);
    void RefreshAll(int skinId, int weaponId);

    ItemEntity* AddItemEntity(engine::Node* obj, const ItemConfigItem* config, int hp, float massPercent);

private:
    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    void UpdateMatch();
    void CheckGameOver(const MatchEntity& match);
    void OnGameOver(bool isTimeOut, bool notResume);

    std::shared_ptr<MatchEntity> _matchEntity;
    std::unique_ptr<PlayerStateMachine> _playerStateMachine;
    std::unique_ptr<ItemStateMachine> _itemStateMachine;
    // The end of this match has been handled.
    bool _isStop = false;
    bool _isInitialized = false;
};

}  // namespace game
