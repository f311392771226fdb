/*
 * Turns fallback-checked config rows, player levels and buffs into a fighter's working values, and
 * keeps those values in step. A blade length enters through SetWeaponLength, goes to the owner if
 * a copy was told, and reaches the owner and its living copies through ResponseWeaponLength. That
 * call refreshes the camera factor, the blade scale and a robot's check radius. New blade and body
 * scales are only marked dirty here. Owner and copies know each other by entity id, looked up
 * among the living at each use.
 */
#include "arena/character/player_entity.h"

#include "arena/match/battle_data.h"
#include "arena/match/match_manager.h"
#include "config/arena/robot_config.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/config_manager.h"
#include "config/economy/level_config.h"
#include "config/known_row.h"
#include "core/global.h"
#include "data/manager/game_data_manager.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "framework/logger.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr size_t VIEW_NAME_CHARACTERS = 5;

// The columns of the level table.
constexpr int SPEED_BONUS = 0;
constexpr int ATTACK_BONUS = 1;
constexpr int OFFLINE_BONUS = 2;

// Null when there is no match manager as well as when the id is not among the living, so callers
// simply skip the result.
PlayerEntity* FindAlive(uint64_t entityId) {
    const MatchManager* matchManager = Global::MatchManager();
    return matchManager ? matchManager->GetAlivePlayer(entityId) : nullptr;
}

int KnownWeapon(int weaponId) {
    const WeaponConfig& weapons = Global::ConfigManager()->WeaponConfig();
    if (weaponId == KnownRow::NO_WEAPON || weapons.GetItem(weaponId)) return weaponId;
    CLogger::Log(ELoggerLevel::Error, "The blade table has no id {0}", weaponId);
    return weapons.GetDefaultWeapon();
}

// The table logs a miss itself.
int KnownSkin(int playerId) {
    const PlayerConfig& skins = Global::ConfigManager()->PlayerConfig();
    return skins.GetItem(playerId) ? playerId : skins.GetDefaultSkin();
}

}  // namespace

// The rows must be in place before Config() is read, and the length before the fight value, which
// is worked out from it.
PlayerEntity::PlayerEntity(int playerId, int weaponId) {
    Initialize(KnownSkin(playerId), KnownWeapon(weaponId));
    SetMassRate(1);
    runtime.hp = Config()->baseHP;
    SetWeaponLength(BattleData::WeaponBaseLength());
    RecalculateAttackProperty();
    InitBaseAttributes();
}

void PlayerEntity::InitBaseAttributes() {
    SetAttribute(EAttribute::MoveSpeed, Config()->moveSpeed);
    SetAttribute(EAttribute::AttackAnimSpeed, 1);
    SetAttribute(EAttribute::SliceRate, 1);
    SetAttribute(EAttribute::AttackPlayerScale, DefineConstant::BASE_PLAYER_SCALE);
}

PlayerEntity* PlayerEntity::Self() {
    // The cast gives null both when no local player is set and when it is another kind of entity.
    return dynamic_cast<PlayerEntity*>(Global::LocalPlayer());
}

void PlayerEntity::InitAsSelf() {
    Global::SetLocalPlayer(this);
}

void PlayerEntity::InitAsAgent(int robotId) {
    const RobotConfig& robots = Global::ConfigManager()->RobotConfig();
    const RobotConfigItem* row = robots.GetItem(robotId);
    // The default row must exist, since it is read without a further check. The robot then carries
    // that row's id, not the one asked for.
    if (!row) row = robots.GetItem(robots.DEFAULT_MIN_AI_ID());
    agent.emplace();
    agent->robotId = row->id;
    agent->config = row;
    agent->attackArg = BattleData::RobotDefaultAttackArg();
    agent->attackValue = row->attackValue;
    agent->attackCheckTime = row->attackCheckTime;
    agent->attackTargetCheckTime = row->attackTargetCheckTime;
    agent->awayMapValue = row->awayMapValue;
    // Comes last because the radius needs both the row and attackArg.
    RecalculateAgentCheckArea();
}

bool PlayerEntity::HarmonicCheck(const PlayerEntity& other) const {
    if (!IsHarmonic()) return harmonic.harmonics.contains(other.EntityId());
    // With owner 7 and copies 8 and 9, copy 8 knows 7 by its id, and 9 because both name 7 as
    // owner.
    return other.EntityId() == harmonic.owner || other.harmonic.owner == harmonic.owner;
}

void PlayerEntity::SetName(std::string_view name) {
    // Counted in decoded characters, so that the cut never splits a multi-byte one. Five
    // characters stay whole, while "Barbara" becomes "Barba...".
    const std::u32string characters = DecodeUtf8(name);
    property.name = name;
    property.viewName = characters.size() <= VIEW_NAME_CHARACTERS
                            ? property.name
                            : FormatText("{0}...", EncodeUtf8(characters.substr(0, VIEW_NAME_CHARACTERS)));
}

void PlayerEntity::LoadProperty() {
    const GameDataManager& data = *Global::GameDataManager();
    // Bonuses are added to 1, not multiplied together: 0.2 from the level and 0.1 from the skin
    // give 1.3. Each rate is built afresh, so loading again does not pile them up.
    property.moveSpeedRate = 1 + CalculatePropertyRate(SPEED_BONUS, data.MoveSpeedLevel()) + Config()->addSpeedRate;
    property.attackRate = 1 + CalculatePropertyRate(ATTACK_BONUS, data.AttackLevel());
    if (WeaponConfig()) property.attackRate += WeaponConfig()->addAttackRate;
    property.offlineGoldRate = 1 + CalculatePropertyRate(OFFLINE_BONUS, data.OfflineIncomeLevel());
    SetName(data.UserName());
    SetAttribute(EAttribute::MoveSpeed, Config()->moveSpeed);
    runtime.lastHitBoxTime = Time::Now();
}

float PlayerEntity::CalculatePropertyRate(int index, int level) {
    const LevelConfigItem* row = Global::ConfigManager()->LevelConfig().GetItem(level);
    // A level without a row gives no bonus, which leaves the rate at its other parts.
    return row ? row->GetValueByIndex(index) : 0;
}

void PlayerEntity::SetNextState(StateId stateId) {
    // A pending Dead counts too, or a later request in the same tick could replace it and undo the
    // death.
    if (state.curState == EPlayerState::Dead || state.nextState == EPlayerState::Dead) return;
    Entity::SetNextState(stateId);
}

void PlayerEntity::OnPlayerDead(uint64_t attacker) {
    runtime.lastOppo = attacker;
    SetNextState(EPlayerState::Dead);
}

void PlayerEntity::OnDropFloor() {
    SetNextAnimState(drop.dropAnim);
    SetNextState(EPlayerState::Dropped);
}

bool PlayerEntity::IsSpecialAttack() const {
    return state.curState == EPlayerState::WhirlwindState || state.curState == EPlayerState::FlyKnifeState;
}

bool PlayerEntity::CanHit() const {
    // A whirling character is not in the list and cannot be hit, while one with a thrown blade
    // can.
    switch (static_cast<EPlayerState>(state.curState.value)) {
        case EPlayerState::Attack:
        case EPlayerState::Defence:
        case EPlayerState::Flick:
        case EPlayerState::Explosion:
        case EPlayerState::Dropped:
        case EPlayerState::FlyKnifeState:
            return runtime.hp > 0;
        default:
            return false;
    }
}

bool PlayerEntity::IsProtected() const {
    return Time::Now() < runtime.protectTime;
}

void PlayerEntity::AddProtectedTime(float time) {
    // Replaces whatever was left: at time 10, with protection until 13, a call with 1 ends it at
    // 11.
    runtime.protectTime = Time::Now() + time;
}

void PlayerEntity::SetPlayerInput(bool touched, const Vec2& moveDir) {
    SetInput(touched, moveDir);
    for (const uint64_t id : harmonic.harmonics) {
        if (PlayerEntity* copy = FindAlive(id)) copy->SetInput(touched, moveDir);
    }
}

void PlayerEntity::SetInput(bool touched, const Vec2& moveDir) {
    input.touched = touched;
    input.moveDir = moveDir;
}

void PlayerEntity::ModifyBuffAttribute(EAttribute attribute, float value) {
    // Adds to the buff's share, so a buff is taken back by passing the same value negated.
    buff.attributes.Set(attribute, GetBuffAttribute(attribute) + value);
    if (attribute == EAttribute::AttackPlayerScale) runtime.playerDirty = true;
    // The base length stays, but all that follows from the whole length must be worked out again.
    if (attribute == EAttribute::WeaponLength) SetWeaponLength(NormalWeaponLength());
}

float PlayerEntity::MoveSpeed() const {
    // The rate scales only the base speed, and the buff is added flat: base 4, rate 1.5 and buff 1
    // give 7, not 7.5.
    return GetAttribute(EAttribute::MoveSpeed) * property.moveSpeedRate + GetBuffAttribute(EAttribute::MoveSpeed);
}

void PlayerEntity::SetWeaponLength(float length) {
    if (IsHarmonic()) {
        // If the owner is no longer alive, the length stays as it was.
        if (PlayerEntity* owner = FindAlive(harmonic.owner)) owner->SetWeaponLength(length);
        return;
    }
    ResponseWeaponLength(length);
    for (const uint64_t id : harmonic.harmonics) {
        // Not SetWeaponLength, which would send the copy back to its owner without end.
        if (PlayerEntity* copy = FindAlive(id)) copy->ResponseWeaponLength(length);
    }
}

void PlayerEntity::ResponseWeaponLength(float length) {
    SetAttribute(EAttribute::WeaponLength, std::max(length, 0.0f));
    analysis.maxWeaponLength = std::max(analysis.maxWeaponLength, NormalWeaponLength());
    OnWeaponLengthModify();
}

void PlayerEntity::OnWeaponLengthModify() {
    RecalculateModifyFactor();
    RecalculateWeaponRate();
    RecalculateAgentCheckArea();
}

void PlayerEntity::RecalculateModifyFactor() {
    if (!IsSelf()) return;
    // Lengths beyond the longest drawn one move the camera no farther. Half of it gives half the
    // field factor.
    runtime.modifyFactor = Clamp01(WeaponLength() / BattleData::WeaponMaxRenderLength()) * BattleData::FieldFactor();
    Global::SetCameraFactor(runtime.modifyFactor);
}

void PlayerEntity::RecalculateWeaponRate() {
    const float base = BattleData::WeaponBaseLength();
    const float longest = BattleData::WeaponMaxRenderLength();
    runtime.weaponRenderLength = std::min(WeaponLength(), longest);
    // A straight line from the base length to the longest, which must differ. With base 2, longest
    // 10 and top rate 3, a length of 6 adds (6 - 2) * 2 / 8 = 1 to the base scale.
    const float rate =
        (runtime.weaponRenderLength - base) * (BattleData::WeaponMaxRenderRate() - 1) / (longest - base) +
        DefineConstant::BASE_WEAPON_SCALE;
    // Growth past the longest drawn length ends here, as the capped length gives the same rate.
    if (rate == runtime.weaponTargetRate) return;
    runtime.weaponTargetRate = rate;
    runtime.weaponDirty = true;
}

void PlayerEntity::RecalculateAgentCheckArea() {
    if (!agent) return;
    agent->checkRadius = WeaponLength() * (agent->config->checkRadiusRate * static_cast<float>(agent->attackArg) + 1);
    // Holds the square of the radius, not its root: length 4, rate 0.5 and attackArg 2 give radius
    // 8 and 64 here.
    agent->sqrtCheckRadius = agent->checkRadius * agent->checkRadius;
}

int PlayerEntity::BladeValue() const {
    // Rounded up, so 2.5 at a rate of 3 gives 8. A length of 0 gives 0, which as hit points counts
    // as dead.
    return CeilToInt(WeaponLength() * Config()->fightValueRate);
}

void PlayerEntity::ReloadWeapon(int weaponId) {
    weaponId = KnownWeapon(weaponId);
    // Compared after the fallback, so an unknown id reloads nothing when the default blade is
    // already held.
    if (WeaponConfig() && WeaponConfig()->id == weaponId) return;
    SetWeapon(weaponId);
    LoadWeapon();
}

}  // namespace game
