/*
 * Tests that assets named by constants in the code or by cells in the tables are in the pack.
 * Require asks for an address, RequireInBundle first puts the address together from a bundle and a
 * name, and RequirePrefabs asks for an asset of the prefab type. The checks pass the place that
 * wants the asset: the table row, or for a constant a Place that InConstants makes from its
 * header. Constants are listed by hand, so a new one is covered only once it is added to its list.
 */
#include <fmt/core.h>

#include "config/constants/define_atlas_name.h"
#include "config/constants/define_audio_name.h"
#include "config/constants/define_effect_name.h"
#include "config/constants/define_resource_path.h"
#include "config/constants/define_shader_name.h"
#include "config/constants/define_ui_name.h"
#include "engine/assets/prefab.h"
#include "engine/render/shader.h"
#include "framework/audio/audio_manager.h"
#include "pack/tables/checks/check_assets.h"

using namespace engine;
using namespace game;

namespace pack {

namespace {

// Taken from AudioManager instead of being repeated, so the checks follow when the bundle there is
// renamed.
constexpr std::string_view AUDIO_BUNDLE = framework::AudioManager::SOUND_BUNDLE;
// Stands for a chapter that the player has yet to reach.
constexpr std::string_view UNKNOWN_CHAPTER_ICON = "icon_wenhao";

// A constant has no table row to report, so its header takes that part: "define_ui_name" gives
// src/config/constants/define_ui_name.h. The shared pointer keeps the path alive after this
// function has returned.
Place InConstants(std::string_view header) {
    return {{std::make_shared<const std::string>(fmt::format("src/config/constants/{}.h", header)), 1}};
}

// Asks only whether the address exists, not what type of asset is there. An empty address gets no
// special treatment, so callers with optional cells have to skip those themselves.
void Require(const Packer& packer, std::string_view address, const Place& wantedBy) {
    wantedBy.Expect(packer.HasAsset(address), fmt::format("there is no asset '{}'", address));
}

// An empty name stands for none.
void RequireInBundle(const Packer& packer, std::string_view bundle, std::string_view name, const Place& wantedBy) {
    // An asset inside a bundle is addressed by both names with a '#' between them, so bundle "a"
    // and name "b" give "a#b".
    if (!name.empty()) Require(packer, fmt::format("{}#{}", bundle, name), wantedBy);
}

// The header is given without folder or extension, as InConstants adds both. Asking for a Prefab
// is stricter than Require, which accepts an asset of any type.
void RequirePrefabs(const Packer& packer, std::string_view header, std::initializer_list<const char*> paths) {
    for (const char* path : paths) packer.RequireAsset<Prefab>(path, InConstants(header).origin);
}

}  // namespace

void CheckSounds(const Packer& packer, const TableSet& tables) {
    using Name = DefineAudioName;
    // A vector rather than a fixed list, because names from nested constants are appended to it
    // before the whole is checked.
    std::vector<const char*> names{Name::UI_CLICK,
                                   Name::UI_SLIDER_CHANGE1,
                                   Name::UI_SLIDER_CHANGE2,
                                   Name::SLIDE,
                                   Name::EARN_COIN,
                                   Name::COMPLETE,
                                   Name::GAME_START,
                                   Name::GAME_PREPARE,
                                   Name::GAME_COUNT_DOWN,
                                   Name::PLAYER_DEFENCE,
                                   Name::PLAYER_WHIRLWIND,
                                   Name::PLAYER_DIE,
                                   Name::HIT_BOX,
                                   Name::MATCH_WIN,
                                   Name::MATCH_FAILED,
                                   Name::SHOW_PLAYER_DROP,
                                   Name::SHOW_WEAPON_FINISH,
                                   Name::SHOW_EGG,
                                   Name::BATTLE_ENTER,
                                   Name::BATTLE_PLAYER_ENTER,
                                   Name::BATTLE_START_ATTACK,
                                   Name::BATTLE_START_RETREAT,
                                   Name::BATTLE_DUCK_SHOW,
                                   Name::BATTLE_DUCK_KEEP,
                                   Name::BATTLE_DUCK_LEAVE,
                                   Name::BATTLE_WIN,
                                   Name::BATTLE_FAILED,
                                   Name::BATTLE_PLAYER_ATTACK_AUDIO,
                                   Name::BATTLE_Monster_ATTACK_AUDIO};
    std::ranges::copy(Name::SHOW_MERGED, std::back_inserter(names));
    // The names lie one level deeper here, so each inner group is appended in turn.
    for (const auto& pair : Name::DUCK_MASTER_AUDIOS) std::ranges::copy(pair, std::back_inserter(names));
    for (const char* name : names) RequireInBundle(packer, AUDIO_BUNDLE, name, InConstants("define_audio_name"));

    // The audios are spread over several sheets, hence the two loops. A failure is put to the row,
    // not to the header of the constants.
    for (const auto& audios : tables.audios) {
        for (const auto& row : audios) RequireInBundle(packer, AUDIO_BUNDLE, row.name, row);
    }
    // This scenebgm is a name within the sound bundle. The sceneBgm in CheckMusic looks similar
    // but is a full address.
    for (const auto& row : tables.sceneCards) RequireInBundle(packer, AUDIO_BUNDLE, row.scenebgm, row);
}

// Music is asked for by full address, so the bundle of the sounds plays no part here.
void CheckMusic(const Packer& packer, const TableSet& tables) {
    const Place constants = InConstants("define_audio_name");
    Require(packer, DefineAudioName::MAIN_MUSIC, constants);
    Require(packer, DefineAudioName::SPEED_UP_MUSIC, constants);
    for (const char* path : DefineAudioName::MATCH_MUSIC_ARR) Require(packer, path, constants);
    for (const auto* scenes : {&tables.scenes, &tables.compareScenes}) {
        for (const auto& row : *scenes) {
            // A scene may leave its music empty. Without this test, Require would look for an
            // asset with an empty address.
            if (!row.sceneBgm.empty()) Require(packer, row.sceneBgm, row);
        }
    }
}

void CheckEffects(const Packer& packer, const TableSet& tables) {
    using Name = DefineEffectName;
    RequirePrefabs(
        packer, "define_effect_name",
        {Name::HIT1, Name::HIT2, Name::HIT3, Name::HIT_FINAL, Name::HIT_FLOOR, Name::PLAYER_DIE, Name::PLAYER_MERGE,
         Name::BOX_HIT, Name::BUFF_NOTICE, Name::UI_GLOW, Name::SHOW_FORGE_WEAPON, Name::CAPTAIN_EFFECT});
    for (const auto& row : tables.buffs) {
        for (const std::string& effect : {row.playerEffect, row.weaponEffect}) {
            // An empty cell and the value TRAIL_EFFECT are both let through, as neither is looked
            // up as a prefab. Any other text must be the path of one.
            if (!effect.empty() && effect != row.TRAIL_EFFECT) packer.RequireAsset<Prefab>(effect, row.origin);
        }
    }
}

// Shaders are found by name through Shader::Find and not through the packer. The unused parameters
// stay so that the function has the same signature as the other checks.
void CheckShaders(const Packer&, const TableSet&) {
    using Name = DefineShaderName;
    for (const char* name :
         {Name::PLAYER_ENTITY_TOON, Name::WEAPON_ENTITY_TOON, Name::ITEM_TEXTURE_COLOR, Name::ATTACK_NOTICE_COLOR_ALPHA,
          Name::MAP_SCALE_NOTICE, Name::UI_GREY, Name::TRAIL, Name::UI_FLASH, Name::UI_GLOW}) {
        InConstants("define_shader_name")
            .Expect(Shader::Find(name) != nullptr, fmt::format("there is no shader '{}'", name));
    }
}

// Asks for the atlases first and then for the icons inside them. An icon is addressed within one
// atlas, so it must be in the one its table uses: buffs and scene cards share ICON_BUFF_PATH,
// while skills use ICON_UI_ALL_SUB. An icon cell may be empty.
void CheckSprites(const Packer& packer, const TableSet& tables) {
    using Name = DefineAtlasName;
    for (const char* atlas : {Name::UI_MAIN_PATH_EN, Name::UI_MAIN_PATH_ZH, Name::ICON_BUFF_PATH, Name::ICON_EMOJI_PATH,
                              Name::ICON_UI_ALL, Name::ICON_UI_ALL_SUB}) {
        Require(packer, atlas, InConstants("define_atlas_name"));
    }
    for (const auto& row : tables.buffs) RequireInBundle(packer, Name::ICON_BUFF_PATH, row.icon, row);
    for (const auto& row : tables.sceneCards) RequireInBundle(packer, Name::ICON_BUFF_PATH, row.buffIcon, row);
    for (const auto& row : tables.skills) RequireInBundle(packer, Name::ICON_UI_ALL_SUB, row.icon, row);
}

void CheckScenePictures(const Packer& packer, const TableSet& tables) {
    // Unlike the icons of these cards, the picture cannot be left out, since Require makes no
    // exception for an empty name.
    for (const auto& row : tables.sceneCards) Require(packer, row.PicturePath(), row);
}

void CheckCardPictures(const Packer& packer, const TableSet& tables) {
    // The cell holds only an icon's name. ChapterIconPath turns it into an address, here and for
    // the buildings alike, so both tables draw on the same set of icons.
    for (const auto& row : tables.chapterCards) Require(packer, ChapterIconPath(row.chapterIcon), row);
    for (const auto& row : tables.buildings) Require(packer, ChapterIconPath(row.chapterIcon), row);
    // No single row asks for this icon, so the buildings table as a whole is given as the place
    // that wants it.
    Require(packer, ChapterIconPath(UNKNOWN_CHAPTER_ICON), tables.buildings);
}

// Both languages are asked for together, so a pack with only one of the logos does not pass.
void CheckLogos(const Packer& packer, const TableSet&) {
    Require(packer, DefineAtlasName::UI_LOGO_PATH_EN, InConstants("define_atlas_name"));
    Require(packer, DefineAtlasName::UI_LOGO_PATH_ZH, InConstants("define_atlas_name"));
}

// Two calls, because a call carries one header for its messages and these names are put down to
// two different ones.
void CheckStartUpWindows(const Packer& packer, const TableSet&) {
    using Name = DefineUIName;
    RequirePrefabs(packer, "define_resource_path", {DefineResourcePath::PLAYER_ROOT_PATH, DefineSceneName::GAME_MAIN});
    RequirePrefabs(packer, "define_ui_name", {Name::UI_LOADING, Name::UI_CONNECTING, Name::UI_TEST_RECORD});
}

// This and the other window checks differ only in their lists. Being separate functions, they can
// be called one by one for the windows of a single part of the game.
void CheckArenaWindows(const Packer& packer, const TableSet&) {
    using Name = DefineUIName;
    RequirePrefabs(packer, "define_ui_name",
                   {Name::UI_GAME_INFO, Name::UI_GAME_OVER, Name::UI_JOYSTICK, Name::UI_PLAYER_INFO,
                    Name::UI_GAME_REVIVE, Name::UI_GAME_PREPARE, Name::UI_GAME_BUFF});
}

void CheckStageWindows(const Packer& packer, const TableSet&) {
    using Name = DefineUIName;
    RequirePrefabs(packer, "define_ui_name",
                   {Name::UI_FORG_WEAPON, Name::UI_UNLOCK_SKIN, Name::UI_OFFLINE_NOTE, Name::UI_BUFF_POPUP,
                    Name::UI_UNLOCK_POPUP});
}

void CheckHomeWindows(const Packer& packer, const TableSet&) {
    using Name = DefineUIName;
    RequirePrefabs(packer, "define_ui_name",
                   {Name::UI_GAME_START, Name::UI_SELECT_BATTLE, Name::UI_GAME_SETTING, Name::UI_GAME_NOTICE,
                    Name::UI_GAME_GUIDE, Name::UI_SEVEN_DAY, Name::UI_GAME_GACHA, Name::UI_SELECT_CHAPTER});
}

// The list also holds small pieces such as UI_HPBAR and UI_DAMAGE, which must be prefabs just like
// the full windows.
void CheckChapterWindows(const Packer& packer, const TableSet&) {
    using Name = DefineUIName;
    RequirePrefabs(packer, "define_ui_name",
                   {Name::UI_BATTLE_DYNAMIC, Name::UI_HPBAR, Name::UI_DAMAGE, Name::UI_BATTLE_CAMERA_OPERATION,
                    Name::UI_RPG_GETSKILL, Name::UI_RPG_UPGRADESKILL, Name::UI_BATTLE_MAIN, Name::UI_CHAPTER_OVER,
                    Name::UI_RPG_PAUSE, Name::UI_BATTLE_SMART});
}

}  // namespace pack
