#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "arena/character/attributes.h"
#include "config/constants/define_constant.h"
#include "config/constants/define_layer.h"
#include "engine/base/maths.h"
#include "framework/state/entity.h"

namespace game {

// What changes about a character in the course of a match.
struct PlayerRuntimeComponent : framework::BaseComponent {
    static constexpr float NO_PAUSE = -1;

    void Reset() override { *this = {}; }

    // The blade's length, up to where it stops looking longer.
    float weaponRenderLength = 0;
    // The blade scale that the length asks for, and the one last applied.
    float weaponTargetRate = 0;
    float weaponCurrentScale = 1;
    // The wanted blade or body scale has changed, and the present state has yet to apply it.
    bool weaponDirty = false;
    bool playerDirty = false;
    bool attackNoticeActive = false;
    // Whether the blade answers collisions.
    bool collide = false;
    // Seconds left of a held pose, and how long a strike is held before it falls.
    float remainLoopTime = 0;
    float holdTime = 1;
    // How far the camera stands back for this blade.
    float modifyFactor = 0;
    int fightValue = 0;
    int hp = 1;
    float pauseTime = NO_PAUSE;
    bool receiveInput = true;
    // Who hit it last.
    uint64_t lastOppo = DefineConstant::PLAYER_INVALID_ENTITYID;
    // Hits are ignored until this game time.
    float protectTime = 0;
    bool isAttackCollisionCheckOver = false;
    float mass = 0;
    // The present strike has touched an item, a blade or a character.
    bool isAttackItem = false;
    bool isWeaponActive = true;
    int weaponLayer = DefineLayer::Weapon;
    // How much faster than its row says a strike runs.
    float attackCheckRate = 1;
    // In game time.
    float lastHitBoxTime = 0;
    int curWeaponAudioIndex = 0;
    float totalMoveTime = 0;
    // The match time from which the whirl may sound again.
    float whirlWindAudioTime = 0;
    // With the facing, it spans the plane in which items are cut.
    engine::Vec3 sliceDir = engine::UP;
    bool isHarmonic = false;
    // 0 is first.
    int rank = 0;
};

// The last word of the joystick, or of a robot's mind.
struct PlayerInputComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    bool IsMoving() const { return !engine::Approximately(moveDir, engine::Vec2()); }

    bool touched = false;
    engine::Vec2 moveDir;
};

// Where the character is going this tick, and the facing that it turns to.
struct PlayerMoveComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    engine::Vec3 velocity;
    // Of the guard, in degrees a second.
    float rotateSpeed = 0;
    // Zero when no facing is wanted.
    engine::Vec3 targetForward;
};

// The change of body and blade size between the two stances, which is counted in ticks.
struct PlayerScaleComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    bool Finish() const { return remainFrame <= 0; }

    engine::Vec3 targetPlayerScale{1};
    engine::Vec3 currentPlayerScale{1};
    engine::Vec3 playerStep;
    float targetWeaponScale = 1;
    float currentWeaponScale = 1;
    float weaponStep = 0;
    int remainFrame = 0;
};

// The arc of a character that has been thrown back.
struct PlayerExplosionComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // A direction when the blow lands, and that times the speed once the flight has begun.
    engine::Vec3 hDir;
    float eslapseTime = 0;
    engine::Vec3 startPos;
    float cosAngle = 0;
    float sinAngle = 0;
    float speed = 0;
};

// Who the character is in a match: its name, and the rates that the player's levels, its row and its blade give.
struct PlayerPropertyComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    std::string name;
    // The name, shortened for labels.
    std::string viewName;
    float attackRate = 1;
    float moveSpeedRate = 1;
    float offlineGoldRate = 1;
    // Without the buffs.
    Attributes attributes;
};

// The statistics of a match.
struct PlayerAnalysisComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // How long the last attack and the last guard lasted.
    float attackTime = 0;
    float defenceTime = 0;
    int attackCount = 0;
    int defenceCount = 0;
    int killPlayerCount = 0;
    int killedCount = 0;
    float itemScore = 0;
    float maxWeaponLength = 0;
    int resumeCount = 0;
    int selfKillByAI = 0;
    int aiKillBySelf = 0;
    int knifeLength = 0;
};

// The timetable of the present strike, in match time and at the speed that its row gives.
struct PlayerAttackComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    float attackStartTime = 0;
    float collideStartTime = 0;
    float collideEndTime = 0;
    float trailEndTime = 0;
    float trailStartTime = 0;
    float playAttackAudioStartTime = 0;
    bool isPlayAttackAudio = false;
    bool isShowHitFloorEffect = false;
};

// How a thrown character lands: softly when its own blade was well longer than the one that threw it, else hard.
struct PlayerDropComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // The clip to land with.
    std::string dropAnim;
};

// The orbit of a thrown blade.
struct PlayerFlyKnifeComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    engine::Quat rotation = engine::IDENTITY;
    // From the character to the blade.
    engine::Vec3 forward = engine::FORWARD;
};

// A harmonic is a copy that a buff calls to a character's side.
struct PlayerHarmonicComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // Every copy that this character has had, living or not.
    std::set<uint64_t> harmonics;
    // For a copy: whose it is, and the turn from that one's facing to where it stands.
    uint64_t owner = DefineConstant::PLAYER_INVALID_ENTITYID;
    engine::Quat rotation = engine::IDENTITY;
};

}  // namespace game
