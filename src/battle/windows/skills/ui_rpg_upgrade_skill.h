#pragma once

#include <vector>

#include "framework/windows/ui_base_window.h"

namespace framework {
class UIList;
}

namespace game {

class RpgSkillGroup;
struct RpgSkillConfigItem;

// Lists every chapter skill at the player's level, over the home window. Stars open a skill's next level, and gold
// buys it.
class UIRpgUpgradeSkill : public framework::UIBaseWindow {
private:
    struct RpgUpgradeSkillCellData {
        const RpgSkillGroup* skillGroupConfig = nullptr;
        // The group's row at the player's level.
        const RpgSkillConfigItem* skillConfig = nullptr;
        // Null while the entry is out of view.
        engine::Handle<engine::Node> rootObj;
    };

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;

    void OnShowCell(int index, engine::Node& cell);
    void OnHideCell(int index, engine::Node& cell);
    static void RefreshSkillItem(const RpgUpgradeSkillCellData& entry);
    void RefreshGold();
    void OnUpgradeButtonClicked(int index);
    void OnCloseClicked();

    engine::Handle<framework::UIList> _uiList;
    engine::Handle<engine::Text> _txtgold;
    engine::Handle<engine::Text> _starProgress;
    std::vector<RpgUpgradeSkillCellData> itemCells;
};

}  // namespace game
