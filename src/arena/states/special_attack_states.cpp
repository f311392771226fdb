/*
 * Runs two attacks that keep the blade's collision on from entry: one turns the whole character,
 * the other moves the blade around it. Both start through the same helper, which sets a sideways
 * slice direction, and both put that direction back to UP on exit. Updates advance by fixed angles
 * per call, so the turning speed follows the tick rate.
 */
#include "arena/states/special_attack_states.h"

#include "arena/character/player_entity.h"
#include "arena/match/battle_data.h"
#include "arena/match/match_entity.h"
#include "config/cast/player_config.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"

namespace game {

using namespace engine;

namespace {

// In degrees a tick.
constexpr float WHIRL_TURN = -20;
// A full circle takes 360 / 13, or about 28 ticks.
constexpr float ORBIT_TURN = -13;
constexpr float WHIRL_SOUND_SECONDS = 0.6f;

void BeginSpecialAttack(PlayerEntity& player, const char* clip) {
    player.runtime.sliceDir = RIGHT;
    player.SetNextAnimState(clip);
    player.PlayNextAnim(true);
    player.SetAnimatorSpeed(1);
    // A strike that has just ended leaves the blade harmless.
    player.SetWeaponLayer(DefineLayer::Weapon);
    // Cleared together with the layer and the collider, so that an earlier strike's finished check
    // does not carry over into this attack.
    player.runtime.isAttackCollisionCheckOver = false;
    player.SetWeaponCollideEnable(true);
}

// Plays at most once per interval: a sound at time 5.0 blocks the next until 5.6.
void CheckWhirlSound(const MatchEntity& matchEntity, PlayerEntity& player) {
    if (matchEntity.Time() < player.runtime.whirlWindAudioTime) return;
    player.PlayAudio(DefineAudioName::PLAYER_WHIRLWIND);
    player.runtime.whirlWindAudioTime = matchEntity.Time() + WHIRL_SOUND_SECONDS;
}

// Keeps two separate turns in flyKnife: `rotation` is the blade's own spin, `forward` the
// direction from the character to the blade. Normalizing stops rounding errors from building up
// over many products.
void OrbitBlade(PlayerEntity& player) {
    PlayerFlyKnifeComponent& orbit = player.flyKnife;
    const float spin = BattleData::FlyKnifeRotateAngle();
    orbit.rotation = Normalized(orbit.rotation * AngleAxis(spin, UP));
    // The shown blade trails the stored rotation by two spins: at 10 degrees a tick, a stored turn
    // of 30 is shown as 10.
    player.SetWeaponRotation(orbit.rotation * AngleAxis(-2 * spin, UP));
    orbit.forward = Rotate(AngleAxis(ORBIT_TURN, UP), orbit.forward);
    const PlayerConfigItem& row = *player.Config();
    player.SetWeaponPosition(player.Position() + orbit.forward * row.radius + UP * row.height);
}

}  // namespace

void PlayerWhirlwindState::OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    BeginSpecialAttack(playerEntity, DefineAnimName::Whirlwind);
    // Zero lets the check below pass at once, so the sound starts with the attack.
    playerEntity.runtime.whirlWindAudioTime = 0;
    CheckWhirlSound(matchEntity, playerEntity);
}

void PlayerWhirlwindState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    CheckWhirlSound(matchEntity, playerEntity);
    playerEntity.RotateByAngle(WHIRL_TURN);
    playerEntity.CheckCollisionResponse();
    PlayerRuntimeComponent& runtime = playerEntity.runtime;
    // The exchange reads and clears the flag in one step, so a scale is applied once per change
    // and not on every tick.
    if (std::exchange(runtime.weaponDirty, false)) playerEntity.SetWeaponScale(runtime.weaponTargetRate);
    if (std::exchange(runtime.playerDirty, false)) playerEntity.SetLocalScale(playerEntity.AttackPlayerScale());
}

void PlayerWhirlwindState::OnExit(MatchEntity&, PlayerEntity& playerEntity) {
    playerEntity.runtime.sliceDir = UP;
}

void PlayerFlyKnifeState::OnEnter(MatchEntity&, PlayerEntity& playerEntity) {
    BeginSpecialAttack(playerEntity, DefineAnimName::FlyKnifeMove);
    playerEntity.SetWeaponFly();
    playerEntity.SetWeaponPosition(playerEntity.Position());
}

void PlayerFlyKnifeState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    OrbitBlade(playerEntity);
    CheckMoving(matchEntity, playerEntity);
    playerEntity.CheckCollisionResponse();
    playerEntity.SetWeaponScale(BattleData::FlyKnifeWeaponScale());
}

void PlayerFlyKnifeState::OnExit(MatchEntity&, PlayerEntity& playerEntity) {
    playerEntity.runtime.sliceDir = UP;
    // Undoes the SetWeaponFly of OnEnter.
    playerEntity.SetWeaponAttach();
}

}  // namespace game
