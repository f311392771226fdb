#pragma once

#include <functional>
#include <map>
#include <vector>

#include "config/features/achievement_config.h"
#include "framework/windows/ui_base_window.h"

namespace framework {
class UIList;
}

namespace game {

// The achievement that each group has come to, with its condition and its reward. No screen leads here, so it has no
// layout and its cells are blank. A layout would name the scroll list in the field `list`.
class UIAchievement : public framework::UIBaseWindow {
public:
    // One for each group from which something has been claimed.
    const std::vector<const AchievementConfigItem*>& Achievements() const { return _achievements; }
    bool CheckCondition(const AchievementConfigItem* row) const;
    // Pays for the row at that place of the list, whether or not its condition is met, and lists its successor there.
    void OnGetRewardClicked(int index, engine::Node* cell, const AchievementConfigItem* row);

    void Describe(engine::Fields& fields) override;

protected:
    void AwakeImpl() override;
    void OnShow() override;

private:
    void InitAchievementItems();

    std::map<AchievementType, std::function<bool(const AchievementConfigItem&)>> _conditionCheckFunc;
    engine::Handle<framework::UIList> _loopLst;
    std::vector<const AchievementConfigItem*> _achievements;
};

}  // namespace game
