/*
 * Builds the world of a chapter battle and takes it down again. EnterBattle sets the team aside
 * and asks for the map, and OnChapterInfoLoaded then makes the monsters and skill givers, after
 * them the team, and last sets the Enter state. An entity gets its place, attributes and role
 * before LoadResource asks for its view, because the view reads them when it is initialized.
 * Characters are shared between several lists, which ExitBattle empties together.
 */
#include "battle/character/attribute_system.h"
#include "battle/character/battle_duck_render_object.h"
#include "battle/character/battle_player_entity.h"
#include "battle/character/battle_player_render_object.h"
#include "battle/flow/battle_entity.h"
#include "battle/items/battle_item_entity.h"
#include "config/arena/item_config.h"
#include "config/cast/model_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/chapter/build_config.h"
#include "config/chapter/chapter_config.h"
#include "config/chapter/chapter_info.h"
#include "config/config_manager.h"
#include "config/fighters/attribute_config.h"
#include "config/general/global_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "framework/logger.h"
#include "framework/resource/resource_manager.h"

namespace game {

using namespace engine;
using namespace framework;
using namespace framework::resource;

namespace {

constexpr int DEFAULT_TEAM_SIZE = 30;
// Where the team waits for its drop-in: out of sight, and the members within that distance of the origin.
constexpr float WAITING_HEIGHT = 10000;
constexpr float DROP_ZONE_RADIUS = 15;
// One more than the captain's, so that he is never shoved aside.
constexpr int MEMBER_PRIORITY = 51;

std::vector<BattlePlayerData> DefaultTeam() {
    std::vector<BattlePlayerData> team(DEFAULT_TEAM_SIZE, {.playerId = KnownRow::DEFAULT_TEAM_SKIN,
                                                           .weaponId = KnownRow::START_WEAPON,
                                                           .playerAttributeId = KnownRow::DEFAULT_SKIN_ATTRIBUTE,
                                                           .weaponAttributeId = KnownRow::DEFAULT_WEAPON_ATTRIBUTE});
    // LoadSelfPlayers finds the captain by this flag alone, so a team without it would leave
    // selfCaptainPlayer null.
    team.front().isCaptain = true;
    return team;
}

float Tuning(int row) {
    return Global::ConfigManager()->GlobalConfig().GetFloatValue(row);
}

float AnimSpeedRateOf(EMonsterType type) {
    if (type == EMonsterType::Boss) return Tuning(GlobalRow::BOSS_MONSTER_ANIM_SPEED);
    if (type == EMonsterType::Elite) return Tuning(GlobalRow::ELITE_MONSTER_ANIM_SPEED);
    // A type other than these three gets the rate 1.
    return type == EMonsterType::Normal ? Tuning(GlobalRow::NORMAL_MONSTER_ANIM_SPEED) : 1;
}

void Place(BaseEntity& entity, const MapTransformInfo& tranInfo) {
    entity.SetPosition(tranInfo.pos);
    entity.SetLocalScale(tranInfo.scale);
    // A quaternion stands for a pure rotation only at length 1, which the map's data need not keep
    // to.
    entity.SetLocalRotation(Normalized(tranInfo.rot));
}

MapTransformInfo WaitingPlace(const ChapterInfo& chapterInfo, bool isCaptain) {
    // The captain has his own place in the map, while the others are scattered around the origin.
    const Vec3 ground =
        isCaptain ? chapterInfo.captainBornPosition : BattleEntity::GenerateInsideCirclePos({}, 0, DROP_ZONE_RADIUS);
    const float scale =
        isCaptain ? DefineConstant::BATTLE_CAPTAIN_NORMAL_SCALE : DefineConstant::BATTLE_OTHER_NORMAL_SCALE;
    // The x and z chosen here are also where the member lands, since DropPlayer changes only the
    // height.
    return {.pos = {ground.x, WAITING_HEIGHT, ground.z}, .scale = Vec3(scale)};
}

}  // namespace

void BattleCameraComponent::Reset() {
    // The node must be destroyed before the fields are wiped, for after that the handle to it is
    // gone.
    if (target) target->Destroy();
    *this = {};
}

void BattleEntity::EnterBattle(const ChapterConfigItem* chapterConfig, TeamList playerDatas) {
    // A target that is still there is used again, and its pose is reset below.
    if (!camera.target) camera.target = &Node::Create("BattleCameraTarget");
    Global::SetListenerTarget(camera.target);
    camera.target->SetParent(nullptr);
    camera.target->ResetLocalPose();

    // Set before the map is asked for, because the answer needs the chapter's id to choose the
    // monsters' look.
    _property.config = chapterConfig;
    if (chapterConfig) {
        // The team must be stored before LoadChapterInfo is called. The map may answer inside that
        // call, and OnChapterInfoLoaded takes the team from here.
        _tempPlayerDatas = playerDatas ? std::move(*playerDatas) : DefaultTeam();
        chapterConfig->LoadChapterInfo(Bind(this, &BattleEntity::OnChapterInfoLoaded));
        LoadBuildings();
    }
    Windows::Show(DefineUIName::UI_BATTLE_DYNAMIC);
}

void BattleEntity::ExitBattle() {
    // The ears and the camera let go of the target before camera.Reset destroys it.
    Global::SetListenerTarget(nullptr);
    Global::SetCameraTarget(nullptr);
    // This must come before _runtime.Reset, which would wipe the id and leave the hum with nobody
    // to stop it.
    StopDuckerKeepAudio();
    // A monster is held by this list, by _enemyPlayerEntities and by its mission's list in
    // _runtime. These lists let go of it only when all three have been emptied.
    totalPlayerEntities.clear();
    _selfPlayerEntities.clear();
    _enemyPlayerEntities.clear();
    duckEntities.clear();
    _totalItemEntities.clear();
    selfCaptainPlayer = nullptr;
    _runtime.Reset();
    _property.Reset();
    camera.Reset();
    drop.Reset();
    skill.Reset();
}

void BattleEntity::OnChapterInfoLoaded(const ChapterInfo* chapterInfo) {
    // The team is taken out whatever the answer is, so IsWaitingForMap turns false after a failed
    // load too.
    const TeamList team = std::exchange(_tempPlayerDatas, std::nullopt);
    // A file of zeros reads as a map without missions, on which the battle would never end.
    if (!chapterInfo || chapterInfo->missions.empty()) {
        return CLogger::Log(ELoggerLevel::Error, "OnChapterInfoLoaded Load chapter info failed");
    }
    _property.chapterInfo = chapterInfo;
    // Everybody is made before the Enter state is set, so that state starts with complete lists.
    LoadMissionEntities(chapterInfo->missions);
    LoadSelfPlayers(*chapterInfo, team);
    SetNextState(EBattleState::Enter);
}

// Chosen at the first visit, if it can be from what the player has not seen yet, and then kept for good.
ChapterMonsterInfo BattleEntity::MonsterLook() const {
    GameDataManager& data = *Global::GameDataManager();
    if (const ChapterMonsterInfo* kept = data.GetChapterMonsterInfo(ChapterId())) return *kept;

    const ConfigManager& tables = *Global::ConfigManager();
    // The first test rules out skins that the player has unlocked, the second those that a chapter
    // uses already. The weapon below is chosen in the same way.
    const int skinId = GetMonsterSkinOrWeaponId(
        tables.PlayerConfig().GetSpecialIdLst(), [&](int id) { return data.IsRoleUnlocked(id); },
        [&](int id) { return data.IsChapterUseSkin(id); });
    const int weaponId = GetMonsterSkinOrWeaponId(
        tables.WeaponConfig().GetSpecialIdLst(), [&](int id) { return data.IsWeaponUnlocked(id); },
        [&](int id) { return data.IsChapterUseWeapon(id); });
    data.AddChapterMonsterInfo(ChapterId(), skinId, weaponId);
    return {skinId, weaponId};
}

int BattleEntity::GetMonsterSkinOrWeaponId(const std::vector<int>& originalLst,
                                           const std::function<bool(int)>& checkFunc1,
                                           const std::function<bool(int)>& checkFunc2) {
    std::vector<int> candidates = originalLst;
    // From 3, 5 and 8, with 3 failing the first test and 5 the second, only 8 is left. If 8 failed
    // as well, the pick would be made from all three again.
    std::erase_if(candidates, [&](int id) { return checkFunc1(id) || checkFunc2(id); });
    return candidates.empty() ? Random::Pick(originalLst) : Random::Pick(candidates);
}

void BattleEntity::LoadMissionEntities(const std::vector<MissionInfo>& missions) {
    const ChapterMonsterInfo look = MonsterLook();
    // With no skill unlocked there is nothing to offer, so no mission gets a skill giver.
    const bool hasSkills = !Global::GameDataManager()->UnlockedRpgSkills().empty();
    for (const MissionInfo& mission : missions) {
        _runtime.missionEnemies.push_back(
            LoadMissionEnemies(mission.enemies, look.monsterSkinId, look.monsterWeaponId));
        // A mission without a skill giver still adds a null entry, so that the index in this list
        // stays the mission's number.
        duckEntities.push_back(hasSkills && mission.hasDucker ? CreateDuckerEntity(mission.ducker) : nullptr);
    }
}

BattlePlayerList BattleEntity::LoadMissionEnemies(const std::vector<EnemyInfo>& enemies, int playerId, int weaponId) {
    BattlePlayerList monsters;
    for (const EnemyInfo& enemy : enemies) {
        const auto monster = CreateBattlePlayerEntity(playerId, weaponId, enemy.tranInfo);
        // Without an attribute row the monster keeps the scale from the map and the animation rate
        // it was made with.
        if (const AttributeConfigItem* row = AttributeSystem::InitMonsterAttribute(*monster, enemy.enemyId)) {
            // This replaces the scale that Place took from the map.
            monster->SetLocalScale(row->ScaleCoeff());
            monster->anim.animSpeedRate = AnimSpeedRateOf(row->Type());
        }
        // The role must be known before the view is loaded, because the view chooses its layers by
        // it and starts as an agent or an obstacle.
        monster->SetAsMonster();
        monster->SetAsObstacle();
        monster->LoadResource<BattlePlayerRenderObject>();
        monsters.push_back(monster);
        // The mission's own list serves its fight, and this one the question whether every monster
        // of the chapter is dead.
        _enemyPlayerEntities.push_back(monster);
    }
    return monsters;
}

void BattleEntity::LoadSelfPlayers(const ChapterInfo& chapterInfo, const TeamList& playerDatas) {
    if (!playerDatas) return CLogger::Log(ELoggerLevel::Error, "LoadSelfPlayers the player data is null, please check");
    for (const BattlePlayerData& data : *playerDatas) {
        const auto member =
            CreateBattlePlayerEntity(data.playerId, data.weaponId, WaitingPlace(chapterInfo, data.isCaptain));
        if (data.isCaptain) {
            member->SetAsCaptain();
            member->anim.animSpeedRate = Tuning(GlobalRow::CAPTAIN_ANIM_SPEED);
            // A plain handle, which the lists must outlive. ExitBattle clears it along with them.
            selfCaptainPlayer = member.get();
            AttributeSystem::InitSelfAttribute(*member, data);
        } else {
            member->anim.animSpeedRate = Tuning(GlobalRow::TEAMMATE_ANIM_SPEED);
            // The view copies this priority to its navigation agent, so it is set before the view
            // is loaded.
            member->SetPriority(MEMBER_PRIORITY);
            AttributeSystem::InitSelfAttribute(*member, data);
            member->RandomMoveSpeed();
        }
        member->LoadResource<BattlePlayerRenderObject>();
        _selfPlayerEntities.push_back(member);
    }
    // Holds the drop-in back until PrepareBattle sets a time, since CheckDropPlayer wants 0 or
    // more during Prepare.
    drop.nextDropTime = BattlePlayerDropComponent::NEVER;
}

std::shared_ptr<BattlePlayerEntity> BattleEntity::CreateBattlePlayerEntity(int playerId, int weaponId,
                                                                           const MapTransformInfo& tranInfo) {
    const auto player = std::make_shared<BattlePlayerEntity>(playerId, weaponId);
    // The view later names its node after this id.
    player->SetEntityId(GenerateEntityId());
    Place(*player, tranInfo);
    player->SetNextState(EBattlePlayerState::Idle);
    // Only the common list is filled here. The caller adds the character to the list of its side.
    totalPlayerEntities.push_back(player);
    return player;
}

// A skill giver gets no entity id and does not join totalPlayerEntities, so whatever goes through
// that list passes it by. The caller keeps it in duckEntities.
std::shared_ptr<BattlePlayerEntity> BattleEntity::CreateDuckerEntity(const MapTransformInfo& tranInfo) {
    const auto ducker = std::make_shared<BattlePlayerEntity>(KnownRow::SKILL_GIVER_SKIN, KnownRow::NO_WEAPON);
    ducker->SetAsSkillGiver();
    Place(*ducker, tranInfo);
    ducker->SetNextState(EBattleDuckerState::Idle);
    ducker->LoadResource<BattleDuckRenderObject>();
    return ducker;
}

Vec3 BattleEntity::GenerateInsideCirclePos(const Vec3& center, float minDis, float maxDis) {
    const float angle = Random::Range(-PI, PI);
    // The distance is drawn evenly, not the area, so places crowd towards the centre. From 0 to
    // 15, half of them lie within 7.5, which is a quarter of the circle.
    const float distance = Random::Range(minDis, maxDis);
    return {center.x + distance * std::cos(angle), 0, center.z + distance * std::sin(angle)};
}

void BattleEntity::LoadBuildings() {
    const ChapterConfigItem& chapter = *_property.config;
    // The chapter's own building stands at the end of the road.
    LoadBuilding(chapter, chapter.BuildEndPosition(), chapter.BuildEndScale(), chapter.BuildEndRotation());
    // The first chapter has none before it, and the table would log the question.
    if (chapter.preChapterID < DefineConstant::CHAPTER_START_ID) return;
    if (const ChapterConfigItem* previous = Global::ConfigManager()->ChapterConfig().GetItem(chapter.preChapterID)) {
        // The building is the previous chapter's, but its place at the start of the road comes
        // from this chapter.
        LoadBuilding(*previous, chapter.BuildStartPosition(), chapter.BuildStartScale(), chapter.BuildStartRotation());
    }
}

void BattleEntity::LoadBuilding(const ChapterConfigItem& chapterConfig, const Vec3& pos, const Vec3& scale,
                                const Quat& rotation) {
    const ConfigManager& tables = *Global::ConfigManager();
    const BuildingConfigItem* building = tables.BuildConfig().GetItem(chapterConfig.endBuildingID);
    const ModelConfigItem* model = building ? tables.ModelConfig().GetItem(building->buildingModelID) : nullptr;
    // A chapter without a building, a model or a path simply shows none.
    if (!model || model->ResourcePath().empty()) return;
    // The pose is captured by value, because the load may finish after this call has returned and
    // its arguments are gone.
    const auto onLoaded = [=](ResourceInfo& info) {
        Node* instance = info.Instantiate();
        // With no instance to place, the resource is given back.
        instance ? instance->SetLocalPose(pos, rotation, scale) : info.Release();
    };
    ResourceManager::Instance()->LoadAsync(model->ResourcePath(), BindLoad(this, onLoaded));
}

void BattleEntity::LoadChapterItem(const std::vector<MapItemInfo>* itemInfos) {
    if (!itemInfos) return CLogger::Log(ELoggerLevel::Error, "LoadChapterItem the item list is null");
    for (const MapItemInfo& itemInfo : *itemInfos) {
        const ItemConfigItem* config = Global::ConfigManager()->ItemConfig().GetItem(itemInfo.itemId);
        // An item without a config row comes back null and is left out, and the rest still load.
        if (auto item = CreateItemEntity(config, itemInfo, {})) _totalItemEntities.push_back(std::move(item));
    }
}

std::shared_ptr<BattleItemEntity> BattleEntity::CreateItemEntity(const ItemConfigItem* config,
                                                                 const MapItemInfo& itemInfo,
                                                                 OnItemLoaded loadedCallback) {
    if (!config) {
        // The caller is told of the failure with null, so that it does not wait for an item that
        // will not come.
        if (loadedCallback) loadedCallback(nullptr);
        CLogger::Log(ELoggerLevel::Error, "CreateItemEntity the item list is null");
        return nullptr;
    }
    const auto item = std::make_shared<BattleItemEntity>(config);
    item->SetEntityId(GenerateEntityId());
    Place(*item, itemInfo.transformInfo);
    // Set before the load begins, so that the callback is in place whenever the item arrives.
    item->SetLoadedCallbck(std::move(loadedCallback));
    item->LoadResource<BattleItemRenderObject>();
    return item;
}

}  // namespace game
