/*
 * Builds a match and its characters and takes them apart again. InitMatch lays out the arena and,
 * once the map info has loaded, InitSelf puts the player and the items in it; PrepareNormalMatch
 * loads the info again to add robots and boxes, and StartMatch sets the clock going. CreatePlayer
 * enters a character in the player lists and the cell grid under its entity id, so whatever
 * removes or replaces one has to keep lists, cells and id in step. ResumeSelf serves both a
 * revival and a change of skin by swapping the player's character for a new one.
 */
#include <algorithm>

#include "arena/character/move_system.h"
#include "arena/character/player_entity.h"
#include "arena/character/player_render_object.h"
#include "arena/match/battle_data.h"
#include "arena/match/match_entity.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/chatter/random_name_config.h"
#include "config/config_manager.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_constant.h"
#include "config/general/global_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/scene/random.h"
#include "framework/meshes/dynamic_combiner.h"

namespace game {

using namespace engine;

namespace {

// Between matches the player's character looks at the camera.
constexpr Vec3 BACKDROP_FACING{0, 0, -1};

// Robots show off a few more looks than the player has reached.
constexpr int LOOKS_AT_FIRST = 19;
constexpr int LOOKS_PER_OWNED_CHARACTER = 3;
// A newcomer meets more robots in plain clothes, and fewer with each match.
constexpr float DRESSED_SHARE_AT_FIRST = 0.5f;
constexpr float DRESSED_SHARE_PER_MATCH = 0.1f;

constexpr int PLAYERS_PER_LAST_BOX = 3;

// The list must not be empty. The entry is moved out before the erase, which shifts the later ones
// into its place.
template <class T>
T TakeAny(std::vector<T>& list) {
    const auto entry = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    T taken = std::move(*entry);
    list.erase(entry);
    return taken;
}

// An empty list leaves the caller's default id as it is.
void GetRobotSkinOrWeaponId(int& id, std::vector<int>& list) {
    if (!list.empty()) id = TakeAny(list);
}

int DressedRobotCount(int robotCount) {
    const GameDataManager& data = *Global::GameDataManager();
    if (!data.NewerProtect()) return robotCount;
    // After 2 matches the share is 0.7, so 13 of 19 robots are dressed; from 5 matches on it is 1.
    const float share =
        Clamp01(static_cast<float>(data.MatchCount()) * DRESSED_SHARE_PER_MATCH + DRESSED_SHARE_AT_FIRST);
    return TruncateToInt(share * static_cast<float>(robotCount));
}

// The last entry serves however many robots are left.
int TakeDifficulty(std::vector<RobotInfo>& difficulties) {
    // An empty list throws here, so there has to be at least one entry.
    const int robotId = difficulties.at(0).id;
    // Id 1 with a count of 2 and id 2 with a count of 1 give 1, 1, 2 and then 2 for each further
    // robot.
    if (--difficulties.front().count <= 0 && difficulties.size() > 1) difficulties.erase(difficulties.begin());
    return robotId;
}

}  // namespace

void MatchEntity::InitMatch(const SceneConfigItem* sceneConfig, const std::vector<int>& boxes) {
    _runtime.entityId = 0;
    _property.battleType = sceneConfig ? sceneConfig->BattleType() : EBattleType::Normal;
    _runtime.remainTime =
        BattleType() == EBattleType::EatChicken ? MatchRuntimeComponent::NEVER : BattleData::MatchTime();
    _property.boxes.clear();
    // Boxes are drawn at random from this list, so one listed twice would turn up twice as often:
    // 3, 5, 3 becomes 3, 5.
    for (const int box : boxes) {
        if (std::ranges::count(_property.boxes, box) == 0) _property.boxes.push_back(box);
    }
    // Without a scene row there is no arena and no character, which PrepareMatch checks for.
    if (!sceneConfig) return;

    InitMap(*sceneConfig);
    InitCells();
    sceneConfig->LoadMapInfo(Bind(this, &MatchEntity::InitSelf));
}

void MatchEntity::InitSelf(const MapInfo* mapInfo) {
    if (!mapInfo) return;
    // One place for the player and one for each robot, all in one pool: GetNextBornPos draws at
    // random, so the player may start on a robot's place and a robot on the player's.
    _map.remainPosInfos = {mapInfo->playerPos};
    _map.remainPosInfos.insert(_map.remainPosInfos.end(), mapInfo->robotPos.rbegin(), mapInfo->robotPos.rend());

    const GameDataManager& data = *Global::GameDataManager();
    PlayerEntity& self = CreateSelf(data.CurSkinId(), data.CurWeaponId(), GetNextBornPos(),
                                    DefineConstant::SELF_AREA_IN_COLOR, DefineConstant::SELF_AREA_OUT_COLOR);
    self.SetName(data.UserName());
    self.SetForward(BACKDROP_FACING);
    InitItem3(*mapInfo);
}

PlayerEntity& MatchEntity::CreateSelf(int skinId, int weaponId, const MapTransformInfo& transform,
                                      const Color& innerColor, const Color& outColor) {
    PlayerEntity& self = *CreatePlayer(skinId, weaponId, transform, innerColor, outColor);
    self.InitAsSelf();
    self.SetNextAnimState(DefineAnimName::Show);
    self.SetNextState(EPlayerState::Show);
    return self;
}

MapTransformInfo MatchEntity::GetNextBornPos() {
    if (_map.remainPosInfos.empty()) return {.rot = MapTransformInfo::Zero().rot};
    return TakeAny(_map.remainPosInfos);
}

std::shared_ptr<PlayerEntity> MatchEntity::CreatePlayer(int playerId, int weaponId, const MapTransformInfo& transform,
                                                        const Color& innerColor, const Color& outColor,
                                                        OnPlayerLoaded callback, bool isHarmonic) {
    const auto player = std::make_shared<PlayerEntity>(playerId, weaponId);
    // Id and position both have to be set before the character goes into its cell, which is found
    // from the position and filled with the id.
    player->SetEntityId(NextEntityId());
    MoveSystem::SetPlayerPosition(*this, *player, transform.pos);
    player->SetLocalScale(DefineConstant::BASE_PLAYER_SCALE);
    player->SetLocalRotation(Normalized(transform.rot));
    player->SetAreaColor(innerColor, outColor);

    AddItemToCell(player->Position(), player->EntityId());
    alivePlayerEntities.push_back(player);
    _allMatchPlayers.push_back(player);
    // Copies stay off the leaderboard, which is built from this list, but they do count among the
    // living.
    if (!isHarmonic) allMatchMainPlayers.push_back(player);

    // Set before LoadResource, as a load that ends inside that call would otherwise find no
    // callback.
    if (callback) {
        player->SetResourceLoadCallback(
            [callback](BaseEntity& loaded) { callback(static_cast<PlayerEntity&>(loaded)); });
    }
    player->LoadResource<PlayerRenderObject>();
    return player;
}

void MatchEntity::PrepareNormalMatch(std::vector<int> extraBuffs) {
    if (const SceneConfigItem* scene = _map.sceneConfig) {
        scene->LoadMapInfo(Bind(this, &MatchEntity::OnMapInfoLoaded));
        scene->sceneBgm.empty() ? Global::PlayNormalBGMusic() : Global::PlayBGMusic(scene->sceneBgm);
    }
    if (PlayerEntity* self = PlayerEntity::Self()) self->SetNextState(EPlayerState::Defence);
    _runtime.extraBuffs = std::move(extraBuffs);
    if (_runtime.extraBuffs.empty()) _runtime.lastBuffCheckTime = MatchRuntimeComponent::NO_TIME;
}

void MatchEntity::OnMapInfoLoaded(const MapInfo* mapInfo) {
    if (PlayerEntity* self = PlayerEntity::Self()) self->LoadProperty();
    if (!mapInfo) return;

    const int robotCount = static_cast<int>(mapInfo->robotPos.size());
    InitRobots(robotCount);
    _property.totalPlayerCount = static_cast<int>(alivePlayerEntities.size());
    _runtime.robotCount = robotCount;
    _runtime.initBoxCount = robotCount + 1;
    // With 19 robots the field starts at 20 boxes, and CheckRemainBox refills it once fewer than 6
    // are left. LowerBoxSupply lowers the first number as players die, but not this one.
    _runtime.limitBoxCount = _runtime.initBoxCount / PLAYERS_PER_LAST_BOX;
    GenerateBox();
}

void MatchEntity::InitRobots(int robotCount) {
    ConfigManager& config = *Global::ConfigManager();
    const GameDataManager& data = *Global::GameDataManager();
    const int dressedCount = DressedRobotCount(robotCount);
    auto skins = InitSkinOrWeaponLst(data.TotalOwnedRoles(), dressedCount, config.PlayerConfig().GetSpecialIdLst());
    auto weapons = InitSkinOrWeaponLst(data.TotalOwnedRoles(), dressedCount, config.WeaponConfig().GetSpecialIdLst());
    std::vector<RobotInfo> difficulties = data.GetRobotLst(robotCount);

    for (int i = 0; i < robotCount; ++i) {
        // The defaults stay for robots past dressedCount, and for the dressed ones too if there
        // are no special ids.
        int skinId = config.PlayerConfig().GetDefaultSkin();
        int weaponId = config.WeaponConfig().GetDefaultWeapon();
        if (i < dressedCount) {
            GetRobotSkinOrWeaponId(skinId, skins);
            GetRobotSkinOrWeaponId(weaponId, weapons);
        }
        PlayerEntity& robot = *CreatePlayer(skinId, weaponId, GetNextBornPos(), DefineConstant::OTHER_AREA_IN_COLOR,
                                            DefineConstant::OTHER_AREA_OUT_COLOR);
        robot.SetNextState(EPlayerState::Defence);
        robot.InitAsAgent(TakeDifficulty(difficulties));
        robot.SetName(config.RandomNameConfig().RandomName());
    }
}

// With 40 ids and 2 owned characters the first 25 are kept; if 30 are needed, 5 more are drawn
// from those 25 at random. An empty list stays empty, as there is nothing to repeat.
std::vector<int> MatchEntity::InitSkinOrWeaponLst(int openCount, int count, std::vector<int> list) {
    const int kept = std::min(static_cast<int>(list.size()), openCount * LOOKS_PER_OWNED_CHARACTER + LOOKS_AT_FIRST);
    list.resize(kept);
    while (kept > 0 && std::ssize(list) < count) list.push_back(list[Random::Range(0, kept)]);
    return list;
}

void MatchEntity::StartMatch() {
    _runtime.isStart = true;
    _runtime.time = 0;
    _runtime.nextAIModifyTime = BattleData::MatchTime() - DefineConstant::AI_INFO_MODIFY_TIME;
    _runtime.resetAIAttackValueTime = DefineConstant::AI_ATTACK_RESET_TIME;
    GenerateNextScaleIndex();
}

void MatchEntity::ExitMatch() {
    framework::DynamicCombiner::ReleaseTexture(_itemTextures);
    for (auto player = _allMatchPlayers.rbegin(); player != _allMatchPlayers.rend(); ++player)
        (*player)->OnPlayerExit();
    Global::SetLocalPlayer(nullptr);
}

// Leaves the player's character alone in all three lists, or nobody if there is none. It has to
// run before the robots are made, or it would drop them as well.
void MatchEntity::OnExitSystem() {
    PlayerList players;
    if (PlayerEntity* self = PlayerEntity::Self()) players.push_back(framework::Shared(*self));
    alivePlayerEntities = allMatchMainPlayers = _allMatchPlayers = players;
}

void MatchEntity::RemoveFigure(PlayerEntity& figure) {
    // Held here, because the lists may be its last owners and its id is still needed for the cell.
    const std::shared_ptr<PlayerEntity> leaving = framework::Shared(figure);
    // A figure from an earlier match is not in the list, and nothing of this match is touched for
    // it.
    if (std::erase(_allMatchPlayers, leaving) == 0) return;
    std::erase(allMatchMainPlayers, leaving);
    std::erase(alivePlayerEntities, leaving);
    // It was entered in the cell where it was made, before its window moved it.
    RemoveItemInCell(ConvertToCellIndex(Vec3()), figure.EntityId());
}

void MatchEntity::ResumeSelf(int skinId, int weaponId) {
    if (!PlayerEntity::Self()) return;
    // Held to the end, since its place, colours, id and record are read after the lists have let
    // it go.
    const std::shared_ptr<PlayerEntity> old = framework::Shared(*PlayerEntity::Self());
    for (PlayerList* list : {&_allMatchPlayers, &allMatchMainPlayers, &alivePlayerEntities}) std::erase(*list, old);

    Vec3 pos{old->Position().x, 0, old->Position().z};
    if (!IsInMapArea(pos)) pos = GetInMapRandomPos();
    PlayerEntity& self =
        CreateSelf(skinId, weaponId, {.pos = pos}, old->render.innerAreaColor, old->render.outAreaColor);
    // The id that it was made with would hold its cell for good.
    RemoveItemInCell(ConvertToCellIndex(pos), self.EntityId());
    // Whatever looks the player up by id, such as GetPlayer for a last opponent, goes on finding
    // the character.
    self.SetEntityId(old->EntityId());
    AddItemToCell(pos, self.EntityId());

    self.analysis = old->analysis;
    self.SetWeaponLength(old->WeaponLength());
    // A change of skin comes through here as well and gets the same protected time.
    self.AddProtectedTime(Global::ConfigManager()->GlobalConfig().GetFloatValue(GlobalRow::RESUME_PROTECT_TIME));
}

void MatchEntity::RefreshSkin(int skinId) {
    if (const PlayerEntity* self = PlayerEntity::Self()) RefreshAll(skinId, WeaponIdOf(*self));
}

void MatchEntity::RefreshWeapon(int weaponId) {
    if (PlayerEntity* self = PlayerEntity::Self()) self->ReloadWeapon(weaponId);
}

void MatchEntity::RefreshAll(int skinId, int weaponId) {
    PlayerEntity* self = PlayerEntity::Self();
    if (!self || (SkinIdOf(*self) == skinId && WeaponIdOf(*self) == weaponId)) return;
    self->OnDisappear();
    ResumeSelf(skinId, weaponId);
    // Asked for again, as ResumeSelf has replaced the character and the old pointer may lead to
    // one that is gone.
    PlayerEntity::Self()->SetForward(BACKDROP_FACING);
}

int MatchEntity::SkinIdOf(const PlayerEntity& player) {
    return player.Config() ? player.Config()->id : KnownRow::FALLBACK_SKIN;
}

int MatchEntity::WeaponIdOf(const PlayerEntity& player) {
    return player.WeaponConfig() ? player.WeaponConfig()->id : KnownRow::NO_WEAPON;
}

}  // namespace game
