#pragma once

#include <array>
#include <string_view>

#include "data/records/record_store.h"
#include "data/records/records.h"

namespace game {

struct ItemConfigItem;
struct MergeSystemConfigItem;
struct RoleMergeConfigItem;
struct WeaponForgeConfigItem;

// The player's profile: the fields of all nine records, what is worked out from them at each load, and the rules that
// need nothing else but the tables. It tells no window and sends no event; that is GameDataManager, its one owner.
class GameDataInfo : public RecordV3,
                     public RecordV4,
                     public RecordV5,
                     public RecordV6,
                     public RecordV7,
                     public RecordV8,
                     public RecordV9,
                     public RecordV10,
                     public RecordV11 {
public:
    using BigNumber = super_calculator::BigNumber;

    // The preference that holds each record.
    static constexpr std::string_view V3_KEY = "h";
    static constexpr std::string_view V4_KEY = "i";
    static constexpr std::string_view V5_KEY = "j";
    static constexpr std::string_view V6_KEY = "k";
    static constexpr std::string_view V7_KEY = "l";
    static constexpr std::string_view V8_KEY = "m";
    static constexpr std::string_view V9_KEY = "n";
    static constexpr std::string_view V10_KEY = "o";
    static constexpr std::string_view V11_KEY = "p";
    static constexpr std::array KEYS{V3_KEY, V4_KEY, V5_KEY, V6_KEY, V7_KEY, V8_KEY, V9_KEY, V10_KEY, V11_KEY};

    // The gacha needs this many characters and as many blades left to give.
    static constexpr size_t MIN_GACHA_POOL = 3;

    // `token` is the device identifier, which the records are scrambled with.
    explicit GameDataInfo(std::string_view token) : _store(token) {}

    // Storage

    // Reads every record and catches up on the time away. False when there was no profile to go on with.
    bool LoadData();
    void SyncGameData();
    void SaveData();
    void SaveDataV3() { _store.Write<RecordV3>(V3_KEY, *this); }
    void SaveDataV4() { _store.Write<RecordV4>(V4_KEY, *this); }
    void SaveDataV5() { _store.Write<RecordV5>(V5_KEY, *this); }
    void SaveDataV6() { _store.Write<RecordV6>(V6_KEY, *this); }
    void SaveDataV7() { _store.Write<RecordV7>(V7_KEY, *this); }
    void SaveDataV8() { _store.Write<RecordV8>(V8_KEY, *this); }
    void SaveDataV9() { _store.Write<RecordV9>(V9_KEY, *this); }
    void SaveDataV10() { _store.Write<RecordV10>(V10_KEY, *this); }
    void SaveDataV11() { _store.Write<RecordV11>(V11_KEY, *this); }
    // Whether the profile could still be saved under that name, now and when it has grown.
    bool HasRoomForName(std::string_view newName) const;

    // Time

    void SetOfflineTime(int64_t timeSpan) { lastOfflineTime = timeSpan; }
    // Since the last save point; negative when the clock has been set back.
    int64_t SecondsAway() const;
    // Starts the daily counters again if the date has moved on since the last check.
    void CheckLoginDate();
    void SycLastAssignTime();
    // These two only mute and restore the volumes.
    void PauseGame();
    void ResumeGame();
    void RememberVolumes();

    // Characters

    bool IsSkinUnlocked(int id) const;
    void UnlockRole(int id);
    // Every character of the merge chain but the table's first.
    void UnlockAllRoles();
    // Likewise for the characters and the blades that activities give.
    void UnlockAllActivitySkins();
    void UnlockAllActivityWeapons();
    // The place in the merge order, or -1.
    int GetRoleIndex(int id) const;
    int GetNextMergeId(int id) const;
    // Returns the new count, or -1.
    int IncreaseRoleBuyTime(int id);
    void AddNewFreeRole(int id) { v3_freeRoles.push_back(id); }
    // Saves, and returns the new id or -1.
    int OnSwapSkin(int id);
    const MergeSystemConfigItem* MergeRowOf(int id) const;
    const RoleMergeConfigItem* RoleTier() const;

    // Blades and the forge

    bool IsWeaponUnlocked(int id) const;
    int TotalLockedWeapon() const;
    // Takes a blade out of the locked queues; -1 when there is none to be had.
    int GetNextLockWeapon();
    // The chosen blade becomes owned, the next is chosen and the forge waits to be started.
    void UnlockedNextLockWeapon();
    int OnSwapWeapon(int id);
    const WeaponForgeConfigItem* ForgeTier() const;
    const WeaponForgeConfigItem* ForgingTier() const;
    // Work in a second, without buffs.
    float BaseForgeRate() const;
    // The old scheme. Both return the blade that is now locked, or -1.
    int InitNextLockWeapon();
    int UnlockWeapon();

    // Earnings and timers

    // What the board earns in a second. `errorFormat` is logged with the id of a character that has no row.
    BigNumber BoardOutput(std::string_view errorFormat = {}) const;
    void InitOfflineOutputDatas();
    int GetOfflineConfigIndex() const;
    void CalculateOfflineGold(int64_t esplaseTime);
    // For the time between two runs. Unlike the manager's catch-up on focus, no buff speeds the forge up.
    void CaculateBuffRemainTime(int64_t esplaseTime);
    void CalculateForgeRemainTime(int64_t esplaseTime);
    bool RecoversStamina() const { return v9_staminaRecoverCount > 0; }
    void CaculateStaminaRecoverTime(float dt);

    // Boxes, the gacha and skills

    // Rebuilds the list of boxes. True when it grew.
    bool CheckUnlockedBuffs();
    void InitLockedGachaDatas();
    int GetGachaSkinId();
    int GetGachaWeaponId();
    bool UpgradeSkill(int id);

    // None of these is saved.

    // What is heard now: 0 during a pause.
    float musicVolume = 1;
    float audioVolume = 1;
    float playerVolume = 1;
    // The seconds away, at load.
    int64_t offlineEsplaseTime = 0;
    LockedWeaponQueues v3_lockedWeapons;
    // In the order in which merges hand them out.
    std::vector<int> v3_lockedRolesArray;
    int v3_unlockedNewWeapon = GameDataConst::NONE;
    std::vector<const ItemConfigItem*> v5_unlockedBuff;
    // One table for each stretch of the merge chain. Here a step's Time is its length, not its end.
    std::vector<std::vector<OutputRangeData>> v6_offlineOutputConfigs;
    framework::DateTime v7_loginDate{1, 1, 1};
    std::vector<int> v8_lockedGachaSkins;
    std::vector<int> v8_lockedGachaWeapons;
    std::set<int> v9_runtimeChapterMonsterSkinIds;
    std::set<int> v9_runtimeChapterMonsterWeaponIds;
    int v9_maxStamina = 0;
    int v9_baseStamina = 0;
    float v9_staminaRecoverCD = 0;
    int v9_staminaRecoverCount = 0;
    int v9_upgradeSkillUnlockLevel = 0;
    int v9_rpgBattleUnlockLevel = 0;

private:
    // Takes over the stored record, all of it or nothing.
    template <class Record>
    bool Read(std::string_view key);

    void LoadDataV1();
    void LoadDataV2();
    bool LoadDataV3();
    // `haveData` says that the profile is older than a record that is absent.
    void LoadDataV4(bool haveData);
    void LoadDataV5();
    void LoadDataV6();
    void LoadDataV7(bool haveData);
    void LoadDataV8(bool haveData);
    void LoadDataV9(bool haveData);
    void LoadDataV10();
    void LoadDataV11(bool haveData);
    void ResumeProfile();
    void StartProfile();
    void GrantTestProfile();
    void SyncConfigDatas(bool first);
    void StartIdentity();
    void EaseRobots();
    void SkipTutorial();
    void InitV9GlobalParams();
    void InitLockedSkins();
    void InitLockedWeapons();

    RecordStore _store;
    bool _isPause = false;
};

}  // namespace game
