#pragma once

#include <queue>

#include "framework/windows/ui_base_window.h"

namespace game {

class BattlePlayerEntity;

// A number that rises from a character and fades, and then goes back to UIBattleDynamic.
class UIBattleDamageUI : public engine::Component {
public:
    void SetDamageVal(float val, const BattlePlayerEntity& target, bool isCritical);

private:
    void Awake() override;
    void Recycle();

    engine::Handle<engine::Text> _damageText;
    engine::Color _yellow;
    engine::Color _green;
    engine::Color _red;
};

// The window of the marks that follow the fighters: it lends out the floating numbers, and the health bars are made
// under it. It takes no input.
class UIBattleDynamic : public framework::UIBaseWindow {
public:
    static constexpr int NUMBER_COUNT = 10;

    // Negative for damage, positive for healing. It is dropped while all the numbers are in the air.
    void ShowDamageOrRecovery(float damage, const BattlePlayerEntity& target, bool isCritical);
    void RecycleDamageUI(UIBattleDamageUI& damageUI);

private:
    void AwakeImpl() override;
    void OnDestroyImpl() override { damageQueue = {}; }

    void OnDamageUILoaded(framework::resource::ResourceInfo& info);

    // The idle ones.
    std::queue<engine::Handle<UIBattleDamageUI>> damageQueue;
};

}  // namespace game
