/*
 * Brings a running game to a merge board of known contents and reads back what board, stage and
 * player data then hold. Prepare writes the player's data, OpenBoard shows the window over it, and
 * Open does both and waits for the characters to land. Levels, CountIn and StageMatchesBoard ask
 * the live window anew at each call, so they need an open board. Levels are turned into ids
 * through the owned kinds, which is why those are unlocked first.
 */
#include "forge_merge/board_fixture.h"

#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/match/match_manager.h"
#include "config/cast/player_config.h"
#include "config/config_manager.h"
#include "config/constants/define_ui_name.h"
#include "config/economy/merge_system_config.h"
#include "config/general/global_config.h"
#include "drive/paths.h"
#include "framework/windows/ui_manager.h"
#include "support/fakes/table_rows.h"

namespace test {

using namespace game;
using framework::EUIOption;

void BoardTest::Prepare(int kinds, const std::vector<int>& levels) {
    Enter();
    GameDataManager& data = Data();
    while (data.TotalOwnedRoles() < kinds) data.UnlockedRole(data.GetNextMergeId(data.OwnedSkins().back().id));
    std::vector<int> ids;
    // Kind looks a level up among the owned kinds, so this has to follow the unlocking: with 5
    // kinds, level 6 throws.
    for (const int level : levels) ids.push_back(Kind(level));
    data.UpdateFreeRoles(ids);
    data.SetSkinSpeakIndex(2);
    for (int step = DefineGuideStep::GS_UNLOCK_SKIN_SELECT; step <= DefineGuideStep::GS_UNLOCK_SKIN_EGG; ++step) {
        data.SetStepDone(step);
    }
}

void BoardTest::Open(int kinds, const std::vector<int>& levels) {
    Prepare(kinds, levels);
    OpenBoard();
    // The panel slides in.
    driver.Wait(0.5f);
    // A timeout ends this helper but not the test that called it, which runs on with the failure
    // recorded.
    ASSERT_TRUE(driver.WaitFor([] { return CountIn(RoleState::Fallen) == 0; }, 5));
}

void BoardTest::OpenBoard() {
    Data().SetCurGuideStep(DefineGuideStep::GS_NONE);
    Global::UIManager()->CloseAll({DefineUIName::UI_GAME_NOTICE});
    Global::UIManager()->SendEvent(EUIOption::Show, DefineUIName::UI_UNLOCK_SKIN);
    driver.Until("ui_unlock_skin/top_panel", 2);
}

void BoardTest::WaitUntilSettled() {
    const auto isSettled = [] {
        const std::vector<int> levels = Levels();
        // Levels come sorted, so equal ones are neighbours: 12, 11, 3 is settled, 11, 11, 3 is
        // not, and an empty board is settled at once. Two of the last kind merge no further and
        // would keep this waiting until the timeout.
        return CountIn(RoleState::StandBy) == std::ssize(levels) && std::ranges::adjacent_find(levels) == levels.end();
    };
    ASSERT_TRUE(driver.WaitFor(isSettled, 120));
}

void BoardTest::SetTuning(int row, const std::string& text) {
    EditRows(Global::ConfigManager()->GlobalConfig(), [&](GlobalConfigItem& item) {
        if (item.id == row) item.text = text;
    });
}

void BoardTest::Refresh(framework::UIParam param) {
    Global::UIManager()->SendEvent(EUIOption::Refresh, DefineUIName::UI_UNLOCK_SKIN, std::move(param));
}

UIUnlockSkin& BoardTest::Board() {
    return *engine::Handle(Global::UIManager()->GetUIBaseWindow<UIUnlockSkin>(DefineUIName::UI_UNLOCK_SKIN));
}

const SystemEntity& BoardTest::Stage() {
    return *engine::Handle(Global::MatchManager()->Stage());
}

int BoardTest::Kind(int level) {
    // Level 1 is index 0, and at() throws for a level that is not owned. After a swap the same
    // level gives another id, so a test that needs the old one reads it first.
    return Data().OwnedSkins().at(level - 1).id;
}

std::vector<int> BoardTest::Levels() {
    std::vector<int> levels;
    for (const RoleData& slot : Board().Slots().All()) {
        if (!slot.IsEmpty()) levels.push_back(slot.MergeConfig->id);
    }
    std::ranges::sort(levels, std::greater());
    return levels;
}

int BoardTest::CountIn(RoleState state) {
    return static_cast<int>(std::ranges::count(Board().Slots().All(), state, &RoleData::State));
}

std::string BoardTest::Cell(int position, const std::string& control) {
    return "ui_unlock_skin/**/cell_" + std::to_string(position) + "/**/" + control;
}

std::vector<std::string> BoardTest::FloatingTexts() {
    std::vector<std::string> texts;
    for (const engine::Node* text : drive::FindAll("ui_unlock_skin/**/txt_output")) {
        if (text->IsActiveInHierarchy()) texts.push_back(drive::TextOf(*text).value_or(""));
    }
    return texts;
}

testing::AssertionResult BoardTest::StageMatchesBoard() {
    std::vector<int> onStage;
    for (const auto& player : Stage().allPlayerEntities) {
        if (player->showProperty.bornPosition) onStage.push_back(player->Config()->id);
    }
    // Order does not matter here but numbers do: two of a kind on one side need two on the other.
    if (!std::ranges::is_permutation(onStage, Board().Slots().Ids())) {
        return testing::AssertionFailure() << "the stage has " << testing::PrintToString(onStage) << ", the board "
                                           << testing::PrintToString(Board().Slots().Ids());
    }
    if (!std::ranges::is_permutation(onStage, Data().FreeRoles())) {
        return testing::AssertionFailure() << "the player data has " << testing::PrintToString(Data().FreeRoles());
    }
    // Taken and free places together must come to what StageSize gives for this number of slots,
    // so a place that is lost or counted twice shows up here.
    const auto places = std::ssize(onStage) + std::ssize(Stage().EmptySlots());
    if (places != StageSize(static_cast<int>(Board().Slots().All().size())).posCount) {
        return testing::AssertionFailure() << "the stage has " << places << " places";
    }
    return testing::AssertionSuccess();
}

}  // namespace test
