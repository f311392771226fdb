/*
 * Plays a chapter by tapping through the interface. Enter starts the battle and waits for its
 * opening state; Play repeats Step, which answers at most one window and then ticks, until the
 * result is shown or the time is up. Battle() stands in front of these reads and throws when there
 * is no battle.
 */
#include "drive/bots/chapter_bot.h"

#include "battle/battle_manager.h"
#include "battle/flow/battle_entity.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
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
    // Counts its own calls and does not ask again, so it ends even if an unlock adds nothing.
    for (int owned = data.TotalOwnedRoles(); owned < characters; ++owned) data.GM_UnlockSkin();
    for (auto owned = std::ssize(data.OwnedWeapons()); owned < blades; ++owned) data.GM_UnlockWeapon();
}

void ChapterBot::Enter(int chapterId) {
    Global::BattleManager()->EnterBattle(chapterId, Global::GameDataManager()->GetBattlePlayerDatas());
    if (!_driver.WaitFor([] { return Battle().state.curState == EBattleState::ShowScene; }, LOADING_SECONDS)) {
        throw StepError("the chapter does not load");
    }
}

bool ChapterBot::Play(float seconds) {
    for (const double end = Time::PreciseRealNow() + seconds; Time::PreciseRealNow() < end;) {
        if (!Step()) return true;
    }
    return false;
}

bool ChapterBot::Step() {
    if (Windows::IsShowing(DefineUIName::UI_BATTLE_SMART)) {
        _driver.Tap("ui_battle_smart/panel_root/btn_cancel");
    } else if (Windows::IsShowing(DefineUIName::UI_RPG_GETSKILL)) {
        _driver.Tap("ui_rpg_getskill/wnd_getPopup/pivotLeft/itemCell");
    }
    // Needed even without a window to answer, since nothing else here moves the battle on.
    _driver.Tick();
    return !Battle().Runtime().isShowResult;
}

}  // namespace drive
