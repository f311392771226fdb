#pragma once

#include <vector>

#include "framework/windows/ui_base_window.h"

namespace framework {
class UIList;
}

namespace game {

struct RpgSkillConfigItem;

// Stands over a paused battle and lists the skills picked so far. The battle goes on with its button, or when the
// player comes back to the game. Game time stands still meanwhile, so nothing here may wait for it.
class UIRpgPause : public framework::UIBaseWindow {
private:
    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void OnGetFocus() override { Resume(); }

    void OnShowCell(int index, engine::Node& cell);
    void OnContinueClicked();
    static void Resume();

    engine::Handle<framework::UIList> _uiList;
    // One for each pick. Null for a skill that the table lacks.
    std::vector<const RpgSkillConfigItem*> itemCells;
};

}  // namespace game
