/*
 * Plays a chapter by calling the battle manager instead of tapping. Step makes at most one
 * decision: it turns down the automatic choice, picks a skill, or attacks, and then lets one tick
 * pass. Play repeats it until the result is shown or the time is up.
 */
#include "drive/chapter_bot.h"

#include "battle/battle_manager.h"
#include "battle/character/battle_player_entity.h"
#include "battle/flow/battle_entity.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/game_data_manager.h"
#include "engine/scene/time.h"

namespace drive {

using namespace engine;
using namespace game;

namespace {

constexpr float LOADING_SECONDS = 10;

const BattleEntity& Battle() {
    if (!Global::BattleManager()->Battle()) throw StepError("no chapter is being fought");
    return *Global::BattleManager()->Battle();
}

}  // namespace

void ChapterBot::RaiseTeam(int characters, int blades) {
    GameDataManager& data = *Global::GameDataManager();
    // Going from 3 owned characters to 12 makes nine calls.
    for (int owned = data.TotalOwnedRoles(); owned < characters; ++owned) data.GM_UnlockSkin();
    for (auto owned = std::ssize(data.OwnedWeapons()); owned < blades; ++owned) data.GM_UnlockWeapon();
}

void ChapterBot::Enter(int chapterId) {
    Global::BattleManager()->EnterBattle(chapterId, Global::GameDataManager()->GetBattlePlayerDatas());
    // The condition is asked before the first tick, so EnterBattle must have set the battle up by
    // then, or Battle() throws.
    if (!_driver.WaitFor([] { return Battle().state.curState == EBattleState::ShowScene; }, LOADING_SECONDS)) {
        throw StepError("the chapter does not load");
    }
}

bool ChapterBot::Play(float seconds) {
    const double end = Time::PreciseRealNow() + seconds;
    while (!Battle().Runtime().isShowResult && Time::PreciseRealNow() < end) Step();
    // Asked again, as the result may come with the very step that uses up the time.
    return Battle().Runtime().isShowResult;
}

void ChapterBot::Step() {
    BattleManager& manager = *Global::BattleManager();
    const BattleRuntimeComponent& runtime = Battle().Runtime();
    // May be null, so its state is read only after the test for it.
    const BattlePlayerEntity* ducker = Battle().GetMissionDucker(runtime.curMission);
    if (Windows::IsShowing(DefineUIName::UI_BATTLE_SMART)) {
        Windows::Hide(DefineUIName::UI_BATTLE_SMART);
        manager.OnCheckAutoResult(false);
    } else if (ducker && ducker->state.curState == EBattleDuckerState::Keep) {
        Windows::Hide(DefineUIName::UI_RPG_GETSKILL);
        manager.SelectSkill({Global::GameDataManager()->UnlockedRpgSkills().front()});
    } else if (Battle().state.curState == EBattleState::Battle && runtime.curMission == 0 && !runtime.isAttacking &&
               !runtime.isRetreating) {
        manager.Attack();
    }
    _driver.Tick();
}

}  // namespace drive
