#pragma once

#include "framework/windows/ui_base_window.h"

namespace game {

struct SevendayConfigItem;

// The daily sign-in: a card for each day with its reward, of which today's can be claimed. Claiming is the only way
// out. The home window decides when it is due; this one does not look at the date.
class UISevenDay : public framework::UIBaseWindow {
private:
    void AwakeImpl() override {}
    void InitStaticLanguage() override;
    void OnShow() override;

    void InitRewards();
    void InitSingleReward(engine::Node& card, int day, const SevendayConfigItem& reward);
    void InitRewardSlot(engine::Node& slot, int index, const SevendayConfigItem& reward);
    static void OnGetRewardClicked(const SevendayConfigItem& reward);
};

}  // namespace game
