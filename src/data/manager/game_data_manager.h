#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bignumber/big_number.h"
#include "config/constants/define_guide_step.h"
#include "data/game_data_types.h"
#include "engine/scene/component.h"
#include "framework/manager.h"

namespace game {

class GameDataInfo;
enum class AchievementType;
struct CommentConfigItem;
struct ItemConfigItem;
struct LocalNotification;
struct MergeSystemConfigItem;
struct RoleAttributeConfigItem;
struct RoleMergeConfigItem;
struct WeaponForgeConfigItem;

// Everything that the player keeps between runs, and the rules of the idle economy that change it. Every mode and
// window reads and writes progress through this class; the data itself and its storage are GameDataInfo.
//
// Until Load has run, a getter answers a default (0, -1, false, null or an empty list) and a change does nothing. A
// change marked "unsaved" waits for the next save point, which comes every ten seconds and on a change of focus; the
// others write their own record at once. A list that is handed out by reference is the live one.
class GameDataManager : public engine::Component, public framework::IManager {
public:
    using BigNumber = super_calculator::BigNumber;

    GameDataManager();
    ~GameDataManager() override;

    // Loading, saving and pausing

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void UnInitialize() override {}
    // A loss saves and schedules the notifications. A gain catches up on the time since the last save point.
    void OnAppFocus(bool focus, float dt) override;
    // Those that a loss of focus would schedule now.
    std::vector<LocalNotification> Notifications() const;

    // Once, when the tables are there. False on the first launch. A damaged save never makes it fail.
    bool Load();
    // The first half of Load: the records and the time away.
    bool LoadGameData();
    bool IsLoaded() const { return _dataInfo != nullptr; }
    // The raw fields, for tests and tools. Null before Load.
    GameDataInfo* DataInfo() const { return _dataInfo.get(); }
    // The save point: notes the time, starts a new day if one is due, and writes every record.
    void SyncGameData();

    // Stops game time and mutes. Pauses do not nest.
    void PauseGame();
    void ResumeGame();

    // Identity and settings

    std::string UserId() const;
    std::string UserCreateTime() const;
    std::string UserName() const;
    // Ignores an empty name, and one too long to be saved.
    void ModifyUserName(std::string_view userName);
    int LoginTimes() const;
    void FinishLogin();  // unsaved

    // From 0 to 1, and 0 during a pause. Setting one is unsaved.
    float MusicVolume() const;
    float AudioVolume() const;
    float PlayerVolume() const;
    void SetMusicVolume(float volume);
    void SetAudioVolume(float volume);
    void SetPlayerVolume(float volume);
    // The two Modify calls flip their switch and return its new state.
    bool OpenAudio() const;
    bool ModifyOpenAudio();
    bool OpenVibrate() const;
    bool ModifyOpenVibrate();
    void Vibrate() const;
    bool EnableFollowJoystick() const;
    void SetEnableFollowJoystick(bool enable);  // unsaved

    EABTest BattleBuffABTest() const;
    EABTest BattleTimeABTest() const;
    EABTest SlashAdsABTest() const;
    void SetBattleBuffABTest(EABTest val);
    void SetBattleTimeABTest(EABTest val);
    void SetSlashAdsABTest(EABTest val);

    // Gold and stars

    BigNumber Gold() const;
    // A negative amount spends. The caller checks the price: overspending only leaves 0. `source` is a GoldSource.
    void ModifyGold(const BigNumber& gold, std::string_view source, bool record);
    int Star() const;
    // `source` is a StarSource.
    void ModifyStar(int star, std::string_view source);

    // The whole-number gold from before big numbers. Only the stat levels are paid for with it.
    int LegacyGold() const;
    int LegacyOfflineGold() const;
    void ModifyGold(int gold, bool record);

    // A bonus rate that lasts until a moment of game time.
    float BaseGoldRate() const { return _baseGoldRate; }
    void SetBaseGoldRate(float rate) { _baseGoldRate = rate; }
    float AdGoldRate() const;
    float AdGoldEndTime() const { return _adGoldEndTime; }
    void SetAdGoldEndTime(float time) { _adGoldEndTime = time; }
    // Returns the new end.
    float AddAdGoldTime(float time);

    // Earnings. While the board is open its output goes straight to the gold, and otherwise into the online pot.

    void InitGlobalParams();
    void InitOnlineOutputDatas();
    void BeginCalculateOnlineGold();
    void StopCalculateOnlineGold();
    // For how long the online pot has been filling, and after how long it is full.
    float OnlineGoldOutputTotalTime() const { return _onlineGoldOutputTotalTime; }
    void SetOnlineGoldOutputTotalTime(float time) { _onlineGoldOutputTotalTime = time; }
    int OnlineOutputMaxTime() const;
    BigNumber StoredGold() const;
    void CollectStoredGold(int rate);
    // The pot that time away fills, and the seconds that went into it.
    BigNumber OfflineGold() const;
    int64_t OfflinelineGoldOutputTotalTime() const;
    void CollectOfflineGold(int rate);
    void CalculateRuntimeOutput(float dt);
    void CaculateOnlineGoldOutput(float dt);
    void CalculateOfflineGoldOutput(float dt);

    // The merge board

    // The characters that stand on the board, and the bought ones that wait for a cell. All unsaved.
    const std::vector<int>& FreeRoles() const;
    void UpdateFreeRoles(std::vector<int> datas);
    void AddStoredRole(int id);
    // Takes the next one out of the queue; -1 when nobody waits.
    int GetStoredRole();
    bool HaveStoredRole() const;

    void InitSkinBuyPrice();
    // Counts a purchase and raises that tier's price. Unsaved.
    void IncreaseRoleBuyTime(int id);
    // A character that is not owned gets the last row.
    const MergeSystemConfigItem* GetMergeSystemConfigItemByRoleId(int id) const;
    const RoleMergeConfigItem* CurRoleMergeConfigItem() const;
    // What two of these merge into; -1 at the end of the chain.
    int GetNextMergeId(int id) const;
    bool IsRoleCanMerge(int id) const { return GetNextMergeId(id) != GameDataConst::NONE; }
    BigNumber GetGoldEggOutput() const;
    BigNumber GetMergeEggOutput() const;
    // The board is replaying the time away.
    bool IsInFlashMode() const { return _isInFlashMode; }
    void SetIsInFlashMode(bool flash) { _isInFlashMode = flash; }

    // Counters that start again every day

    int DailyWatchVideoTime() const;
    void IncreaseWatchVideoTime();
    int DailyShowMergeEggTime() const;
    void IncreaseShowMergeEggTime();
    int ExtraGoldCount() const;
    void IncreaseExtraGoldCount();

    // Characters, also called skins or roles. Activity ones come from the sign-in and the gacha and count as owned.

    int CurSkinId() const;
    // False when it is not owned or already equipped.
    bool EquipSkin(int skinId);
    bool IsRoleUnlocked(int id) const;
    void UnlockedRole(int id);
    // In merge order, without the activity ones.
    const std::vector<RoleInfo>& OwnedSkins() const;
    int TotalOwnedRoles() const { return static_cast<int>(OwnedSkins().size()); }
    // The length of the whole merge chain.
    int TotalSkinsCount() const;
    // Null outside the list. Good until the next character is unlocked.
    const RoleInfo* GetRoleInfoByIndex(int index) const;
    const std::vector<int>& GetActivitySkins() const;
    void AddActivitySkin(int skinId);
    bool UnlockedNewActivitySkin() const { return _unlockedNewActivitySkin; }
    void SetUnlockedNewActivitySkin(bool unlocked) { _unlockedNewActivitySkin = unlocked; }
    bool CanSwapSkin() const;
    // Trades an owned character for a locked one, wherever it is in use. Returns the new id, or -1.
    int DoSwapSkinAction(int id);

    // Blades, also called weapons

    int CurWeaponId() const;
    bool EquipWeapon(int weaponId);
    bool IsWeaponUnlocked(int weaponId) const;
    // In forge order, without the activity ones.
    const std::vector<int>& OwnedWeapons() const;
    const LockedWeaponQueues& LockedWeapons() const;
    int TotalLockedWeapon() const;
    // Owned, on the anvil and still to come.
    int TotalOpenedWeapon() const;
    const std::vector<int>& GetActivityWeapons() const;
    void AddActivityWeapon(int weaponId);
    bool UnlockedNewActivityWeapon() const { return _unlockedNewActivityWeapon; }
    void SetUnlockedNewActivityWeapon(bool unlocked) { _unlockedNewActivityWeapon = unlocked; }
    bool CanSwapWeapon() const;
    int DoSwapWeaponAction(int id);
    float WatchWeaponAdRemainTime() const;

    // The forge

    // The blade that is, or will next be, on the anvil; -1 when all are forged.
    int ForgingWeaponId() const;
    bool HaveWeaponToForge() const;
    bool IsForgingWeapon() const;
    // False unless `time`, the work to be done, is above 0.
    bool StartForgeWeaponTime(int time);
    float ForgingWeaponRemainTime() const;
    // 0 or less completes a forge that has started.
    void SetForgingWeaponRemainTime(float work);
    // A finished blade that the player has yet to be shown, or -1.
    int UnlockedNewWeapon() const;
    void SetUnlockedNewWeapon(int weaponId);
    bool HaveNewWeaponForged() const { return UnlockedNewWeapon() != GameDataConst::NONE; }
    // The level reached, and the one being worked toward.
    const WeaponForgeConfigItem* CurForgeConfigItem() const;
    const WeaponForgeConfigItem* CurForgingConfigItem() const;
    void CalculateForgeRemainTime(float dt);
    // For a time long enough that a buff may end within it.
    void CalculateForgeBuffRemainTime(float esplaseTime);
    // How many workers the forge window shows resting. It does not slow the work.
    int LazyCount() const { return _lazyCount; }
    void SetLazyCount(int count) { _lazyCount = count > 0 ? count : 0; }

    // Timed buffs. Setting is unsaved, except that a time of 0 or less ends the buff, tells its window and saves.

    int MergeSpeedUpBuffLevel() const;
    float MergeSpeedUpBuffValue() const;
    float MergeSpeedUpBuffRemainTime() const;
    void SetMergeSpeedUpBuffLevel(int level);
    void SetMergeSpeedUpBuffValue(float value);
    void SetMergeSpeedUpBuffRemainTime(float time);
    void CalculateMergeBuffRemainTime(float dt);
    int ForgeSpeedUpBuffLevel() const;
    float ForgeSpeedUpBuffValue() const;
    float ForgeSpeedUpBuffRemainTime() const;
    void SetForgeSpeedUpBuffLevel(int level);
    void SetForgeSpeedUpBuffValue(float value);
    void SetForgeSpeedUpBuffRemainTime(float time);
    // The level is the number of extra workers.
    int ForgeExtraWorkerBuffLevel() const;
    float ForgeExtraWorkerBuffRemainTime() const;
    void SetForgeExtraWorkerBuffLevel(int level);
    void SetForgeExtraWorkerBuffRemainTime(float time);
    // Ends both forge buffs and wakes every worker.
    void InitForgeBuffDatas();

    // The boxes of the arena, and the offer of one before a match

    const std::vector<const ItemConfigItem*>& UnlockedBuffs() const;
    void CheckUnlockedBuffs();
    // The item that the last change of stars unlocked, or -1.
    int UnlockedNewBuffId() const { return _unlockedNewBuffId; }
    void SetUnlockedNewBuffId(int itemId) { _unlockedNewBuffId = itemId; }
    bool HaveNewBuffUnlocked() const { return IsLoaded() && _unlockedNewBuffId != GameDataConst::NONE; }
    // Item ids.
    std::vector<int> GetUnlockBoxes() const;
    // The offer comes after a poor match.
    bool IsBuffStartUnlocked() const;
    void CheckStartBuffCondition(int star);
    void ResetStartBuffCondition() { _startBuffCondition = 0; }
    void InitBuffState();

    // The tutorial. A step is a DefineGuideStep code.

    int CurGuideStep() const { return _guideStep; }
    // GS_NONE also hides the overlay.
    void SetCurGuideStep(int step);
    bool IsInGuideState() const { return _guideStep != DefineGuideStep::GS_NONE; }
    void BeginGuide() const;
    void CloseGuide() const;
    // Points the overlay at a control. It receives "target" as a Node.
    void DoGuideAction(engine::Node* target, std::string_view tips = {}) const;
    void SendGuideEvent(int defaultCode) const;

    // Whether the player has used what a step points at; true before Load, so that nothing is guided. Setting one that
    // is still false ends the running step, whichever that is. The named flags below are these two by another name.
    bool IsStepDone(int step) const;
    void SetStepDone(int step, bool value = true);
    bool SelectSkinClicked() const { return IsStepDone(Step::GS_UNLOCK_SKIN_SELECT); }
    bool BuyRoleClicked() const { return IsStepDone(Step::GS_UNLOCK_SKIN_BUY); }
    bool SkinSpeedUpClicked() const { return IsStepDone(Step::GS_UNLOCK_SKIN_SPEEDUP); }
    bool SkinEggClicked() const { return IsStepDone(Step::GS_UNLOCK_SKIN_EGG); }
    bool SelectWeaponClicked() const { return IsStepDone(Step::GS_WEAPON_SELECT); }
    bool BuyWeaponClicked() const { return IsStepDone(Step::GS_WEAPON_BUY); }
    bool WeaponSpeedUpClicked() const { return IsStepDone(Step::GS_WEAPON_SPEEDUP); }
    bool WeaponEggClicked() const { return IsStepDone(Step::GS_WEAPON_EGG); }
    bool SelectSceneClicked() const { return IsStepDone(Step::GS_SCENE_SELECT); }
    bool RpgBattleClicked() const { return IsStepDone(Step::GS_RPG_BATTLE); }
    bool UpgradeSkillClicked() const { return IsStepDone(Step::GS_UPGRADE_SKILL); }
    void SetSelectSkinClicked(bool value) { SetStepDone(Step::GS_UNLOCK_SKIN_SELECT, value); }
    void SetBuyRoleClicked(bool value) { SetStepDone(Step::GS_UNLOCK_SKIN_BUY, value); }
    void SetSkinSpeedUpClicked(bool value) { SetStepDone(Step::GS_UNLOCK_SKIN_SPEEDUP, value); }
    void SetSkinEggClicked(bool value) { SetStepDone(Step::GS_UNLOCK_SKIN_EGG, value); }
    void SetSelectWeaponClicked(bool value) { SetStepDone(Step::GS_WEAPON_SELECT, value); }
    void SetBuyWeaponClicked(bool value) { SetStepDone(Step::GS_WEAPON_BUY, value); }
    void SetWeaponSpeedUpClicked(bool value) { SetStepDone(Step::GS_WEAPON_SPEEDUP, value); }
    void SetWeaponEggClicked(bool value) { SetStepDone(Step::GS_WEAPON_EGG, value); }
    void SetSelectSceneClicked(bool value) { SetStepDone(Step::GS_SCENE_SELECT, value); }
    void SetRpgBattleClicked(bool value) { SetStepDone(Step::GS_RPG_BATTLE, value); }
    void SetUpgradeSkillClicked(bool value) { SetStepDone(Step::GS_UPGRADE_SKILL, value); }

    // Whether the free first speed-up or egg is used up; true before Load. They never go back to false.
    bool SkinSpeedUpUse() const;
    bool SkinEggUse() const;
    bool WeaponSpeedUpUse() const;
    bool WeaponEggUse() const;
    void SetSkinSpeedUpUse(bool value);
    void SetSkinEggUse(bool value);
    void SetWeaponSpeedUpUse(bool value);
    void SetWeaponEggUse(bool value);

    // How far the board's speech bubbles have come. Once they are over, setting it does nothing.
    int SkinSpeakIndex() const;
    void SetSkinSpeakIndex(int value);
    bool ShowSpeakDialog() const;
    // The counter of the first match's tutorial.
    int GuideStep() const;
    void FinishGuide(int cnt);

    // The features of the home screen: "unlocked" shows the button, "opened" lets it be used.

    bool IsMergeSkinUnlocked() const { return IsButtonShown(Step::GS_UNLOCK_SKIN_SELECT); }
    bool IsForgeWeaponUnlocked() const { return IsButtonShown(Step::GS_WEAPON_SELECT); }
    bool IsSelectBattleUnlocked() const { return IsButtonShown(Step::GS_SCENE_SELECT); }
    bool IsRpgBattleUnlocked() const { return IsButtonShown(Step::GS_RPG_BATTLE); }
    bool IsUpgradeSkillUnlocked() const { return IsButtonShown(Step::GS_UPGRADE_SKILL); }
    bool IsRpgBattleOpened() const;
    bool IsUpgradeSkillOpend() const;
    // A number of characters, and a chapter id.
    int RpgBattleOpenLimit() const;
    int UpgradeSkillOpenLimit() const;
    bool NeedGuideWeapon() const;
    bool NeedGuideScene() const;
    bool NeedGuideSkin() const;
    bool NeedGuideRpgBattle() const { return IsRpgBattleOpened(); }
    bool NeedGuideUpgradeSkill() const { return IsUpgradeSkillOpend(); }

    // Full-screen advertisements, called "slash" ones

    bool FullScreenAdProtect() const;
    bool CanShowSlashAds() const;
    void ResetSlashCD(bool isRewardVidoe);
    void DecreaseSlashCD(float dt);

    // The gacha. A series is the few rolls from which the player keeps one character and one blade.

    // Whether to offer it as the window at that path closes.
    bool CanShowGacha(std::string_view endView) const;
    bool CanShowGachaInGameOver() const;
    bool ShowFirstGacha() const;
    void SetShowFirstGacha(bool value);
    // Forgets the play since the last offer.
    void ResetGachaCdDelay() { _gachaPlay = {}; }
    // These set the play needed between two offers: back to the table's, and higher after a refusal.
    void ResetGachaCD();
    void CheckResetGacha();
    void IncreaseGachaCD();
    int DailyGachaTotal() const { return _dailyGachaTotal; }
    int DailyGachaTime() const;
    void SetDailyGachaTime(int rolls);  // unsaved
    GachaResult GetGachaResult(bool isFirst);
    const std::vector<int>& GachaSkins() const;
    const std::vector<int>& GachaWeapons() const;
    int GachaTotalTime() const { return static_cast<int>(GachaSkins().size()); }
    bool ShowDuckMaster() const { return GachaSkins().size() > 1 && GachaWeapons().size() > 1; }
    void AddGachaSkin(int id);
    void AddGachaWeapon(int id);
    void CleanGachaSkins();
    void CleanGachaWeapons();
    void RemoveLockedGachaSkin(int id);
    void RemoveLockedGachaWeapon(int id);

    // Achievements

    // The last one claimed of each type; 0 for none.
    int GetCurTypeAchievementId(AchievementType achievementType) const;
    void AddAchievement(AchievementType achievementType, int id);
    // Counts a match; `eatChicken` is a win as the last one standing. Unsaved.
    void ModifyAchievementData(int star, bool eatChicken, int killEnemy);
    void IncreaseTotalWatchAdCount();  // unsaved
    // Matches that ended with exactly that many stars.
    int GetSpecialStarCount(int star) const;
    int TotalWatchAdCount() const;
    int TotalEatChickenCount() const;
    int TotalKillEnemy() const;
    int SingleMatchKillEnemy() const;

    // The seven-day sign-in

    int SevenDaySignCount() const;
    // Whether a day can be claimed. "Today" is the day on which the game was started.
    bool CheckSevendayReward() const;
    // Counts the claim. The caller grants the reward.
    void GetSevenDayReward();

    // Arena scenes, by their id in the scene unlock table

    int CurSelectSceneIndex() const;
    void ModifySelectScene(int sceneId);
    // These two ask for more stars than a scene's score, where the selection window is content with as many.
    bool IsSceneUnlock(int sceneId) const;
    int GetMaxUnlcokScene() const;
    // Scenes up to this one stay open whatever they come to cost.
    int MaxUnlockIOLevel() const;
    int GetSceneConfigIndex() const;
    void SetSceneConfigIndex(int index);

    // Arena matches

    void AddMatchTime(float time, bool win);
    void IncreaseGachaMatchCount(float time);
    int MatchCount() const;
    bool NewerProtect() const;
    // A value of the caller's own. It is not the saved total.
    float TotalMatchTime() const { return _totalMatchTime; }
    void SetTotalMatchTime(float time) { _totalMatchTime = time; }
    int KeepWin() const { return _keepWin; }
    int KeepLose() const { return _keepLose; }
    // True for a new best.
    bool ModifyHighRank(int rank);
    float MaxWeaponLength() const;
    void ModifyMaxLength(float maxLength);
    int Exp() const;
    // Returns the new total.
    int AddExp(int exp);
    void LoadCommentsData();
    // A remark on the result. None repeats until all for that many stars have been shown.
    std::string GetCommentByStar(int star);

    // Robots

    int CurRobotId() const;
    // Null when there is no entry. Good until the next ModifyRobotId.
    const RobotInfo* GetRobotInfo(int robotId) const;
    // Moves that many robots up or down the ladder by the length of the streak. Unsaved.
    void ModifyRobotId(bool win, int modifyCount);
    // The hardest first; the easiest kind has `defaultCount`.
    std::vector<RobotInfo> GetRobotLst(int defaultCount) const;

    // The three stat levels, which rise in turn

    int MoveSpeedLevel() const;
    int AttackLevel() const;
    int OfflineIncomeLevel() const;
    int TotalLevel() const { return MoveSpeedLevel() + AttackLevel() + OfflineIncomeLevel(); }
    int CurLevelUpIndex() const;
    int GetCurrentLevel() const;
    LevelUpInfo GetLevelUpInfo() const;
    // Raises the one whose turn it is, and returns the index of the next.
    int LevelUpProperty(int gold);
    void MoveSpeedLevelUp();
    void AttackLevelUp();
    void OfflineLevelUp();

    // Chapters

    // The furthest chapter, and the missions won in it.
    int CurChapter() const;
    int CurChapterLevel() const;
    void SaveCompleteChapter(int chapterId, int mission);
    // Null until the chapter has been given a look. It then keeps it for good.
    const ChapterMonsterInfo* GetChapterMonsterInfo(int chapterId) const;
    void AddChapterMonsterInfo(int chapterId, int skinId, int weaponId);
    bool IsChapterUseSkin(int skinId) const;
    bool IsChapterUseWeapon(int weaponId) const;
    const RoleAttributeConfigItem* CurSkinAttributeConfigItem() const;
    const RoleAttributeConfigItem* CurWeaponAttributeConfigItem() const;
    // The team, captain first.
    std::vector<BattlePlayerData> GetBattlePlayerDatas() const;

    // Skills

    // The level reached in each group. It may hold an id that the table no longer has.
    const std::vector<int>& UnlockedRpgSkills() const;
    bool IsSkillCanUnlock(int id) const;
    // Enters a group, or climbs to its next level. False for anything else.
    bool UpgradeSkill(int id);
    bool IsSkillGroupUnlocked(int groupid) const;
    int GetHighestLevelSkillInGroup(int groupid) const;
    // Grants the first level of every group that the stars have opened. Unsaved.
    void CheckSkillUnlock();

    // Stamina

    int CurrentStamina() const;
    int MaxStamina() const;
    // Seconds to the next recovery step, and the seconds and points of one. The last two are 0 when there is no
    // recovery.
    float NextStaminaRecoverCD() const;
    float StaminaRecoverCD() const;
    float StaminaRecoverCount() const;
    // False when there is none to spend.
    bool CostStamina();
    // May go past the maximum.
    bool AddStamina(int num);
    void CaculateStaminaRecoverTime(float dt);

    // For the developer tools. All unsaved.

    void GM_UnlockWeapon();
    void GM_UnlockSkin();
    void UnlockAllWeapon();
    void UnlockAllSkin();
    void CleanGachaCD();

private:
    using Step = DefineGuideStep;

    static constexpr double AUTO_SAVE_SECONDS = 10;

    // The play since the gacha was last offered.
    struct GachaPlay {
        float v8_gachaCdNormalDelay = 0;  // seconds on the board, in the forge or among the scenes
        float v8_gachaCdRpgDelay = 0;     // seconds in chapters
        int v8_gachaMatchCount = 0;
        float v8_gachaMatchTime = 0;
    };

    // One band of remarks, and the places in it that have not been drawn yet.
    struct CommentInfo {
        const CommentConfigItem* comment = nullptr;
        std::vector<int> indexs;
    };

    void Update() override;
    int UpdateOrder() const override { return MANAGER_ORDER; }

    void StepEconomy();
    void CountViewTime();
    void CatchUp();
    void ApplyVolumes() const;
    void CompleteForge();
    bool IsButtonShown(int step) const;
    void SetFirstUse(bool GameDataInfo::*flag, bool value);
    void RaiseLevel(int GameDataInfo::*level, const char* eventId);
    static void InitCommentItem(CommentInfo& item);

    std::unique_ptr<GameDataInfo> _dataInfo;
    bool _isInitialized = false;
    // Moments of game time.
    double _autoSaveCheckTime = AUTO_SAVE_SECONDS;
    double _lastCheckOutputTime = 0;

    bool _onlineGoldOutput = true;
    float _onlineGoldOutputTotalTime = 0;
    std::vector<OutputRangeData> _onlineOutputConfigs;
    float _goldOutputBaseParam = 0;
    float _baseGoldRate = 1;
    mutable std::optional<float> _adGoldRate;
    float _adGoldEndTime = 0;
    bool _isInFlashMode = false;

    bool _unlockedNewActivitySkin = false;
    bool _unlockedNewActivityWeapon = false;
    int _lazyCount = 0;
    float _forgePushMinTime = 14400;
    int _unlockedNewBuffId = GameDataConst::NONE;
    // Poor matches in a row.
    int _startBuffCondition = 0;
    int _guideStep = Step::GS_NONE;

    // The wait between two full-screen advertisements, and what is left of it.
    float _slashCD = 0;
    float _v11_slashCD = 0;
    bool _resetSlashCDByRewardVideo = false;

    GachaPlay _gachaPlay;
    float _gachaNormalCD = 0;
    float _gachaRpgBattleCD = 0;
    int _gachaMatchCountTotal = 3;
    float _gachaMatchTimeTotal = 100;
    int _dailyGachaTotal = 0;
    int64_t _v8_lastResetGachaTime = 0;

    int _keepWin = 0;
    int _keepLose = 0;
    float _totalMatchTime = 0;
    std::vector<CommentInfo> _comments;
};

}  // namespace game
