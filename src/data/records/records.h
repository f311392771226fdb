#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bignumber/big_number.h"
#include "data/game_data_types.h"
#include "framework/date_time.h"

// The nine records of the saved game. Each struct has the values of a new profile, and its Layout is the file format:
// the fields in the order they are stored, with nothing around them. Players' saves depend on that order, so a layout
// never changes; new fields go into a new record. A field's prefix is the record that brought it, and the ones from
// before that habit live in V3.
namespace game {

// The next blade of the old scheme, in which blades unlocked by waiting.
struct WeaponLockInfo {
    int id = GameDataConst::NONE;
    float remainTime = -1;
};

// The profile itself: currencies, collections, the forge and the settings. The other records refer to it.
struct RecordV3 {
    super_calculator::BigNumber v3_gold;
    super_calculator::BigNumber v3_storedGold;  // the online pot
    std::vector<int> v3_ownedWeaponsArray;
    int v3_forgingWeaponId = 0;
    float v3_forgeRemainTime = 0;
    bool v3_isForging = false;
    int v3_star = 0;
    int v3_selectSceneId = 0;
    std::vector<int> v3_freeRoles;  // on the board
    std::vector<RoleInfo> v3_ownedRolesArray;
    // What the player chose, whether or not a pause has muted the game.
    float lastMusicVolume = 1;
    float lastAudioVolume = 1;
    float lastPlayerVolume = 1;
    int v3_dailyWatchVideoTime = 0;
    int64_t v3_lastAssignTime = 0;  // of the last check for a new day
    int v3_guideStep = 0;           // unused
    std::string userId;
    std::string userCreateTime;
    std::string name = "玩家";
    int gold = 0;
    int moveSpeedLevel = 0;
    int attackLevel = 0;
    int offlineIncomeLevel = 0;
    int curLevelUpIndex = 0;
    int64_t lastOfflineTime = 0;  // of the last save point
    // The old unlock scheme, which no screen reads.
    WeaponLockInfo curLockWeapon;
    std::set<int> unlockWeapons;
    std::set<int> unlockSkins;
    int curSkinId = 0;
    int curWeaponId = 0;
    int exp = 0;
    float maxWeaponLength = 0;
    float watchWeaponAdRemainTime = 0;
    int curRobotId = 1;
    bool vibrate = true;
    int matchCount = 0;  // long early matches count twice
    int guideStep = 0;
    int loginTimes = 0;
    int offlineGold = 0;
    std::vector<RobotInfo> robotInfos;
    int highRank = std::numeric_limits<int>::max();
    float totalMatchTime = 0;
    bool openAudio = true;

    static void Layout(auto& io, auto& r) {
        io(r.v3_gold, r.v3_storedGold, r.v3_ownedWeaponsArray, r.v3_forgingWeaponId, r.v3_forgeRemainTime);
        io(r.v3_isForging, r.v3_star, r.v3_selectSceneId, r.v3_freeRoles, r.v3_ownedRolesArray);
        io(r.lastMusicVolume, r.lastAudioVolume, r.lastPlayerVolume);
        io(r.v3_dailyWatchVideoTime, r.v3_lastAssignTime, r.v3_guideStep, r.userId, r.userCreateTime, r.name);
        io(r.gold, r.moveSpeedLevel, r.attackLevel, r.offlineIncomeLevel, r.curLevelUpIndex, r.lastOfflineTime);
        io(r.curLockWeapon.id, r.curLockWeapon.remainTime, r.unlockWeapons, r.unlockSkins, r.curSkinId, r.curWeaponId);
        io(r.exp, r.maxWeaponLength, r.watchWeaponAdRemainTime, r.curRobotId, r.vibrate, r.matchCount, r.guideStep);
        io(r.loginTimes, r.offlineGold, r.robotInfos, r.highRank, r.totalMatchTime, r.openAudio);
    }
};

// The tutorial, the timed buffs and the characters that wait for the board.
struct RecordV4 {
    bool v4_selectSkinClicked = false;
    int v4_skinSpeakIndex = 0;
    bool v4_buyRoleClicked = false;
    bool v4_skinSpeedUpClicked = false;
    bool v4_skinEggClicked = false;
    bool v4_skinSpeedUpUse = false;
    bool v4_skinEggUse = false;
    bool v4_selectWeaponClicked = false;
    bool v4_buyWeaponClicked = false;
    bool v4_weaponSpeedUpClicked = false;
    bool v4_weaponEggClicked = false;
    bool v4_weaponSpeedUpUse = false;
    bool v4_weaponEggUse = false;
    bool v4_selectSceneClicked = false;
    int v4_mergeSpeedUpLevel = 0;
    float v4_mergeSpeedUpValue = 1;
    float v4_mergeSpeedUpRemainTime = 0;
    int v4_forgeSpeedUpLevel = 0;
    float v4_forgeSpeedUpValue = 1;
    float v4_forgeSpeedUpRemainTime = 0;
    int v4_forgeExtraWorkerLevel = 0;
    float v4_forgeExtraWorkerRemainTime = 0;
    std::deque<int> v4_storedRoles;

    static void Layout(auto& io, auto& r) {
        io(r.v4_selectSkinClicked, r.v4_skinSpeakIndex, r.v4_buyRoleClicked, r.v4_skinSpeedUpClicked);
        io(r.v4_skinEggClicked, r.v4_skinSpeedUpUse, r.v4_skinEggUse);
        io(r.v4_selectWeaponClicked, r.v4_buyWeaponClicked, r.v4_weaponSpeedUpClicked, r.v4_weaponEggClicked);
        io(r.v4_weaponSpeedUpUse, r.v4_weaponEggUse, r.v4_selectSceneClicked);
        io(r.v4_mergeSpeedUpLevel, r.v4_mergeSpeedUpValue, r.v4_mergeSpeedUpRemainTime);
        io(r.v4_forgeSpeedUpLevel, r.v4_forgeSpeedUpValue, r.v4_forgeSpeedUpRemainTime);
        io(r.v4_forgeExtraWorkerLevel, r.v4_forgeExtraWorkerRemainTime);
        io.Queue(r.v4_storedRoles, GameDataConst::TotalStoredRoles);
    }
};

// The merge eggs shown today.
struct RecordV5 {
    int v5_mergeEggShowCount = 0;

    static void Layout(auto& io, auto& r) { io(r.v5_mergeEggShowCount); }
};

// The offline pot.
struct RecordV6 {
    super_calculator::BigNumber v6_offLineStoredGold;
    bool v6_enableFollowJoystick = false;
    int64_t v6_offLineTotalTime = 0;

    static void Layout(auto& io, auto& r) {
        io(r.v6_offLineStoredGold, r.v6_enableFollowJoystick, r.v6_offLineTotalTime);
    }
};

// The sign-in, and what it and the gacha have given.
struct RecordV7 {
    int v7_extraGoldCount = 0;
    std::vector<int> v7_activitySkins;
    std::vector<int> v7_activityWeapons;
    int v7_sevenDayCount = 0;
    framework::DateTime v7_sevenDayLastDate{1, 1, 1};

    static void Layout(auto& io, auto& r) {
        io(r.v7_extraGoldCount, r.v7_activitySkins, r.v7_activityWeapons, r.v7_sevenDayCount, r.v7_sevenDayLastDate);
    }
};

// Two A/B tests, the achievements and the gacha.
struct RecordV8 {
    int v8_sceneConfigIndex = -1;
    EABTest v8_batteTimeABTest = EABTest::None;
    EABTest v8_battleBuffABTest = EABTest::None;
    std::map<int, int> v8_ownAchievements;  // by type, the last one claimed
    std::map<int, int> v8_starCounts;       // by stars, the matches that ended with them
    int v8_totalWatchAdCount = 0;
    int v8_totalEatChickenCount = 0;
    int v8_totalKillEnemy = 0;
    int v8_singleMaxKillEnemy = 0;
    int v8_dailyGachaTime = 0;
    // The candidates of the series under way.
    std::vector<int> v8_gachaSkins;
    std::vector<int> v8_gachaWeapons;
    bool v8_showFirstGacha = false;
    int v8_realMatchCount = 0;

    static void Layout(auto& io, auto& r) {
        io(r.v8_sceneConfigIndex, r.v8_batteTimeABTest, r.v8_battleBuffABTest, r.v8_ownAchievements, r.v8_starCounts);
        io(r.v8_totalWatchAdCount, r.v8_totalEatChickenCount, r.v8_totalKillEnemy, r.v8_singleMaxKillEnemy);
        io(r.v8_dailyGachaTime, r.v8_gachaSkins, r.v8_gachaWeapons, r.v8_showFirstGacha, r.v8_realMatchCount);
    }
};

// The chapters, their skills and the stamina that they cost.
struct RecordV9 {
    std::vector<int> v9_unlockedRpgSkills;
    std::map<int, ChapterMonsterInfo> v9_chapterMonsterInfos;
    int v9_curChapter = 0;
    int v9_curChapterLevel = 0;
    int v9_stamina = 0;
    float v9_lastRecoverStaminaTime = 0;  // seconds to the next step
    bool v9_upgradeSkillClicked = false;
    bool v9_rpgBattleClicked = false;

    static void Layout(auto& io, auto& r) {
        io(r.v9_unlockedRpgSkills, r.v9_chapterMonsterInfos, r.v9_curChapter, r.v9_curChapterLevel, r.v9_stamina);
        io(r.v9_lastRecoverStaminaTime, r.v9_upgradeSkillClicked, r.v9_rpgBattleClicked);
    }
};

// The scenes that the player had reached before their prices rose.
struct RecordV10 {
    int v10_maxUnlockIOLevel = -1;

    static void Layout(auto& io, auto& r) { io(r.v10_maxUnlockIOLevel); }
};

// Full-screen advertisements.
struct RecordV11 {
    float v11_newerSlashCD = 0;  // the play that a new player gets without them
    EABTest v11_slashAdsABTest = EABTest::None;

    static void Layout(auto& io, auto& r) { io(r.v11_newerSlashCD, r.v11_slashAdsABTest); }
};

}  // namespace game
