#pragma once

#include <array>
#include <limits>
#include <vector>

#include "config/fighters/battle_player_attribute.h"
#include "engine/base/maths.h"
#include "framework/state/entity.h"

namespace game {

class BattlePlayerEntity;

// One number for each attribute of a fighter.
class AttributeValues {
public:
    // False for the revives, which skills name among the attributes.
    static constexpr bool Has(EBattlePlayerAttribute type) {
        return type > EBattlePlayerAttribute::None && type < EBattlePlayerAttribute::Max;
    }

    float& operator[](EBattlePlayerAttribute type) { return _values.at(static_cast<size_t>(type)); }
    float operator[](EBattlePlayerAttribute type) const { return _values.at(static_cast<size_t>(type)); }

private:
    std::array<float, static_cast<size_t>(EBattlePlayerAttribute::Max)> _values{};
};

// What changes about a fighter in the course of a chapter.
struct BattlePlayerRuntimeComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    // Whether it walks, or else stands in the others' way.
    bool isAgent = true;
    // On the battle's clock.
    float deadTime = 0;
    float weaponCurrentScale = 0.5f;
    // What a kill adds to the captain's blade.
    float dtWeaponScale = 0.025f;
    float maxWeaponScale = 1.25f;
    // A swing has just ended, so it may turn to another enemy.
    bool atkFinish = false;
    // The sound of this swing has been played.
    bool playAudio = false;
    // The swings that this attack has completed.
    int atkAnimLength = 0;
};

// A fighter's attributes: as it was made, with what its skills add, and as they stand now.
struct BattlePlayerAttributeComponent : framework::BaseComponent {
    static constexpr float atkSpeedMax = 3;

    void Reset() override { *this = {}; }

    // Never above the maximum, but below 0 after a killing blow.
    void ChangeHp(float hp);
    void ChangeAtkSpeed(float speed);

    AttributeValues attributes;
    // As it was made. Percentages are taken of these.
    AttributeValues baseAttributes;
    // With what skills have added. A revive goes back to these.
    AttributeValues totalAttributes;
    bool isCaptain = false;
    bool isMonster = false;
    // In a crowd, a higher number gives way to a lower one.
    int agentPriority = 50;
};

// Where a fighter walks, and how it falls in with the rest of the team.
struct BattlePlayerMoveComponent : framework::BaseComponent {
    void Reset() override { *this = {}; }

    engine::Vec3 targetPos;
    engine::Vec3 moveDir;
    float moveSpeed = 0;
    // It no longer holds the team's walk back, though it may still be walking.
    bool arrived = false;
    // Seconds since the walk began.
    float enterTime = std::numeric_limits<float>::max();
    // When it first touched a teammate who had arrived, on the battle's clock.
    float arrivedTime = 0;
    float dashTime = 0;
};

// Whom a fighter goes for, and who has gone for it.
struct BattlePlayerAIComponent : framework::BaseComponent {
    void Reset() override { target = nullptr; }

    engine::Handle<BattlePlayerEntity> target;
    // The team members who have ever attacked it and still live.
    std::vector<engine::Handle<BattlePlayerEntity>> attackerList;
};

}  // namespace game
