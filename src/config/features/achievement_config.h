#pragma once

#include <map>

#include "config/table/row_table.h"

namespace game {

enum class AchievementType {
    None,
    UnlockScene,
    WatchAd,
    Get3StarCount,
    Get4StarCount,
    Get5StarCount,
    Get6StarCount,
    Get7StarCount,
    OwnNormalSkin,
    OwnNormalWeapon,
    OwnActivitySkin,
    OwnActivityWeapon,
    MaxKnifeLength,
    SingleKillEnemy,
    KillEnemy,
    Max
};

enum class AchievementRewardType { None, Gold, Star, Max };
enum class AchievementState { None, NotGet, Geted, Max };

struct AchievementConfigItem {
    int id = 0;
    int group = 0;            // an AchievementType
    int condition = 0;        // the count to reach; for UnlockScene, the scene
    int nextid = 0;           // 0 or less ends the chain
    std::vector<int> reward;  // an AchievementRewardType and an amount
    int descid = 0;
    std::string trophyicon;
    std::string rewardicon;

    TABLE_COLUMNS(id, group, condition, nextid, reward, descid, trophyicon, rewardicon)

    game::AchievementType AchievementType() const { return static_cast<game::AchievementType>(group); }
    AchievementRewardType RewardType() const;
    int RewardCount() const;
};

// The achievements, in chains of one kind each.
class AchievementConfig : public KeyedTable<AchievementConfigItem> {
public:
    static constexpr std::string_view NAME = "achievementconfig";

    AchievementConfig();

    void UnInitialize() override;

    // Each list is in ascending order of `condition`.
    const std::map<AchievementType, RowList>& AchievementGroups() const { return _achievementGroups; }

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;

    std::map<AchievementType, RowList> _achievementGroups;
};

}  // namespace game
