#pragma once

#include <functional>
#include <span>

#include "battle/flow/battle_components.h"
#include "config/fighters/battle_player_attribute.h"
#include "data/game_data_types.h"
#include "engine/base/objects/bind.h"

namespace framework {
class UIParam;
}

namespace game {

class BattleItemEntity;
class BattleItemRenderObject;
struct EnemyInfo;
struct ItemConfigItem;
struct MapItemInfo;
struct MapTransformInfo;
struct MissionInfo;
struct RpgSkillConfigItem;

// The world of one chapter battle. The team drops onto a road that runs along +z and fights its missions one after
// the other, each until its monsters are dead. Between two of them a skill giver may offer skills. Everybody is made
// at the start, and nobody leaves a list until the end: the dead stay where they are.
class BattleEntity : public framework::Entity {
public:
    using TeamList = std::optional<std::vector<BattlePlayerData>>;
    using OnItemLoaded = std::function<void(BattleItemRenderObject*)>;

    // In the order of the team's list.
    const BattlePlayerList& SelfPlayerEntities() const { return _selfPlayerEntities; }
    // Of all missions.
    const BattlePlayerList& EnemyPlayerEntities() const { return _enemyPlayerEntities; }
    BattlePropertyComponent& Property() { return _property; }
    const BattlePropertyComponent& Property() const { return _property; }
    BattleRuntimeComponent& Runtime() { return _runtime; }
    const BattleRuntimeComponent& Runtime() const { return _runtime; }
    bool IsStart() const { return _runtime.isStart; }
    float DeltaTime() const { return _runtime.deltaTime; }
    float Time() const { return _runtime.time; }
    // Both are 0 until the battle has been set up.
    int ChapterId() const;
    int MissionCount() const;
    // Null, and logged, when there is no such mission.
    const MissionInfo* GetMissionInfo(int missionLevel) const;
    const MissionInfo* GetCurMissionInfo() const { return GetMissionInfo(_runtime.curMission); }
    // Null when the mission has no skill giver.
    BattlePlayerEntity* GetMissionDucker(int mission) const;

    // Setting up (battle_entity_setup.cpp)

    // Call it once, in the chapter's scene. The map may answer inside this call or some ticks later.
    void EnterBattle(const ChapterConfigItem* chapterConfig, TeamList playerDatas);
    bool IsWaitingForMap() const { return _tempPlayerDatas.has_value(); }
    void ExitBattle();
    uint64_t GenerateEntityId() { return ++_runtime.entityId; }
    // Any id of the list that fails both tests, or any at all when there is none.
    static int GetMonsterSkinOrWeaponId(const std::vector<int>& originalLst, const std::function<bool(int)>& checkFunc1,
                                        const std::function<bool(int)>& checkFunc2);
    // On the ground.
    static engine::Vec3 GenerateInsideCirclePos(const engine::Vec3& center, float minDis, float maxDis);
    // Props from a map's item records. No chapter's map has any.
    void LoadChapterItem(const std::vector<MapItemInfo>* itemInfos);
    std::shared_ptr<BattleItemEntity> CreateItemEntity(const ItemConfigItem* config, const MapItemInfo& itemInfo,
                                                       OnItemLoaded loadedCallback);

    // The course of the battle, in its order (battle_entity_flow.cpp)

    void ShowBattleScene();
    void PrepareBattle();
    void StartBattle();
    void OnCheckAutoResult(bool isAuto);
    void EnterMission(int missionLevel);
    // Acts once in a mission.
    void OnCurrentMissionOver();
    void ShowDuckAnim();
    void OnDuckerAnimComplete();
    void OnDuckerLeave();
    void StopDuckerKeepAudio();
    void EnterNextMission();
    void OnChapterOver();
    void OnChapterCelebrate();
    // Saves the progress and shows the result window. Acts once.
    void ShowChapterResult();

    // These only take the controls away and bring them back.
    void PauseBattle();
    void ResumeBattle();
    void SetCameraOperation(float delta);

    // Moving the team (battle_entity_orders.cpp)

    // The steps before and after those of the characters.
    void PreUpdate();
    void PostUpdate();
    void StartAttack();
    // The captain runs back first, and each member follows once he has passed.
    void StartRetreat();
    // `callback` runs when everybody has arrived.
    void SetFlagPos(const engine::Vec3& captainPos, const engine::Vec3& teamatePos, engine::Action callback);
    void MoveSinglePlayerToMissionTargetPos(BattlePlayerEntity* player);

    // Deaths and skills (battle_entity_skills.cpp)

    void OnPlayerDead(BattlePlayerEntity& player);
    // Applies the picks, and sends the skill giver away.
    void SelectSkills(std::span<const int> skillIds);
    // What a pick is worth. Asking counts as picking: the next pick of that skill is worth less.
    float CalculateSkillAttribute(int skillId, const RpgSkillConfigItem*& config);
    void SelectSkill(const RpgSkillConfigItem* skillConfig, float value);

    // The team and the monsters.
    BattlePlayerList totalPlayerEntities;
    engine::Handle<BattlePlayerEntity> selfCaptainPlayer;
    // One entry for each mission: its skill giver, or null.
    BattlePlayerList duckEntities;
    BattleCameraComponent camera;
    BattlePlayerDropComponent drop;
    BattleSelfSkillComponent skill;
    engine::Action ArriveTargetCallback;

private:
    void OnChapterInfoLoaded(const ChapterInfo* chapterInfo);
    ChapterMonsterInfo MonsterLook() const;
    void LoadMissionEntities(const std::vector<MissionInfo>& missions);
    BattlePlayerList LoadMissionEnemies(const std::vector<EnemyInfo>& enemies, int playerId, int weaponId);
    void LoadSelfPlayers(const ChapterInfo& chapterInfo, const TeamList& playerDatas);
    // Without a view as yet, which must wait for the character's role.
    std::shared_ptr<BattlePlayerEntity> CreateBattlePlayerEntity(int playerId, int weaponId,
                                                                 const MapTransformInfo& tranInfo);
    static std::shared_ptr<BattlePlayerEntity> CreateDuckerEntity(const MapTransformInfo& tranInfo);
    void LoadBuildings();
    void LoadBuilding(const ChapterConfigItem& chapterConfig, const engine::Vec3& pos, const engine::Vec3& scale,
                      const engine::Quat& rotation);

    bool IsLastMission() const { return _runtime.curMission + 1 >= MissionCount(); }
    // Not once the mission's monsters are dead, nor while the team walks on to where the next step begins.
    bool IsFighting() const { return !_runtime.missionOver && !_runtime.isMovingPlayer; }
    // "curMission", counted from 1, and "totalMission".
    framework::UIParam MissionCounter() const;
    void SaveProgress(bool win) const;

    void CheckDropPlayer();
    static void DropPlayer(BattlePlayerEntity& player);
    static void MoveSinglePlayerToTargetPos(BattlePlayerEntity& player, const engine::Vec3& position);
    void SelfPlayerMoveToMissionTargetPos();
    void CheckMovingPlayer();
    void DoAutoAtk();
    // False for one that is dead or retreating already.
    bool RetreatPlayer(BattlePlayerEntity& player) const;
    void RetreatSelfOtherPlayers();
    void CheckSelfPlayerRetreat();

    // Gives the multiplier of this pick.
    float CalculateSkillAttribute(const RpgSkillConfigItem& config);
    void ModifyBaseAttributes(const RpgSkillConfigItem& config, EBattlePlayerAttribute attributeType,
                              float attributeValue);
    static void ModifyPlayerAttribute(BattlePlayerEntity* player, const RpgSkillConfigItem& config,
                                      EBattlePlayerAttribute attributeType, float value);
    void ReviveCaptain(const RpgSkillConfigItem& skillConfig, float hpValue);
    void ReviveTeamate(int reviveCount);
    static void RevivePlayer(BattlePlayerEntity& playerEntity, const engine::Vec3& position);

    BattlePlayerList _selfPlayerEntities;
    BattlePlayerList _enemyPlayerEntities;
    std::vector<std::shared_ptr<BattleItemEntity>> _totalItemEntities;
    BattlePropertyComponent _property;
    BattleRuntimeComponent _runtime;
    // The team, until the map says where it starts.
    TeamList _tempPlayerDatas;
};

}  // namespace game
