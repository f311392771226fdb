#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

// The small records that the player data holds and hands out.
namespace game {

struct GameDataConst {
    // Stands for "no character", "no blade" or "no item".
    static constexpr int NONE = -1;
    // The most bought characters that may wait for a cell of the board.
    static constexpr int TotalStoredRoles = 60;
};

// The group of an A/B test that the player is in. None means that it has not been drawn yet.
enum class EABTest { TestA, TestB, TestC, TestD, None };

// One owned character, and how often its tier has been bought.
struct RoleInfo {
    int id = 0;
    int buyTime = 0;

    bool operator==(const RoleInfo&) const = default;
};

// How many robots of one difficulty take the field.
struct RobotInfo {
    int id = 0;
    int count = 0;

    bool operator==(const RobotInfo&) const = default;
};

// What the monsters of one chapter look like.
struct ChapterMonsterInfo {
    int monsterSkinId = 0;
    int monsterWeaponId = 0;

    bool operator==(const ChapterMonsterInfo&) const = default;
};

// One member of the team that goes into a chapter.
struct BattlePlayerData {
    int playerId = 0;
    int weaponId = 0;
    bool isCaptain = false;
    bool isSpecialSkin = false;
    // Rows of the role attribute table.
    int playerAttributeId = 0;
    int weaponAttributeId = 0;
};

// One step of an earnings table: the share of the board's output that a second pays.
struct OutputRangeData {
    int Time = 0;
    float Percent = 0;
};

// One roll of the gacha. An id is -1 when its pool has run too low.
struct GachaResult {
    int skinId = GameDataConst::NONE;
    int weaponId = GameDataConst::NONE;
    std::vector<int> buffs;
};

// The price of the next stat level, and the name of the player's rank.
struct LevelUpInfo {
    int gold = 0;
    std::string dan;
};

// The blades still to be forged, by their random group, each queue in the order it will be handed out.
using LockedWeaponQueues = std::map<int, std::deque<int>>;

// Why gold changes hands.
struct GoldSource {
    static constexpr const char* Default = "";
    static constexpr const char* OnlineEarn = "OnlineEarn";
    static constexpr const char* OfflineEarn = "OfflineEarn";
    static constexpr const char* BuyWeapon = "BuyWeapon";
    static constexpr const char* BattleEarn = "BattleEarn";
    static constexpr const char* GoldEgg = "GoldEgg";
    static constexpr const char* MergeEgg = "MergeEgg";
    static constexpr const char* BuySkin = "BuySkin";
    static constexpr const char* HeartSync = "HeartSync";
    static constexpr const char* MergeExtraGold = "MergeExtraGold";
    static constexpr const char* SkinLevelReward = "SkinLevelReward";
    static constexpr const char* WeaponLevelReward = "WeaponLevelReward";
    static constexpr const char* SevendayReward = "SevendayReward";
    static constexpr const char* AchievementReward = "AchievementReward";
    static constexpr const char* UpgradeSkill = "UpgradeSkill";
    static constexpr const char* ChapterBattleEarn = "ChapterBattleEarn";
};

// Where stars come from. These go out with an analytics event.
struct StarSource {
    static constexpr const char* Default = "";
    static constexpr const char* Game = "game";
    static constexpr const char* Battle = "battle";
    static constexpr const char* Activity = "activity";
    static constexpr const char* Achievement = "achievement";
};

}  // namespace game
