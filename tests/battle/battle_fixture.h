#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "battle/battle_manager.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "config/chapter/chapter_info.h"
#include "config/config_manager.h"
#include "core/windows/windows.h"
#include "support/fixtures/game_test.h"

namespace test {

// The whole game on the road of a real chapter, with round numbers in place of the balance and missions of the test's
// own. A member has 100 hit points and deals 10, the captain has 200 and deals 15, and a monster has 100 and deals 5.
class BattleTest : public GameTest {
protected:
    using Attribute = game::EBattlePlayerAttribute;
    using State = game::EBattlePlayerState;

    // It makes the offer of automatic choice, so the fight waits until the test begins it.
    static constexpr int CHAPTER = 1010;
    static constexpr float MISSION_LENGTH = 70;
    static constexpr int NORMAL = 3;
    static constexpr int ELITE = 2;
    static constexpr int BOSS = 1;

    void SetUp() override;

    // The next mission down the road, with that many normal monsters in a row across it.
    game::MissionInfo& AddMission(int monsters, bool hasDucker = false);
    // The captain first.
    static std::vector<game::BattlePlayerData> TeamOf(int size);
    // Up to the fly-over.
    void Load(const std::vector<game::BattlePlayerData>& team, int chapterId = CHAPTER);
    // Up to the offer, with the team standing at its flags.
    void Open(const std::vector<game::BattlePlayerData>& team, int chapterId = CHAPTER);
    void Open(int teamSize) { Open(TeamOf(teamSize)); }
    // Turns the offer down, on which the team attacks.
    void Begin();
    void Leave();
    void AwaitHome();

    // Both take the tick in which it happens.
    void Kill(game::BattlePlayerEntity& victim);
    void Kill(const game::BattlePlayerList& victims);
    void Await(const std::function<bool()>& condition, float seconds = 30);
    // Wins the mission, and waits until its skill giver offers the choice.
    void ReachSkillChoice();
    void Choose(const std::vector<int>& skillIds);

    static game::ConfigManager& Tables() { return *game::Global::ConfigManager(); }
    static game::BattleManager& Manager() { return *game::Global::BattleManager(); }
    static game::BattleEntity& Battle();
    static const game::BattlePlayerList& Team() { return Battle().SelfPlayerEntities(); }
    static game::BattlePlayerEntity& Captain() { return *Battle().selfCaptainPlayer; }
    // From 1, since the captain is 0.
    static game::BattlePlayerEntity& Member(size_t index) { return *Team().at(index); }
    // Of the current mission.
    static const game::BattlePlayerList& Monsters();
    static game::BattlePlayerEntity& Monster(size_t index) { return *Monsters().at(index); }
    static State StateOf(const game::BattlePlayerEntity& player) { return State{player.state.curState.value}; }
    static game::EBattleState Stage() { return game::EBattleState{Battle().state.curState.value}; }

    std::vector<game::MissionInfo> missions;
};

}  // namespace test
