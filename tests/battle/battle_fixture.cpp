/*
 * Prepares battles whose figures can be worked out in the head. SetUp puts round numbers into the
 * tables, and AddMission lines missions up one behind the other. Load writes them into the
 * chapter's map and enters the battle, while Open also waits until the team stands ready. The
 * remaining helpers push the battle on to a given point and throw if it does not get there.
 */
#include "battle/battle_fixture.h"

#include <algorithm>

#include "config/chapter/chapter_config.h"
#include "config/fighters/attribute_config.h"
#include "config/fighters/role_attribute_config.h"
#include "config/general/global_config.h"
#include "framework/logger.h"
#include "support/fakes/table_rows.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

constexpr int CHARACTER_ROW = 1;
constexpr int BLADE_ROW = 2;

// A member is a character with a blade, and the two rows add up: 70 and 30 hit points make 100,
// and 6 and 4 of attack make 10. The added critical damage, 0.25 twice, turns that 10 into 15.
void UseRoundNumbers(ConfigManager& tables) {
    // Id, type, hit points, speed, attack speed, attack, critical rate and damage, reach.
    ReadRows(tables.RoleAttributeConfig(),
             {{CHARACTER_ROW, 1, 70, 16, 1, 6, 0, 0.25f, 5}, {BLADE_ROW, 2, 30, 0, 0, 4, 0, 0.25f, 2}});
    std::vector<AttributeConfigItem> monsters(3);
    for (int type = 1; AttributeConfigItem & row : monsters) {
        // The three monster rows are alike but for their number, which serves as both id and type:
        // 1, 2 and 3.
        row.id = row.attributeType = type++;
        row.hp = 100;
        row.moveSpeed = 14;
        row.attackSpeed = 1;
        row.attackValue = 5;
        row.attackRadius = 7;
    }
    ReadRows(tables.AttributeConfig(), monsters);
    EditRows(tables.GlobalConfig(), [](GlobalConfigItem& row) {
        if (row.id == GlobalRow::CAPTAIN_EXTRA_RATES) row.text = "1_0.5";
        if (row.id == GlobalRow::SPECIAL_SKIN_EXTRA_RATES) row.text = "0.5";
        if (row.id == GlobalRow::ELITE_EXTRA_RATES) row.text = "0_1";
        if (row.id == GlobalRow::BOSS_EXTRA_RATES) row.text = "1_2_9";
        if (row.id == GlobalRow::SMART_BATTLE_MIN_CHAPTER) row.intData = 1002;
    });
}

}  // namespace

void BattleTest::SetUp() {
    // Has to come first, as the tables changed next are those of the game it enters.
    Enter();
    UseRoundNumbers(Tables());
    framework::CLogger::SetEnable(true);
    // Last, so that a test finds only what was logged after the preparations.
    log.Clear();
}

// Make changes through the returned reference before adding another mission, since growing the
// list may move its elements.
MissionInfo& BattleTest::AddMission(int monsters, bool hasDucker) {
    // Taken before the new mission is added, while the size is still the number of earlier ones:
    // the first starts at 0 and the second one mission length on.
    const float start = MISSION_LENGTH * static_cast<float>(missions.size());
    MissionInfo& mission = missions.emplace_back();
    mission.startPosition = {0, 0, start};
    mission.captainPosition = {0, 0, start + 26};
    mission.playerPosition = {0, 0, start + 20};
    mission.endPosition = {0, 0, start + MISSION_LENGTH};
    mission.hasDucker = hasDucker;
    mission.ducker = {.pos = {0, 0, start + 65}};
    for (int i = 0; i < monsters; ++i) {
        // Centres the row and leaves 8 between neighbours: one monster stands at 0, two at -4 and
        // 4, three at -8, 0 and 8.
        const auto x = static_cast<float>(4 * (2 * i + 1 - monsters));
        mission.enemies.push_back({NORMAL, {.pos = {x, 0, start + 50}}});
    }
    return mission;
}

std::vector<BattlePlayerData> BattleTest::TeamOf(int size) {
    std::vector<BattlePlayerData> team(
        size, {.playerId = 1, .weaponId = 1, .playerAttributeId = CHARACTER_ROW, .weaponAttributeId = BLADE_ROW});
    // The captain is the first member, so the size must be at least 1.
    team.front().isCaptain = true;
    return team;
}

void BattleTest::Load(const std::vector<BattlePlayerData>& team, int chapterId) {
    EditRows(Tables().ChapterConfig(), [&](ChapterConfigItem& row) {
        row.maxLevels = static_cast<int>(missions.size());
        row.cameraStartTime = 0.5f;
    });
    const ChapterInfo* kept = nullptr;
    Tables().ChapterConfig().GetItem(chapterId)->LoadChapterInfo([&](const ChapterInfo* map) { kept = map; });
    // The map is handed over by a callback that may come later, so nothing below may touch it
    // before this.
    Await([&] { return kept; });
    // The loaded map itself is changed, not a copy, and before EnterBattle, so that the battle
    // finds these missions in it.
    auto& map = const_cast<ChapterInfo&>(*kept);
    map.missions = missions;
    // Needs at least one mission, as it measures from the last one's end.
    map.celebratePosition = map.endPosition = missions.back().endPosition + FORWARD * 40.0f;

    Manager().EnterBattle(chapterId, team);
    Await([] { return Stage() == EBattleState::ShowScene; });
}

void BattleTest::Open(const std::vector<BattlePlayerData>& team, int chapterId) {
    Load(team, chapterId);
    Await([] {
        // The stage alone is not enough: members may still be on the move when it begins, and
        // tests count on their standing idle.
        return Stage() == EBattleState::Battle &&
               std::ranges::all_of(Team(), [](const auto& member) { return StateOf(*member) == State::Idle; });
    });
}

void BattleTest::Begin() {
    driver.Tap("ui_battle_smart/panel_root/btn_cancel");
    Await([] { return Battle().Runtime().isAttacking; }, 1);
}

void BattleTest::Leave() {
    Manager().ExitBattle(false, {}, {}, 0);
    AwaitHome();
}

// Separate from Leave, for battles that end by themselves.
void BattleTest::AwaitHome() {
    Await([] { return Windows::IsShowing(DefineUIName::UI_GAME_START); }, 10);
    driver.Tick(2);
}

void BattleTest::Kill(BattlePlayerEntity& victim) {
    Kill({framework::Shared(victim)});
}

void BattleTest::Kill(const BattlePlayerList& victims) {
    // All are marked before the one tick, so that they die together and none acts while the others
    // fall.
    for (const auto& victim : victims) {
        victim->attribute.attributes[Attribute::Hp] = 0;
        victim->SetNextState(State::Dead);
    }
    driver.Tick();
}

void BattleTest::Await(const std::function<bool()>& condition, float seconds) {
    // Throws instead of noting a failure, so that the test stops here and does not go on with a
    // battle in the wrong state.
    if (!driver.WaitFor(condition, seconds)) throw drive::StepError("it does not come to that");
}

void BattleTest::ReachSkillChoice() {
    Kill(Monsters());
    // The mission's ducker only gets to Keep once its monsters are dead, hence the kills first.
    const BattlePlayerEntity& ducker = *Battle().duckEntities.at(Battle().Runtime().curMission);
    Await([&] { return ducker.state.curState == EBattleDuckerState::Keep; });
}

void BattleTest::Choose(const std::vector<int>& skillIds) {
    Manager().SelectSkill(skillIds);
    // The choice goes straight to the manager without a tap, so the window has to be hidden by
    // hand.
    Windows::Hide(DefineUIName::UI_RPG_GETSKILL);
}

BattleEntity& BattleTest::Battle() {
    return *Handle(Manager().Battle());
}

// Follows the current mission, so the same call gives other monsters once the team has moved on.
const BattlePlayerList& BattleTest::Monsters() {
    return Battle().Runtime().missionEnemies.at(Battle().Runtime().curMission);
}

}  // namespace test
