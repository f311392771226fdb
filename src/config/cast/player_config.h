#pragma once

#include "config/cast/get_source.h"
#include "config/table/row_table.h"
#include "engine/base/maths.h"

namespace game {

// One character, also called a skin.
struct PlayerConfigItem {
    int id = 0;
    float moveSpeed = 0;
    float moveSpeedRate = 0;  // how much the size of the blade weighs on the speed
    // The spin of a guard starts at the first speed and slows by `rotateDamp` a step down to the second.
    float startRotateSpeed = 0;
    float endRotateSpeed = 0;
    float rotateDamp = 0;
    float fightValueRate = 0;  // fight value for each unit of blade length
    int baseHP = 0;
    int modelId = 0;
    float flickTime = 0;  // seconds spent reeling from a parry
    float reduceRate = 0;
    float aiDefenceArg = 0;  // how far outside an opponent's reach a robot starts to guard
    std::vector<float> explosionForce;
    std::vector<float> explosionPower;
    std::vector<float> explosionRadius;
    std::vector<float> explosionUpModifier;
    float addWeaponLengthRate = 0;
    float itemDisapperWeaponLengthRate = 0;  // blade growth for each point of a sliced item's worth
    float addSpeedRate = 0;
    int descId = 0;
    int needGold = 0;  // 0 or less: free
    std::vector<float> weaponRotation;
    // By attack level, in seconds from the start of the strike: from when to when the blade hits, from when to when
    // its trail shows, and when it sounds.
    std::vector<std::vector<float>> idleAttackCollideTime;
    std::vector<std::vector<float>> moveAttackCollideTime;
    std::vector<std::vector<float>> idleAttackTrialTime;
    std::vector<std::vector<float>> moveAttackTrialTime;
    std::vector<float> idleAttackAudioTime;
    std::vector<float> moveAttackAudioTime;
    float mass = 0;
    int audioName = 0;                  // the voice, as a row of the audio table
    int onSell = 0;                     // a GetSource
    int isBasic = 0;                    // robots and monsters wear only the others
    float attackOverAnimSpeedRate = 0;  // speeds up the winding up of a strike
    std::vector<int> attachmentID;      // models worn on the head
    // Where a thrown blade circles.
    float height = 0;
    float radius = 0;
    std::string talk;

    TABLE_COLUMNS(id, moveSpeed, moveSpeedRate, startRotateSpeed, endRotateSpeed, rotateDamp, fightValueRate, baseHP,
                  modelId, flickTime, reduceRate, aiDefenceArg, explosionForce, explosionPower, explosionRadius,
                  explosionUpModifier, addWeaponLengthRate, itemDisapperWeaponLengthRate, addSpeedRate, descId,
                  needGold, weaponRotation, idleAttackCollideTime, moveAttackCollideTime, idleAttackTrialTime,
                  moveAttackTrialTime, idleAttackAudioTime, moveAttackAudioTime, mass, audioName, onSell, isBasic,
                  attackOverAnimSpeedRate, attachmentID, height, radius, talk)
    void Init();

    const engine::Quat& WeaponLocalRotation() const { return _weaponLocalRotation; }
    game::GetSource GetSource() const { return static_cast<game::GetSource>(onSell); }

private:
    engine::Quat _weaponLocalRotation;
};

// The characters. GetItem finds all of them, while DataLst and GetIdLst hold only those that the player can own.
class PlayerConfig : public SortedTable<PlayerConfigItem> {
public:
    static constexpr std::string_view NAME = "playerconfig";

    PlayerConfig();

    void UnInitialize() override;

    // The first free character.
    int GetDefaultSkin() const;
    // The characters that robots and monsters wear.
    std::vector<int> GetSpecialIdLst() const;

private:
    void OnRowsRead(const std::vector<Row*>& rows) override;
};

}  // namespace game
