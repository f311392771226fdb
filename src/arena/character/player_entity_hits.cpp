/*
 * Turns the contacts of one character into their outcome. The handlers for blades and bodies first
 * pass the other side through AsOpponent, then choose between a parry, a launch and damage. OnHit
 * settles hit points and death, while ExplosionBy fills the explosion and drop data and requests
 * the Explosion state. Contacts with items branch on the item's type, and a cut lengthens the
 * blade and adds to the score. Camera shake, vibration and window updates are kept to the
 * character for which IsSelf holds.
 */
#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "arena/match/battle_data.h"
#include "config/arena/item_config.h"
#include "config/buffs/buff_config.h"
#include "config/cast/player_config.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "config/constants/define_effect_name.h"
#include "core/global.h"
#include "core/windows/windows.h"
#include "data/manager/game_data_manager.h"
#include "engine/physics/collision.h"
#include "engine/scene/time.h"
#include "forge_merge/stage/stage_types.h"
#include "framework/effects/effect_manager.h"
#include "framework/util/geometry.h"

// What it means when a character's blade or body touches something.
namespace game {

using namespace engine;
using namespace framework;

namespace {

// A launch some 58 degrees above the ground.
constexpr float LAUNCH_SIN = 0.8509035f;
// Change the two together: they must stay the sine and cosine of one angle, so that their squares
// add up to 1 and the launch keeps its speed.
constexpr float LAUNCH_COS = 0.52532196f;
// Blades that differ by no more than this are thrown equally far.
constexpr float EVEN_MATCH_LENGTH = 3;
constexpr const char* HARD_LANDING = DefineAnimName::Recovers[0];
constexpr const char* SOFT_LANDING = DefineAnimName::Recovers[1];

// The floor for what one cut adds to the blade, so that even a tiny sliver makes it a little
// longer.
constexpr float LEAST_GROWTH = 0.01f;
constexpr float SCAR_SCALE = 0.7f;
// As a multiple of the walking speed: twice it to turn the walk round, less what the bounce loses.
constexpr float WALL_BOUNCE = 2 * 0.8f;

// The mean of the contact points: (0, 0, 0) and (2, 0, 0) give (1, 0, 0). An empty span skips the
// division by its size.
Vec3 Middle(std::span<const ContactPoint> points) {
    Vec3 sum;
    for (const ContactPoint& point : points) sum += point.point;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

}  // namespace

// Null if the other is not a PlayerEntity or if HarmonicCheck holds for the pair, so callers have
// to test the result before they use it.
PlayerEntity* PlayerEntity::AsOpponent(PlayerBaseEntity& other) const {
    auto* character = dynamic_cast<PlayerEntity*>(&other);
    return character && !HarmonicCheck(*character) ? character : nullptr;
}

void PlayerEntity::Parry() {
    PlayAudio(DefineAudioName::PLAYER_DEFENCE);
}

// An attack takes precedence over a guard here, and a character in neither state does nothing.
// With lengths 10 and 12 in a mutual attack, only the 10 is flicked back.
void PlayerEntity::DealWeaponToWeaponCollision(PlayerBaseEntity& other) {
    PlayerEntity* opponent = AsOpponent(other);
    if (!opponent) return;
    if (IsAttack()) {
        runtime.isAttackItem = true;
        // Each side judges its own contacts, so of two equal blades both bounce off.
        if (opponent->IsAttack() && WeaponLength() <= opponent->WeaponLength()) SetNextState(EPlayerState::Flick);
        // The guard throws the attacker back, but a special attack goes on through it.
        if (opponent->IsEnterDefence()) {
            opponent->Parry();
            if (!IsSpecialAttack()) ExplosionBy(*opponent);
        }
    } else if (IsEnterDefence()) {
        // Here this character holds the guard, so the opponent is the one thrown, away from this
        // character.
        Parry();
        opponent->ExplosionBy(*this);
    }
}

// A guard met at the body sends the defender flying, and the attacker too unless the attack is
// special. Without a guard the blow costs fightValue hit points. A protected opponent suffers
// neither, yet the contact still counts for isAttackItem and OnWeaponCollision.
void PlayerEntity::DealWeaponToPlayerCollision(PlayerBaseEntity& other) {
    PlayerEntity* opponent = AsOpponent(other);
    if (!opponent || !opponent->CanHit()) return;
    runtime.isAttackItem = true;
    if (IsAttack() && !opponent->IsProtected()) {
        if (opponent->IsEnterDefence()) {
            opponent->Parry();
            opponent->ExplosionBy(*this);
            if (!IsSpecialAttack()) ExplosionBy(*opponent);
        } else {
            opponent->OnHit(EntityId(), runtime.fightValue);
        }
        ShakeCamera();
    }
    OnWeaponCollision();
}

// The attacker is recorded before the outcome is known. Hit points of exactly 0 already count as
// deadly.
void PlayerEntity::OnHit(uint64_t attacker, int damage) {
    runtime.lastOppo = attacker;
    runtime.hp -= damage;
    if (runtime.hp > 0) return;
    PlayerBuff* shield = TryGetBuff(EBuffAttribute::AttackPlayerScaleRate, true);
    if (!shield) return OnPlayerDead(attacker);
    // A giant survives one deadly hit, and shrinks.
    runtime.hp += damage;
    shield->enable = false;
    // Erases each entry with this id, so a duplicate does not stay behind in the list.
    std::erase(buff.addBuffIds, shield->buffId);
}

// Throws this character away from the other. The direction is flattened first, so a difference in
// height does not tilt it; the upward part comes from the launch angle alone.
void PlayerEntity::ExplosionBy(const PlayerEntity& other) {
    explosion.hDir = Normalized(Vector3Ex::YZero(Position() - other.Position()));
    explosion.startPos = Position();
    explosion.sinAngle = LAUNCH_SIN;
    explosion.cosAngle = LAUNCH_COS;

    // Positive when this character has the longer blade. At 10 against 14 the lead is -4: speed A
    // + B and a hard landing. At 14 against 10 it is A - B and a soft one. At 10 against 12 it is
    // plain A, still with a hard landing.
    const float lead = WeaponLength() - other.WeaponLength();
    explosion.speed = BattleData::ExplosionSpeedA();
    if (lead < -EVEN_MATCH_LENGTH) explosion.speed += BattleData::ExplosionSpeedB();
    if (lead > EVEN_MATCH_LENGTH) explosion.speed -= BattleData::ExplosionSpeedB();
    drop.dropAnim = lead > EVEN_MATCH_LENGTH ? SOFT_LANDING : HARD_LANDING;

    SetNextAnimState(DefineAnimName::Explosion);
    SetNextState(EPlayerState::Explosion);
}

// Types without a case of their own change nothing but isAttackItem, and still reach
// OnWeaponCollision.
void PlayerEntity::DealWeaponToItemCollision(ItemEntity& item, std::span<const ContactPoint> contactPoints) {
    runtime.isAttackItem = true;
    switch (item.Type()) {
        case EItemType::Normal:
            SliceItem(item, contactPoints);
            break;
        case EItemType::Barrier:
            SetNextState(EPlayerState::Flick);
            break;
        case EItemType::Box:
            OpenBox(item);
            break;
        default:
            break;
    }
    OnWeaponCollision();
}

void PlayerEntity::SliceItem(ItemEntity& item, std::span<const ContactPoint> contactPoints) {
    const Vec3 center = Middle(contactPoints);
    // Has to be set before Slice, since OnItemSlice reads it to find the cutter and hands it on to
    // the pieces.
    item.runtime.lastHitter = EntityId();
    // The cross product is perpendicular to both the facing and the slice direction, so the
    // cutting plane contains both.
    item.Slice(Normalized(glm::cross(Forward(), runtime.sliceDir)), center);

    // OnItemSlice leaves the scale and share of the cut item alone, so they can still be read
    // here. With a config rate of 0.1, a scale of 2, a share of 0.5 and a slice rate of 1, the
    // rate is 0.1; a pp of 3 then adds 0.3, while a pp of 0.05 would give 0.005 and is raised to
    // 0.01.
    const float rate = Config()->itemDisapperWeaponLengthRate * item.runtime.averageScale *
                       item.runtime.curMassPercent * ItemSliceRate();
    const float growth = std::max(item.runtime.config->pp * rate, LEAST_GROWTH);
    ModifyWeaponLength(growth);
    if (IsSelf()) {
        Windows::Refresh(DefineUIName::UI_PLAYER_INFO,
                         UIParam::Require("pick", center, "length", growth, "big", false));
    }
    // Uses the rate and not the growth, so the floor on growth does not reach the score.
    analysis.itemScore += rate * item.runtime.baseHp;
    ShakeCamera();
}

void PlayerEntity::OpenBox(ItemEntity& box) {
    const std::vector<int>& buffs = box.runtime.config->buffs;
    // Only the first buff of the row is granted, and none to a harmonic character.
    if (!IsHarmonic() && !buffs.empty()) AddBuffs(buffs.front());
    box.Dropping();
    Global::EffectManager()->AddEffect(DefineEffectName::BOX_HIT, Position());
    if (IsSelf()) PlayAudio(DefineAudioName::HIT_BOX);
    runtime.lastHitBoxTime = Time::Now();
}

// The common end of a blade's contact with a body or an item.
void PlayerEntity::OnWeaponCollision() {
    if (IsAttack() && scale.Finish()) runtime.pauseTime = PlayerRuntimeComponent::NO_PAUSE;
    if (IsSelf()) Global::GameDataManager()->Vibrate();
}

void PlayerEntity::CheckHitFloorEffect(const Vec3& position) {
    // The exchange tests and sets the flag in one step, so there is one scar until the flag is
    // cleared again.
    if (std::exchange(attack.isShowHitFloorEffect, true)) return;
    EffectItem* scar = Global::EffectManager()->AddEffect(DefineEffectName::HIT_FLOOR, position);
    scar->SetRotation(LocalRotation());
    scar->SetScale(LocalScale() * SCAR_SCALE, true);
}

void PlayerEntity::ShakeCamera() const {
    if (!IsSelf()) return;
    const float base = BattleData::WeaponBaseLength();
    // 0 at the base length and 1 at the longest: with 10 and 30 as the limits, a blade of 20 gives
    // 0.5 and so half of each delta. The clamp keeps lengths outside the limits from going beyond
    // that range.
    const float weight = Clamp01((runtime.weaponRenderLength - base) / (BattleData::WeaponMaxRenderLength() - base));
    Global::StartShake(DefineConstant::SHAKE_BASE_FPS + DefineConstant::SHAKE_FPS_DELTA * weight,
                       DefineConstant::SHAKE_BASE_TIME + DefineConstant::SHAKE_TIME_DELTA * weight,
                       DefineConstant::SHAKE_BASE_LEVEL + DefineConstant::SHAKE_LEVEL_DELTA * weight);
}

void PlayerEntity::DealPlayerWallCollision(const ContactPoint& point) {
    // Pushes along the wall's normal without its vertical part, so the bounce stays level. At a
    // walking speed of 5 the push is 8.
    SetCollisionVelocity(Normalized(Vector3Ex::YZero(point.normal)) * MoveSpeed() * WALL_BOUNCE,
                         DefineConstant::PLAYER_ATTACK_COLLISION_VELOCITY_FRAME_COUNT);
    if (agent) agent->isCollideWall = true;
}

void PlayerEntity::DealPlayerShowWeaponCollision() {
    // The collider goes off along with the change of state, so that the same touch is not reported
    // through it again.
    SetBoxColliderEnable(false);
    SetNextAnimState(DefineAnimName::Show_Forge);
    SetNextState(EPlayerShowState::ShowForge);
}

}  // namespace game
