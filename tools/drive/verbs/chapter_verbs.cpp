/*
 * Lets a script raise a team, enter a chapter, have a bot fight it and print both sides.
 * ChapterBot does the work for the first three, and each verb makes a new one or calls it
 * statically, so nothing is kept here between lines. What troops prints is read straight from the
 * running battle.
 */
#include "battle/battle_manager.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "core/global.h"
#include "drive/bots/chapter_bot.h"
#include "drive/verbs/verbs.h"

// The verbs that play and watch a chapter battle.
namespace drive {

using namespace engine;
using namespace game;

namespace {

// In the order of EBattlePlayerState.
constexpr std::string_view STATE_NAMES[] = {"none",   "idle", "attack",  "dash",  "retreat", "walk",
                                            "charge", "fall", "landing", "dance", "dead"};

void RaiseTeam(Driver&, Arguments& arguments) {
    // Taken in a statement of its own, because C++ does not fix the order in which the arguments
    // of one call are evaluated.
    const int characters = RoundToInt(arguments.Number());
    ChapterBot::RaiseTeam(characters, RoundToInt(arguments.Number()));
}

void OpenChapter(Driver& driver, Arguments& arguments) {
    ChapterBot(driver).Enter(RoundToInt(arguments.Number()));
}

void March(Driver& driver, Arguments& arguments) {
    // A given time is simply played through. Without one, the chapter has to come to its end or
    // the step fails.
    if (arguments.HasMore()) {
        ChapterBot(driver).Play(arguments.Number());
    } else if (!ChapterBot(driver).Play()) {
        throw StepError("the chapter does not end");
    }
}

void PrintFighter(Driver& driver, const BattlePlayerEntity& player) {
    // The captain is tested first, so that role wins over the others.
    const std::string_view role = player.IsCaptain() ? "captain" : player.IsMonster() ? "monster" : "member";
    // May be null, and then the line ends after the hit points.
    const BattlePlayerEntity* target = player.ai.target;
    driver.print(fmt::format("{} {}: {} at {:.1f} {:.1f}, {:.0f} of {:.0f} hit points{}", role, player.EntityId(),
                             STATE_NAMES[player.state.curState.value], player.Position().x, player.Position().z,
                             player.Attribute(EBattlePlayerAttribute::Hp),
                             player.Attribute(EBattlePlayerAttribute::HpMax),
                             target ? fmt::format(", after {}", target->EntityId()) : ""));
}

void PrintTroops(Driver& driver, Arguments&) {
    const BattleEntity* battle = Global::BattleManager()->Battle();
    // No battle and no enemy list both end up as null, so the one check below covers them, and
    // past it the battle can be dereferenced.
    const BattlePlayerList* monsters = battle ? battle->Runtime().CurrentMissionEnemyList() : nullptr;
    if (!monsters) throw StepError("no mission is being fought");
    // The mission is counted from 0 in the battle and from 1 on the screen: a curMission of 0
    // prints as mission 1.
    driver.print(fmt::format("{:.1f} s into the battle, mission {} of {}", battle->Time(),
                             battle->Runtime().curMission + 1, battle->MissionCount()));
    for (const auto& member : battle->SelfPlayerEntities()) PrintFighter(driver, *member);
    // Holds the enemies of the current mission, not those of the whole chapter.
    for (const auto& monster : *monsters) PrintFighter(driver, *monster);
}

}  // namespace

void AddChapterVerbs(Verbs& verbs) {
    verbs.push_back({"team CHARACTERS BLADES", RaiseTeam});
    verbs.push_back({"chapter ID", OpenChapter});
    verbs.push_back({"march [SECONDS]", March});
    verbs.push_back({"troops", PrintTroops});
}

}  // namespace drive
