#pragma once

#include <array>
#include <vector>

#include "forge_merge/board/board_slots.h"
#include "forge_merge/shared/stage_window.h"

namespace game {

class GameDataManager;
struct RoleMergeConfigItem;

// The merge board. Characters fall onto the stage when they are bought, from an egg, or by themselves, and each earns
// gold for as long as it stands there. Every so often two of a kind walk to the centre and become one of the next kind,
// which unlocks that kind the first time. The list below sells the kinds and equips them.
//
// Between two openings the board is only the list of kinds in the player data. A refresh is told by its "tag": see
// RefreshImpl.
class UIUnlockSkin : public StageWindow {
public:
    const BoardSlots& Slots() const { return _board; }
    // The board is catching up on the merges that a speed-up would have made while it was closed.
    bool IsInFlashMode() const;

private:
    enum class SkinState {
        // Not on sale yet.
        Owned,
        CanBuy,
        Unknown,
        // An empty place for a gift, and a character that was one.
        UnknownActivity,
        Activity
    };

    // One entry of the list.
    struct SkinInfo {
        bool IsInChain() const { return State == SkinState::Owned || State == SkinState::CanBuy; }

        int Index = 0;
        SkinState State = SkinState::Unknown;
        // The level of the board from which it is on sale, or -1.
        int BuyUnlockedLevel = 0;
        const PlayerConfigItem* PlayerConfig = nullptr;
        const MergeSystemConfigItem* MergeConfig = nullptr;
    };

    // A speech bubble over one of a newcomer's first characters.
    struct GuideDialog {
        engine::Handle<engine::Node> node;
        uint64_t entityId = 0;
    };

    static constexpr int NO_KIND = RoleData::NO_KIND;
    static constexpr float NO_REPLAY = -1;

    static GameDataManager& Data();

    // The window's life (ui_unlock_skin.cpp)

    void AwakeImpl() override;
    void InitStaticLanguage() override;
    void OnShow() override;
    void RefreshImpl() override;
    void UpdateImpl() override;
    void OnGetFocus() override { RefreshSpeedUp(); }
    void OnBackBtnClicked() override;
    void CheckNormalState();
    void CheckFlashState();
    void InitFlash();
    void EndFlash();
    void ShowFlashMask(bool show);
    void RefreshGold();
    void RefreshInfos();
    void RefreshGoldOutput();
    void ShowEarnings();
    void ShowOutputText(const engine::Vec2& pos, const BigNumber& content, std::string_view aniName, float deltaY);

    // The board (ui_unlock_skin_merge.cpp)

    void OnStartMerge(bool isInit);
    void BuildBoard();
    // With `store`, those who find no slot wait in the queue. False when none has been placed.
    bool AddNewFreeRoles(int id, int count, bool store);
    void DropRoles(const std::vector<int>& ids);
    void UpdateFreeRoles();
    void StepBoard(float seconds);
    void DoAutoFall();
    void ReadAutoFallTime();
    void CheckMerge();
    void OnRoleStandBy(uint64_t eid, int id);
    void OnRoleMerge(uint64_t eid1, uint64_t eid2);
    void UnlcokNewRole(int id);
    void AnnounceNewRole();
    void OnSwap(int oldId, int newId);

    // The list (ui_unlock_skin_list.cpp)

    void InitScrollList();
    bool ShowActivitySkinGuide();
    SkinInfo OwnedInfo(int id, int index) const;
    SkinState SaleState(const MergeSystemConfigItem* mergeConfig) const;
    void AddToList(int id);
    void SwapInList(int oldId, int newId);
    // These give NO_POSITION when there is no such entry.
    int PositionOf(int id) const;
    int FirstPosition(SkinState state) const;
    int LastPosition(SkinState state) const;
    CellLook LookOf(int position) const override;
    void OnSelected(int position) override;
    void OnEquipClicked() override;
    void OnUseNew(int id);
    void OnBuyClicked(int position) override;
    void OnNoMoney();

    // Eggs and boosts (ui_unlock_skin_boosts.cpp)

    void InitEggs();
    void UpdateEgg(float seconds);
    BuffType GetRandomBuffBype() const;
    bool ShowExtraRolesEgg() const;
    bool ShowGoldEgg() const;
    bool ShowEgg(BuffType type);
    void OnEggButtonClicked() override;
    void OnSpeedButtonClicked() override;
    void OnShowBuffPopup(BuffType type, bool autoClose);
    void OnStartBuff(BuffType type, float param);
    void StartSpeedUp(int level);
    void DropExtraRoles();
    void OnSpeedUpTimeOut();
    // Those of the level that the player data holds.
    const SpeedUpBuffData& SpeedUpData() const;
    void RefreshSpeedUp();
    void UpdateSpeedUpBuff();
    void CheckSpeedUpMusic() const;
    void CheckStoredGold();

    // The tutorial (ui_unlock_skin_guide.cpp)

    int CheckGuideState() const;
    bool IsGuideDue(int step) const;
    void CheckNextGuide(bool delay);
    engine::Node* FindGuideTarget() override;
    void InitGuideDialogs();
    void RefreshGuideDialog();
    void AssignGuideDialogs();
    engine::Vec2 ClearOfPanels(const engine::Node& dialog, engine::Vec2 position) const;

    BoardSlots _board;
    // The board's level.
    const RoleMergeConfigItem* _curMergeConfigItem = nullptr;
    SpeedUpTable _speedUpBuffDatas;
    // The speeds in force.
    SpeedUpBuffData _curBuffData;
    bool _startMerge = false;
    // The game time of the next step.
    double _lastCheckTime = 0;
    // Seconds since the last pair, the last free character and the last show of earnings.
    float _autoMergeDelay = 0;
    float _autoFallDelay = 0;
    float _showOutputDelay = 0;
    float _autoFallTime = 0;
    // A kind that has been unlocked and not yet announced.
    int _newId = NO_KIND;
    bool _usedRoleEgg = false;
    float _flashTime = 0;
    float _flashTotalTime = NO_REPLAY;

    std::vector<SkinInfo> _skinItems;
    // Purchases in a row for which the gold was short, and how often a day that may bring an offer of gold.
    int _extraGoldTriggerCount = 0;
    int _extraGoldTotal = 0;

    // The weights of the egg with characters and the one with gold.
    std::array<float, 2> _buffRandomRange{};
    float _showMergeRolePercent = 0;
    int _showEggLevelLimit = 0;
    int _showGoldEggMinLimit = 0;

    std::array<GuideDialog, 2> _guideDialogs;
};

}  // namespace game
