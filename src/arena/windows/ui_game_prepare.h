#pragma once

#include "framework/windows/ui_base_window.h"

namespace game {

// Counts 3, 2, 1 over the waiting arena and then starts the match, which closes it. The buffs that the player has
// brought along begin at 1.
class UIGamePrepare : public framework::UIBaseWindow {
private:
    // Just under 4, so that the first number is 3 and stands as long as the others.
    static constexpr float PREPARE_SECONDS = 3.999f;

    void AwakeImpl() override;
    void OnShow() override { _prepareRemainTime = PREPARE_SECONDS; }
    void UpdateImpl() override { UpdateRemainTime(); }

    void UpdateRemainTime();
    void ShowNumber(int number);

    float _prepareRemainTime = PREPARE_SECONDS;
    int _lastRemainTime = -1;
    engine::Handle<engine::Text> _txtTime;
};

}  // namespace game
