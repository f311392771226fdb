#pragma once

#include <string>
#include <vector>

#include "forge_merge/board/ui_unlock_skin.h"
#include "forge_merge/stage/system_entity.h"
#include "support/fixtures/game_test.h"

namespace test {

// The running game with a player of the test's choosing, and the merge board at hand. Kinds are named by their level
// in the chain, from 1.
class BoardTest : public GameTest {
protected:
    using BigNumber = super_calculator::BigNumber;

    static constexpr const char* GOLD_PLENTY = "1000000000000000000000000000000000000000000";

    // A player who has unlocked that many kinds, is past the tutorial and has these on the board, which stays closed.
    void Prepare(int kinds, const std::vector<int>& levels);
    // The same, and the board is open with everyone standing.
    void Open(int kinds, const std::vector<int>& levels);
    // Sends the home window and its pop-ups away, and waits for the board.
    void OpenBoard();
    void WaitUntilSettled();
    // Changes the text of a row of the global table.
    static void SetTuning(int row, const std::string& text);
    static void Refresh(framework::UIParam param);

    static game::UIUnlockSkin& Board();
    static const game::SystemEntity& Stage();
    static int Kind(int level);
    // Of the occupied slots, the highest first.
    static std::vector<int> Levels();
    static int CountIn(game::RoleState state);
    // The path of a control of the list's entry at that position.
    static std::string Cell(int position, const std::string& control);
    // The floating texts that are in the air.
    static std::vector<std::string> FloatingTexts();
    // Every occupied slot has its character and its place on the stage, and nobody else is there.
    static testing::AssertionResult StageMatchesBoard();
};

}  // namespace test
