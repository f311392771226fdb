/*
 * Names the sounds and music that the code plays, grouped by where they are heard. Sounds are
 * bundle names without folder or extension, while music entries are full asset paths, so the two
 * kinds can't be swapped. Some sounds serve several constants, and replacing such a sound in the
 * bundle changes it for all of them.
 */
#pragma once

#include <array>

namespace game {

// Sounds go by their name in the audio bundle, music by its asset path.
struct DefineAudioName {
    // Windows.
    static constexpr const char* UI_CLICK = "click";
    // The text "7" is the sound's name, not an index; PLAYER_WHIRLWIND's "2" is likewise a name.
    static constexpr const char* UI_SLIDER_CHANGE1 = "7";
    static constexpr const char* UI_SLIDER_CHANGE2 = "common2";
    static constexpr const char* SLIDE = "slide";
    static constexpr const char* EARN_COIN = "coin_count";
    static constexpr const char* COMPLETE = "complete";

    // The arena.
    static constexpr const char* GAME_START = "start2";
    static constexpr const char* GAME_PREPARE = "countdown";
    static constexpr const char* GAME_COUNT_DOWN = "lasttime";
    static constexpr const char* PLAYER_DEFENCE = "parry";
    static constexpr const char* PLAYER_WHIRLWIND = "2";
    static constexpr const char* PLAYER_DIE = "die";
    static constexpr const char* HIT_BOX = "getitems";
    static constexpr const char* MATCH_WIN = "match_win";
    static constexpr const char* MATCH_FAILED = "defeat";

    // The stage.
    static constexpr const char* SHOW_PLAYER_DROP = "drop";
    static constexpr const char* SHOW_WEAPON_FINISH = "weaponfinished";
    static constexpr const char* SHOW_EGG = "wing";
    // Numbered from 1 but indexed from 0: SHOW_MERGED[0] is "heti1" and SHOW_MERGED[5] is "heti6".
    static constexpr std::array<const char*, 6> SHOW_MERGED{"heti1", "heti2", "heti3", "heti4", "heti5", "heti6"};

    // A pair for each act of the gacha presenter.
    static constexpr std::array<std::array<const char*, 2>, 2> DUCK_MASTER_AUDIOS{
        {{"yadashi1", "yadashi2"}, {"yadashi3", "yadashi4"}}};

    // The chapter battle.
    static constexpr const char* BATTLE_ENTER = "start2";
    // The same sound as SHOW_MERGED[0].
    static constexpr const char* BATTLE_PLAYER_ENTER = "heti1";
    static constexpr const char* BATTLE_START_ATTACK = "start3";
    static constexpr const char* BATTLE_START_RETREAT = "liule";
    // This and the next two follow the skill giver's show, keep and leave clips.
    static constexpr const char* BATTLE_DUCK_SHOW = "hetong1";
    static constexpr const char* BATTLE_DUCK_KEEP = "hetong2";
    static constexpr const char* BATTLE_DUCK_LEAVE = "hetong3";
    static constexpr const char* BATTLE_WIN = "battle_win";
    static constexpr const char* BATTLE_FAILED = "battle_defeat";
    static constexpr const char* BATTLE_PLAYER_ATTACK_AUDIO = "basic";
    static constexpr const char* BATTLE_Monster_ATTACK_AUDIO = "scallion";

    // Music.
    static constexpr const char* MAIN_MUSIC = "data/music/home_bgm.mp3";
    static constexpr const char* SPEED_UP_MUSIC = "data/music/homefast_bgm.mp3";
    // The first path has no number, so pick by index, 0 to 2, rather than building the name.
    static constexpr std::array<const char*, 3> MATCH_MUSIC_ARR{
        "data/music/battle_bgm.mp3", "data/music/battle_bgm2.mp3", "data/music/battle_bgm3.mp3"};
};

}  // namespace game
