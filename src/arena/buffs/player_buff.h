#pragma once

#include <map>
#include <vector>

#include "arena/character/attributes.h"
#include "framework/effects/effect_item.h"
#include "framework/state/entity.h"

namespace game {

class MatchEntity;
class PlayerEntity;
struct BuffConfigItem;
enum class EBuffAttribute;

// One buff that a character holds. It remembers what it changed, so that it can take exactly that back.
class PlayerBuff {
public:
    static constexpr float UNTIMED = -1;

    explicit PlayerBuff(const BuffConfigItem& config);

    const BuffConfigItem& Config() const { return *_config; }
    EBuffAttribute AttributeType() const;
    bool IsExpired() const;

    void Enable(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    void Disable(MatchEntity& matchEntity, PlayerEntity& playerEntity);
    // Tops the time up, to no more than a full buff's.
    void Extend(float extendTime);

    int buffId = 0;
    // What was drawn from the row when an attribute buff began.
    float configValue = 0;
    // Clearing it ends the buff in the next step.
    bool enable = false;
    // As it starts below zero, a new buff lasts a second less than its row says.
    float remainTime = -1;
    // The full length, or UNTIMED.
    float existTime = 0;

private:
    void ModifyAttribute(PlayerEntity& playerEntity);
    void RestoreAttribute(PlayerEntity& playerEntity) const;

    const BuffConfigItem* _config;
    float _modifyValue = 0;
    EAttribute _playerAttrType = EAttribute::None;
};

// How a buff shows on a body or a blade.
struct BuffEffect {
    framework::EffectTicket particles;
    // It is the trail of the body or the blade instead.
    bool isTrail = false;
};

struct PlayerBuffComponent : framework::BaseComponent {
    // By buff id.
    using Effects = std::map<int, BuffEffect>;

    // In `playerEffects`: the circle that shows under a character for as long as it has any buff.
    static constexpr int GROUND_CIRCLE = -1;

    void Reset() override { *this = {}; }

    // Oldest first, and no id twice.
    std::vector<PlayerBuff> buffs;
    // Waiting for the next step, in the order they came. No id twice.
    std::vector<int> addBuffIds;
    // What the buffs add to the character's own.
    Attributes attributes;
    Effects playerEffects;
    Effects weaponEffects;
};

}  // namespace game
