/*
 * Names the animation clips that the code plays, grouped by the part of the game that uses them,
 * and the events that clips send back. The names are plain text that must match the rig's own
 * spelling, which the compiler can't check. Several groups share a clip under different constants,
 * so replacing a clip in the rig can affect more than one of them, while changing a constant
 * affects only its own users.
 */
#pragma once

#include <array>

namespace game {

// The clips of the character rig.
struct DefineAnimName {
    // An array whose length is part of its type, so a row with too many names fails to compile;
    // one with too few would compile and leave null pointers at its end.
    template <std::size_t COUNT>
    using Clips = std::array<const char*, COUNT>;

    // Previews in windows.
    static constexpr const char* Show = "hold_idle_2";
    static constexpr const char* UIShow = "dance";

    // The arena.
    static constexpr const char* Defence = "guard";
    static constexpr const char* Move = "move";
    static constexpr const char* Explosion = "burst_air";
    static constexpr const char* Whirlwind = "swing";
    // The same clip as Show_Merge_Move.
    static constexpr const char* FlyKnifeMove = "run";
    static constexpr Clips<2> FlickArr{"break", "freeze"};
    // The first one also serves the forge, as Show_Forge_Recover.
    static constexpr Clips<2> Recovers{"down_recover", "down_recover_l"};
    // By attack level: wind up, hold, strike.
    static constexpr std::array<Clips<3>, 3> AttackIdles{{{"charge_idle_1", "hold_idle_1", "hack_idle_1"},
                                                          {"charge_idle_2", "hold_idle_2", "hack_idle_2"},
                                                          {"charge_idle_3", "hold_idle_3", "hack_idle_3"}}};
    // Laid out like AttackIdles, with the level first and the phase second, both counted from 0:
    // AttackMoves[1][2] is "hack_move_2". Keep the two tables in step, so that one pair of indices
    // means the same in both.
    static constexpr std::array<Clips<3>, 3> AttackMoves{{{"charge_move_1", "hold_move_1", "hack_move_1"},
                                                          {"charge_move_2", "hold_move_2", "hack_move_2"},
                                                          {"charge_move_3", "hold_move_3", "hack_move_3"}}};

    // The forge.
    static constexpr const char* Show_Forge_Fly = "spawn";
    static constexpr const char* Show_Forge_Recover = "down_recover";
    static constexpr const char* Show_Forge_Move = "combat_run";
    static constexpr const char* Show_Move_To_Forge = "combat_run_to_attack";
    static constexpr const char* Show_Forge = "combat_attack";
    static constexpr Clips<3> Show_Idles{"basic_idle1", "basic_idle2", "basic_idle3"};

    // The merge board.
    static constexpr const char* Show_Merge_Fly = "spawn";
    // Differs from the forge's recovery clip, although both groups fly in with "spawn".
    static constexpr const char* Show_Merge_Recover = "recover_levelup";
    static constexpr const char* Show_Merge_Move = "run";
    static constexpr const char* Show_Merge_Complete_Fly = "hit";
    // These have no underscore and the first has no number, so the names can't be built from an
    // index.
    static constexpr Clips<3> Show_Merge_Idles{"idle", "idle2", "idle3"};

    // The two acts of the gacha presenter: enter, wait, draw.
    static constexpr std::array<Clips<3>, 2> Duck_Anims{{{"choujiang_birth1", "choujiang_idle1", "choujiang_start1"},
                                                         {"choujiang_birth2", "choujiang_idle2", "choujiang_start2"}}};

    // The chapter battle.
    static constexpr const char* Battle_Idle = "idle";
    static constexpr const char* Battle_Dead = "death";
    static constexpr const char* Battle_Run = "run1";
    static constexpr const char* Battle_Near_Run = "run2";
    // The captain has a near run of its own; Battle_Near_Run is a different clip.
    static constexpr const char* Battle_Captain_Near_Run = "move_F";
    static constexpr const char* Battle_Base_Atk = "attack_basic";
    static constexpr const char* Battle_Fly = "spawn";
    static constexpr const char* Battle_Fly_Recover = "recover";
    static constexpr Clips<3> Battle_Celebrate{"dance1", "dance2", "dance3"};
    static constexpr Clips<3> Battle_Captain_Attack{"attack1", "attack2", "attack3"};

    // The skill giver between missions.
    static constexpr const char* Battle_Duck_Idle = "god_idle1";
    static constexpr const char* Battle_Duck_Show = "god_skill";
    static constexpr const char* Battle_Duck_Keep = "god_idle2";
    static constexpr const char* Battle_Duck_Leave = "god_leave";
};

// The events that a clip sends to its character.
struct DefineAnimEventName {
    // Compare these by their text, not by pointer, since an event's name may come from another
    // string with the same content.
    static constexpr const char* AnimStart = "AnimStart";
    static constexpr const char* StartCollision = "StartCollision";
    static constexpr const char* EndCollision = "EndCollision";
    static constexpr const char* AnimEnd = "AnimEnd";
};

}  // namespace game
