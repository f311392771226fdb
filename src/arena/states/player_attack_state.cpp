/*
 * Runs the attack as an endless round of three clips and lets the blade hit in a timed part of the
 * third. Each tick takes the input, moves the size towards the stance, swaps clips between
 * standing and moving, applies blade and body changes, and then steps the round. Beginning a
 * strike stamps its start time and derives from it the times for collision, trail and sound, which
 * FollowTimetable checks on each tick of the strike. Leaving puts weapon, animator and input back
 * to neutral, as it can happen in mid-swing.
 */
#include "arena/states/player_attack_state.h"

#include <algorithm>

#include "arena/character/move_system.h"
#include "arena/character/player_entity.h"
#include "arena/match/battle_data.h"
#include "arena/match/frame_cache_system.h"
#include "arena/match/match_entity.h"
#include "config/cast/player_config.h"
#include "config/cast/weapon_config.h"
#include "config/constants/define_anim_name.h"

namespace game {

using namespace engine;

namespace {

// The longest blades of the first two attack levels.
constexpr float LIGHT_BLADE = 10;
constexpr float MEDIUM_BLADE = 25;

const DefineAnimName::Clips<3>& WantedClips(const PlayerEntity& player) {
    const auto& levels = player.input.IsMoving() ? DefineAnimName::AttackMoves : DefineAnimName::AttackIdles;
    return levels[player.anim.attackLevel];
}

void UseWantedClips(PlayerEntity& player) {
    const auto& clips = WantedClips(player);
    player.anim.animArr.assign(clips.begin(), clips.end());
}

// With a base length of 5 and an AttackHoldRate of 0.4, a blade of 10 is held for 0.8 and one of 3
// for 0.4, as the weight never drops below 1. A new value counts from the next hold on, since
// PlayNextAnim copies it when the hold begins.
void RecalculatePreAnimSpeed(PlayerEntity& player) {
    const float weight = std::max(player.WeaponLength() / BattleData::WeaponBaseLength(), 1.0f);
    player.runtime.holdTime = weight * BattleData::AttackHoldRate();
}

void CalculateRealAttackTimeInfo(PlayerEntity& player) {
    // Outside a strike attackStartTime does not belong to the current swing, so there is nothing
    // to work out.
    if (player.anim.curAnimIndex != PlayerAttackState::STRIKE) return;
    const PlayerConfigItem& row = *player.Config();
    const bool moving = player.input.IsMoving();
    const int level = player.anim.attackLevel;
    // at() throws if the row has no entry for this level, or fewer than two times in a window.
    const std::vector<float>& collide = (moving ? row.moveAttackCollideTime : row.idleAttackCollideTime).at(level);
    const std::vector<float>& trail = (moving ? row.moveAttackTrialTime : row.idleAttackTrialTime).at(level);
    const float sound = (moving ? row.moveAttackAudioTime : row.idleAttackAudioTime).at(level);

    PlayerAttackComponent& attack = player.attack;
    attack.collideStartTime = attack.attackStartTime + collide.at(0);
    attack.collideEndTime = attack.attackStartTime + collide.at(1);
    attack.trailStartTime = attack.attackStartTime + trail.at(0);
    attack.trailEndTime = attack.attackStartTime + trail.at(1);
    attack.playAttackAudioStartTime = attack.attackStartTime + sound;
}

void BeginStrike(const MatchEntity& matchEntity, PlayerEntity& player) {
    player.attack.isShowHitFloorEffect = false;
    player.attack.isPlayAttackAudio = false;
    player.runtime.isAttackCollisionCheckOver = false;
    // CountStrike reads this at the end of the strike, so it must start out false.
    player.runtime.isAttackItem = false;
    player.attack.attackStartTime = matchEntity.Time();
    CalculateRealAttackTimeInfo(player);
}

void CountStrike(PlayerEntity& player) {
    ++player.analysis.attackCount;
    // Three strikes in a row that leave isAttackItem false add 3 to a robot's count, and one that
    // sets it brings the count back to 0.
    if (player.agent)
        player.agent->attackEmptyCount = player.runtime.isAttackItem ? 0 : player.agent->attackEmptyCount + 1;
}

void PlayAttackAudio(PlayerEntity& player) {
    if (!player.WeaponConfig() || player.WeaponConfig()->audios.empty()) return;
    const std::vector<int>& sounds = player.WeaponConfig()->audios;
    const int count = static_cast<int>(sounds.size());
    int& index = player.runtime.curWeaponAudioIndex;
    // The index is wrapped before use, so one beyond the end of a shorter list still fits: 3 with
    // 2 sounds plays the second.
    player.PlayAudio(sounds[index % count]);
    index = (index + 1) % count;
}

void FollowTimetable(const MatchEntity& matchEntity, PlayerEntity& player) {
    PlayerAttackComponent& attack = player.attack;
    const float elapsed = matchEntity.Time() - attack.attackStartTime;
    // Faster play shortens the timetable: a time 0.6 after the start is reached after 0.4 at a
    // rate of 1.5. The rate must not be 0.
    const auto offset = [&](float time) { return (time - attack.attackStartTime) / player.runtime.attackCheckRate; };

    if (elapsed > offset(attack.collideEndTime)) {
        player.SetWeaponLayer(DefineLayer::NoCollisionWeapon);
        player.runtime.isAttackCollisionCheckOver = true;
    } else if (elapsed >= offset(attack.collideStartTime)) {
        player.SetWeaponLayer(DefineLayer::Weapon);
        player.CheckCollisionResponse();
    }
    // The flag is swapped only once the time test has passed; the other way round, the first tick
    // would set it and the sound would never play.
    if (elapsed > offset(attack.playAttackAudioStartTime) && !std::exchange(attack.isPlayAttackAudio, true)) {
        PlayAttackAudio(player);
    }
    player.SetWeaponTrailEnable(elapsed >= offset(attack.trailStartTime) && elapsed <= offset(attack.trailEndTime));
}

// During a change of size only the targets move. The steps stay as InitScaleInfo made them, and
// OnScaleFinish closes the gap on the last tick.
void CheckDirty(PlayerEntity& player) {
    if (std::exchange(player.runtime.weaponDirty, false)) {
        RecalculatePreAnimSpeed(player);
        if (player.scale.Finish()) {
            player.RecalculateAttackProperty();
            player.SetWeaponScale(player.runtime.weaponTargetRate);
        } else {
            player.scale.targetWeaponScale = player.runtime.weaponTargetRate;
            player.RecalculateDefenceProperty();
        }
    }
    if (std::exchange(player.runtime.playerDirty, false)) {
        if (player.scale.Finish()) {
            player.SetLocalScale(player.AttackPlayerScale());
        } else {
            player.scale.targetPlayerScale = Vec3(player.AttackPlayerScale());
        }
    }
}

float ReachInWorld(const PlayerEntity& player) {
    return FrameCacheSystem::GetPlayerCheckDis(player) * player.LocalScale().x;
}

// The ring shows while its blade and another could meet.
void CheckAttackNote(const MatchEntity& matchEntity, PlayerEntity& player) {
    const float ownReach = ReachInWorld(player);
    player.SetAttackNoticeActive(std::ranges::any_of(matchEntity.alivePlayerEntities, [&](const auto& other) {
        if (other.get() == &player || player.HarmonicCheck(*other)) return false;
        const float reach = ownReach + ReachInWorld(*other);
        // Both sides are squares, so reaches of 3 and 4 meet up to a value of 49.
        return FrameCacheSystem::GetPlayerSqrtDis(player, *other) <= reach * reach;
    }));
}

}  // namespace

int PlayerAttackState::AttackLevel(float weaponLength) {
    // Both limits belong to the lower level: 10 gives 0, 25 gives 1, anything longer 2.
    return weaponLength <= LIGHT_BLADE ? 0 : (weaponLength <= MEDIUM_BLADE ? 1 : 2);
}

void PlayerAttackState::OnEnter(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    playerEntity.runtime.sliceDir = UP;
    RecalculatePreAnimSpeed(playerEntity);
    InitScaleInfo(playerEntity, playerEntity.AttackPlayerScale(), playerEntity.runtime.weaponTargetRate, STANCE_FRAMES);
    // PlayNextAnim adds one before it plays, so -1 starts the round at CHARGE and also makes it
    // choose the level.
    playerEntity.anim.curAnimIndex = -1;
    PlayNextAnim(matchEntity, playerEntity);
    if (playerEntity.agent) playerEntity.agent->lastEnterAttackTime = matchEntity.Time();
}

void PlayerAttackState::OnUpdate(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    PlayerBaseState::OnUpdate(matchEntity, playerEntity);
    UpdateScale(playerEntity);
    CheckMoving(matchEntity, playerEntity);
    CheckDirty(playerEntity);
    CheckAnimComplete(matchEntity, playerEntity);
    CheckAttackNote(matchEntity, playerEntity);
}

void PlayerAttackState::OnExit(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    playerEntity.SetTargetForward(MoveSystem::InvalidTargetForward);
    // Wind-up and hold have collision off, and the next state must not inherit that.
    playerEntity.SetWeaponCollideEnable(true);
    playerEntity.SetWeaponTrailEnable(false);
    playerEntity.SetAttackNoticeActive(false);
    playerEntity.SetAnimatorSpeed(1);
    playerEntity.runtime.receiveInput = true;
    playerEntity.analysis.attackTime = matchEntity.Time() - playerEntity.state.enterTime;
}

void PlayerAttackState::CheckMoving(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    PlayerBaseState::CheckMoving(matchEntity, playerEntity);
    const auto& clips = WantedClips(playerEntity);
    if (playerEntity.anim.animArr.front() == clips.front()) return;
    // The legs change between standing and running, while the arms carry on with the swing.
    playerEntity.SyncAnimation(clips[playerEntity.anim.curAnimIndex]);
    UseWantedClips(playerEntity);
    // The start time stays, but standing and moving have their own times in the row.
    CalculateRealAttackTimeInfo(playerEntity);
}

// Also runs straight from OnEnter if InitScaleInfo finds too little to change.
void PlayerAttackState::OnScaleFinish(PlayerEntity& playerEntity) {
    PlayerBaseState::OnScaleFinish(playerEntity);
    playerEntity.runtime.hp = playerEntity.Config()->baseHP;
    playerEntity.RecalculateAttackProperty();
}

void PlayerAttackState::PlayNextAnim(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    PlayerAnimComponent& anim = playerEntity.anim;
    // The level is fixed for a whole round. A blade that grows from 9 to 12 during the hold still
    // strikes with level 0, and the next wind-up is level 1.
    if (anim.curAnimIndex < 0 || anim.curAnimIndex == STRIKE) {
        anim.attackLevel = AttackLevel(playerEntity.WeaponLength());
        UseWantedClips(playerEntity);
    }
    PlayerBaseState::PlayNextAnim(matchEntity, playerEntity);

    const float hurry = anim.curAnimIndex == CHARGE ? playerEntity.Config()->attackOverAnimSpeedRate : 1;
    playerEntity.SetAnimatorSpeed(playerEntity.AttackAnimSpeed() * hurry);
    if (anim.curAnimIndex == HOLD) playerEntity.runtime.remainLoopTime = playerEntity.runtime.holdTime;
    const bool strikes = anim.curAnimIndex == STRIKE;
    if (strikes) BeginStrike(matchEntity, playerEntity);
    playerEntity.SetWeaponTrailEnable(strikes);
    playerEntity.SetWeaponCollideEnable(strikes);
    playerEntity.runtime.receiveInput = true;
}

void PlayerAttackState::CheckAnimComplete(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    const int step = playerEntity.anim.curAnimIndex;
    if (step == HOLD) {
        playerEntity.runtime.remainLoopTime -= matchEntity.DeltaTime();
        if (playerEntity.runtime.remainLoopTime <= 0) PlayNextAnim(matchEntity, playerEntity);
    } else if (playerEntity.IsAnimCompleted()) {
        if (step == STRIKE) CountStrike(playerEntity);
        PlayNextAnim(matchEntity, playerEntity);
    }
    // Reads the index again, as the step above may have just begun a strike, or ended one.
    if (playerEntity.anim.curAnimIndex == STRIKE) FollowTimetable(matchEntity, playerEntity);
}

}  // namespace game
