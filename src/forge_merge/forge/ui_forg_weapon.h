#pragma once

#include <array>
#include <vector>

#include "forge_merge/shared/stage_window.h"
#include "forge_merge/stage/stage_types.h"

namespace game {

struct WeaponForgeConfigItem;

// The forge: the player buys the next blade, watches the workers hammer it on the stage, and picks the blade to carry.
//
// The work itself is done by GameDataManager, whether or not this window is open. The figures on the stage only show
// it: one worker for each blade owned, and the extra ones of a boost. Those who rest do not slow it down.
class UIForgWeapon : public StageWindow {
public:
    enum class WeaponState {
        Owned,
        // The next blade, before it is paid for.
        Unlocked,
        Forging,
        Unknown,
        // The places for blades from the sign-in and the gacha, empty and filled.
        UnknownActivity,
        Activity
    };

    // An entry of the list.
    struct WeaponInfo {
        int Index = 0;
        WeaponState State = WeaponState::Unknown;
        // Null while it is unknown.
        const WeaponConfigItem* config = nullptr;

        bool IsOwned() const { return State == WeaponState::Owned || State == WeaponState::Activity; }
    };

    const std::vector<WeaponInfo>& WeaponItems() const { return _weaponItems; }

private:
    // The window's life, and the course of a forge (ui_forg_weapon.cpp)

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void RefreshImpl() override;
    void UpdateImpl() override;
    void OnGetFocus() override;
    void OnBackBtnClicked() override;
    void ReadTiers();
    void InitView();
    void RefreshInfos();
    void OnBuyClicked(int position) override { OnUnlockClicked(position); }
    // The buy button of the next blade.
    void OnUnlockClicked(int position);
    void UpdateForgeProgress();
    void OnForgeCompleted(int id, int nextId);
    engine::Routine CoOnWeaponForgeFinished(int id);

    // The list (ui_forg_weapon_list.cpp)

    void InitScrollList();
    void AddEntries(const std::vector<int>& weaponIds, int firstIndex, WeaponState state);
    void RevealNextBlade(int nextId);
    // These give the first match, or NO_POSITION.
    int FindBlade(int weaponId) const;
    int FindState(WeaponState state) const;
    CellLook LookOf(int position) const override;
    void OnSelected(int position) override;
    void RefreshUseButton();
    void OnEquipClicked() override;
    void OnUseNew(int id);
    void OnSwapped(int oldId, int newId);

    // The stage and its workers (ui_forg_weapon_stage.cpp)

    StageSize GetScaleSize() const;
    float BladeScale() const;
    void SetCameraOffset() const;
    void OnStartForgeWeapon(bool isInit);
    void ShowFinishedBlade();
    void ShowLevel() const;
    void OnForgingBladeLanded();
    void OnFinishedBladeLanded();
    void DropWorkers(int playerId, const std::vector<int>& weaponIds, EPlayerShowState completeState) const;
    void UpdateWorkerArrivals();
    void DropTempWorkers();
    void DismissTempWorkers();
    void UpdateRest();
    static void EndRest();

    // Boosts and the tutorial (ui_forg_weapon_boosts.cpp)

    const SpeedUpBuffData& CurBuffData() const;
    void RefreshSpeedUp();
    void PlayTopSpeedMusic() const;
    void OnSpeedButtonClicked() override;
    void UpdateEgg();
    void RemoveEgg();
    void OnEggButtonClicked() override;
    void OnStartBuff();
    void StartSpeedUp(int level);
    void StartExtraWorkers();
    // The step of the tutorial that is due now, or GS_NONE.
    static int CheckGuideState();
    void CheckNextGuide();
    engine::Node* FindGuideTarget() override;

    engine::Handle<engine::Node> _imgForgeProgressBg;
    engine::Handle<engine::Image> _imgForgeProgress;
    engine::Handle<engine::Text> _txtForgeProgress;

    // When the next of the once-a-second steps is due.
    double _lastCheckTime = 0;
    // The level reached, and the one being worked towards.
    const WeaponForgeConfigItem* _curForgeConfigItem = nullptr;
    const WeaponForgeConfigItem* _curForgingConfigItem = nullptr;
    std::vector<WeaponInfo> _weaponItems;
    // The position of the blade that is on the anvil or next to be bought.
    int _curForgingWeapon = NO_POSITION;
    // That blade has landed. Workers, rests and eggs come only while this is set.
    bool _startForge = false;

    // The owned blade whose worker drops in next, and the seconds since the last one did.
    size_t _loadWorkerIndex = 0;
    float _fallDelay = 0;
    // The blades of the last group that dropped in all at once.
    std::vector<int> _tempWorkers;
    // The seconds counted towards the next rest, and how many it takes.
    float _lazyDelay = 0;
    float _lazyTime = 0;
    std::array<float, 2> _lazyTimeRange{};
    std::array<float, 2> _lazyPercentRange{};

    SpeedUpTable _speedUpBuffDatas;
    float _showEggInitTime = 0;
    // Eggs come only above this level.
    int _showEggLevelLimit = 0;
};

}  // namespace game
