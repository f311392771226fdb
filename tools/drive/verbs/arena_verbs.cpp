/*
 * Lets a script open an arena match, have a bot play it, change the player's character and print
 * how the fighters stand. The verbs keep no state of their own and work on what the game's
 * managers hold. The character that arena waits for is the one that buff, blade and fighters ask
 * Self for, and they fail the step until it exists.
 */
#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "config/config_manager.h"
#include "config/constants/define_ui_name.h"
#include "core/global.h"
#include "drive/bots/arena_bot.h"
#include "drive/verbs/verbs.h"
#include "framework/windows/ui_manager.h"

// The verbs that play and watch an arena match.
namespace drive {

using namespace engine;
using namespace game;

namespace {

// In the order of EPlayerState.
constexpr std::string_view STATE_NAMES[] = {"none",    "attack", "guard",  "show",      "flick",        "thrown",
                                            "landing", "parked", "parked", "whirlwind", "flying blade", "dead"};

// Limits two waits in OpenArena, and running out fails the step in the first of them only.
constexpr float LOADING_SECONDS = 10;

PlayerEntity& Self() {
    if (!PlayerEntity::Self()) throw StepError("the player has no character in the arena");
    return *PlayerEntity::Self();
}

// The short way to a match, past the home window and whatever it would ask first.
void OpenArena(Driver& driver, Arguments& arguments) {
    const SceneConfigItem* scene = Global::ConfigManager()->SceneConfig().GetItem(RoundToInt(arguments.Number()));
    // An unknown id fails here, before any window is closed or a match set up.
    if (!scene) throw StepError("there is no such scene");
    Global::UIManager()->CloseAll({DefineUIName::UI_GAME_NOTICE});
    MatchManager& manager = *Global::MatchManager();
    manager.InitMatch(scene->id, scene->boxes);
    // The player's character serves as the sign that the arena has loaded, so the camera and
    // PrepareMatch have to wait for it.
    if (!driver.WaitFor(PlayerEntity::Self, LOADING_SECONDS)) throw StepError("the arena does not load");
    Global::ChangeCameraState(ECameraState::Match);
    manager.PrepareMatch();
    // Running out of time is no failure here: a match that has not started by itself is started by
    // hand.
    if (!driver.WaitFor([&] { return manager.Match()->IsStart(); }, LOADING_SECONDS)) manager.StartMatch();
}

void Fight(Driver& driver, Arguments& arguments) {
    // With a time the bot plays for it and no end is asked for. Without one, a match that does not
    // end fails the step.
    if (arguments.HasMore()) {
        ArenaBot(driver).Play(arguments.Number());
    } else if (!ArenaBot(driver).Play()) {
        throw StepError("the match does not end");
    }
}

void GiveBuff(Driver&, Arguments& arguments) {
    Self().AddBuffs(RoundToInt(arguments.Number()));
}

void SetBlade(Driver&, Arguments& arguments) {
    Self().SetWeaponLength(arguments.Number());
}

void PrintFighters(Driver& driver, Arguments&) {
    // Called for its check alone, so that the step fails before the match is dereferenced.
    Self();
    const MatchEntity& match = *Global::MatchManager()->Match();
    driver.print(fmt::format("{:.1f} s into the match", match.Time()));
    // The state is used as an index into STATE_NAMES, so a new state needs its name there, in the
    // same place.
    for (const auto& player : match.allMatchMainPlayers) {
        driver.print(fmt::format(
            "{} {}: {} at {:.1f} {:.1f}, blade {:.1f}, {} strikes, {} kills", player->IsSelf() ? '*' : ' ',
            player->Name(), STATE_NAMES[player->state.curState.value], player->Position().x, player->Position().z,
            player->WeaponLength(), player->analysis.attackCount, player->analysis.killPlayerCount));
    }
}

}  // namespace

void AddArenaVerbs(Verbs& verbs) {
    verbs.push_back({"arena SCENE", OpenArena});
    verbs.push_back({"fight [SECONDS]", Fight});
    verbs.push_back({"buff ID", GiveBuff});
    verbs.push_back({"blade LENGTH", SetBlade});
    verbs.push_back({"fighters", PrintFighters});
}

}  // namespace drive
