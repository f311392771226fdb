/*
 * Takes a character from the run at an enemy through the dash and the attack to its death. The
 * dash ends by asking BattleAIManager either for a new target or for the attack. Timers and swing
 * counts are kept in the character's own `move` and `runtime`, because a state object is shared by
 * the characters that pass through it; the captain's strike index is the exception. OnEnter resets
 * what OnUpdate goes on to read, so a new field of this kind needs a reset there too.
 */
#include "battle/states/fighting_states.h"

#include "battle/battle_ai_manager.h"
#include "battle/character/attribute_system.h"
#include "config/config_manager.h"
#include "config/constants/define_anim_name.h"
#include "config/constants/define_audio_name.h"
#include "config/general/global_config.h"
#include "core/entity/death_burst.h"
#include "core/global.h"

namespace game {

using namespace engine;

namespace {

// The captain's dash is as fast as it must be to end that far short of its range in that time.
constexpr float DASH_GAP = 3;
constexpr float DASH_SECONDS = 0.2f;
// It turns into the attack at this share of its clip, and stops moving after that many seconds in any case.
constexpr float DASH_END_PROGRESS = 0.6f;
constexpr float DASH_STOP_SECONDS = 0.3f;

constexpr float SWING_SOUND_PROGRESS = 0.2f;

constexpr float CORPSE_SECONDS = 3;
constexpr float SINK_SPEED = 3;

float CaptainDashSpeed() {
    // A range of 9 gives (9 - 3) / 0.2 = 30 units a second. The range has to be larger than
    // DASH_GAP for the speed to be positive.
    const float range = Global::ConfigManager()->GlobalConfig().GetFloatValue(GlobalRow::CAPTAIN_DASH_DIS);
    return (range - DASH_GAP) / DASH_SECONDS;
}

void PlaySwingSoundOnce(BattlePlayerEntity& player, std::string_view sound) {
    // std::exchange sets the flag and returns its old value, so later calls stay silent until
    // `playAudio` is cleared again.
    if (!std::exchange(player.runtime.playAudio, true)) player.PlayAudio(sound);
}

}  // namespace

void BattlePlayerFindTargetState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    player.PlayClip(DefineAnimName::Battle_Run);
}

void BattlePlayerDashState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    const bool isCaptain = player.IsCaptain();
    const float speed = isCaptain ? CaptainDashSpeed() : player.Attribute(EBattlePlayerAttribute::MoveSpeed);
    player.move.dashTime = 0;
    player.PlayClip(isCaptain ? DefineAnimName::Battle_Captain_Near_Run : DefineAnimName::Battle_Near_Run);
    AttributeSystem::SetAttribute(player, EBattlePlayerAttribute::DashSpeed, speed);
    // Without a target the clip still plays, but no move is ordered.
    if (player.ai.target) player.MoveTo(player.ai.target->Position(), speed);
}

void BattlePlayerDashState::OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) {
    player.move.dashTime += battle.DeltaTime();
    if (player.GetAnimProgress() > DASH_END_PROGRESS) {
        // The target can die during the leap. Returning from here also skips the stop below.
        if (!player.ai.target || player.ai.target->IsDead()) {
            BattleAIManager::FindTarget(player, battle);
            return player.SetNextState(EBattlePlayerState::FindTarget);
        }
        BattleAIManager::DoAttack(player);
    }
    if (player.move.dashTime > DASH_STOP_SECONDS) player.SetAsObstacle();
}

void BattlePlayerAttackState::OnEnter(BattleEntity&, BattlePlayerEntity& player) {
    player.SetWeaponCollideEnable(true);
    player.runtime.atkFinish = true;
    player.runtime.playAudio = false;
    // UpdateSoldier compares whole swings with this count, so a count left from an earlier attack
    // would hide the first swings of this one.
    player.runtime.atkAnimLength = 0;
    player.SetAsObstacle();
    if (player.ai.target) player.Face(player.ai.target->Position());
    if (player.IsCaptain()) {
        _curAtkAnimId = 0;
        player.PlayClip(DefineAnimName::Battle_Captain_Attack[_curAtkAnimId]);
    } else {
        player.SetNextAnimState(DefineAnimName::Battle_Base_Atk);
        player.PlayNextAnim(false);
    }
    player.SetAnimatorSpeed(player.Attribute(EBattlePlayerAttribute::AtkSpeed));
}

void BattlePlayerAttackState::OnUpdate(BattleEntity&, BattlePlayerEntity& player) {
    player.IsCaptain() ? UpdateCaptain(player) : UpdateSoldier(player);
    player.CheckCollisionResponse();
}

void BattlePlayerAttackState::UpdateCaptain(BattlePlayerEntity& captain) {
    if (!captain.IsAnimCompleted()) return PlaySwingSoundOnce(captain, DefineAudioName::BATTLE_PLAYER_ATTACK_AUDIO);
    // The modulo brings the index back to the first strike after the last: 0, 1, 2, 0.
    _curAtkAnimId = (_curAtkAnimId + 1) % DefineAnimName::Battle_Captain_Attack.size();
    captain.PlayClip(DefineAnimName::Battle_Captain_Attack[_curAtkAnimId]);
}

void BattlePlayerAttackState::UpdateSoldier(BattlePlayerEntity& player) {
    BattlePlayerRuntimeComponent& runtime = player.runtime;
    const float progress = player.GetAnimProgress();
    // Progress runs on past 1 as the clip repeats, and its whole part is the number of swings
    // done. At 1.05 one swing is done against a count of 0, so `atkFinish` holds and the sound is
    // armed again. On the next tick, at 1.1, the count is already 1 and `atkFinish` drops. At 1.25
    // the fraction passes 0.2 and the sound plays.
    const int swings = TruncateToInt(progress);
    runtime.atkFinish = swings > runtime.atkAnimLength;
    if (runtime.atkFinish) {
        runtime.atkAnimLength = swings;
        runtime.playAudio = false;
    } else if (progress - static_cast<float>(swings) > SWING_SOUND_PROGRESS) {
        PlaySwingSoundOnce(player, DefineAudioName::BATTLE_Monster_ATTACK_AUDIO);
    }
}

void BattlePlayerAttackState::OnExit(BattleEntity&, BattlePlayerEntity& player) {
    player.SetWeaponCollideEnable(false);
    // The speed belongs to the animator and not to the clip, so the next state would otherwise
    // inherit the attack speed.
    player.SetAnimatorSpeed(1);
}

void BattlePlayerDeadState::OnEnter(BattleEntity& battle, BattlePlayerEntity& player) {
    BattlePlayerEntity* captain = battle.selfCaptainPlayer;
    // A living captain's weapon grows by one `dtWeaponScale` for a victim that it attacked.
    if (captain && !captain->IsDead() && player.IsAttackedBy(*captain)) {
        captain->SetWeaponScale(captain->runtime.weaponCurrentScale + captain->runtime.dtWeaponScale);
    }
    battle.OnPlayerDead(player);
    player.OnDead();
    player.runtime.deadTime = battle.Time();
    player.PlayClip(DefineAnimName::Battle_Dead);
    ShowDeathBurst(player);
}

void BattlePlayerDeadState::OnUpdate(BattleEntity& battle, BattlePlayerEntity& player) {
    // `deadTime` was taken on entry, so the body lies still for 3 seconds. After that a tick of
    // 0.02 seconds lowers it by 0.06.
    if (battle.Time() - player.runtime.deadTime < CORPSE_SECONDS) return;
    player.SetPosition(player.Position() - UP * (battle.DeltaTime() * SINK_SPEED));
}

}  // namespace game
