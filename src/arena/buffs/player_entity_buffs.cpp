/*
 * Decides which buffs a character takes on and keeps their effects in step with them. Accepted ids
 * only join a queue; the buff step turns them into held buffs and calls back here to start and
 * stop what is seen. Effects are kept in two maps, for body and blade, keyed by buff id, with one
 * extra key for the circle shared by all buffs. The lookups return the first match, which is the
 * oldest buff, or null.
 */
#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/character/player_render_object.h"
#include "config/buffs/buff_config.h"
#include "config/config_manager.h"
#include "config/constants/define_effect_name.h"
#include "core/global.h"
#include "core/view/weapon_render_object.h"
#include "framework/effects/effect_manager.h"

// A character's side of its buffs: which it accepts, how they are found, and how they show.
namespace game {

using namespace engine;
using namespace framework;

namespace {

// An effect with this in its name is drawn along the blade, wherever that points.
constexpr std::string_view BLADE_ALIGNED_EFFECT = "whirlwind01";

// Both have to match, because attrType is a state for one kind of buff and an attribute for
// another, and their numbers can coincide.
bool Is(const BuffConfigItem& row, EBuffType buffType, int attrValue) {
    return row.BuffType() == buffType && row.attrType == attrValue;
}

bool Forces(const BuffConfigItem& row, EPlayerState target) {
    return Is(row, EBuffType::ChangeState, static_cast<int>(target));
}

constexpr int BODY_SIZE = static_cast<int>(EBuffAttribute::AttackPlayerScaleRate);

bool Enlarges(const BuffConfigItem& row) {
    // Judged by the first of the row's values, before any value is drawn; a row without values
    // does not enlarge.
    return Is(row, EBuffType::ChangeAttribute, BODY_SIZE) && !row.modifyValue.empty() && row.modifyValue.front() > 0;
}

// The pointer leads into the vector, so it is good only until a buff is added or removed.
template <class Test>
PlayerBuff* First(std::vector<PlayerBuff>& buffs, Test test) {
    const auto found = std::ranges::find_if(buffs, test);
    return found == buffs.end() ? nullptr : &*found;
}

}  // namespace

void PlayerEntity::AddBuffs(int buffId) {
    const BuffConfigItem* row = Global::ConfigManager()->BuffConfig().GetItem(buffId);
    if (!row) return;
    // A thrown blade does not go together with a larger body or a whirlwind, and the thrown blade
    // is the one to give way. If it is held, it is ended here; if it is the newcomer, it is turned
    // down below.
    if (Enlarges(*row) || Forces(*row, EPlayerState::WhirlwindState)) {
        // Only marked here. The next step enables the newcomer first and then disables and erases
        // this one.
        if (PlayerBuff* thrownBlade = GetStateBuff(EPlayerState::FlyKnifeState)) thrownBlade->enable = false;
    } else if (Forces(*row, EPlayerState::FlyKnifeState)) {
        if (HasBuff(EBuffType::ChangeAttribute, BODY_SIZE) || GetStateBuff(EPlayerState::WhirlwindState)) return;
    }
    QueueBuff(buffId);
}

// Skips the checks of AddBuffs: the id is queued whatever the character holds, and the hit effect
// plays even if it was already waiting. An id without a row is passed over in the buff step.
void PlayerEntity::AddExtraBuff(int buffId) {
    QueueBuff(buffId);
    Global::EffectManager()->AddEffect(DefineEffectName::BOX_HIT, Position());
}

void PlayerEntity::QueueBuff(int buffId) {
    // The same id picked up twice before the next step counts once.
    if (std::ranges::find(buff.addBuffIds, buffId) == buff.addBuffIds.end()) buff.addBuffIds.push_back(buffId);
}

PlayerBuff* PlayerEntity::GetBuff(int id) {
    return First(buff.buffs, [&](const PlayerBuff& held) { return held.buffId == id; });
}

PlayerBuff* PlayerEntity::GetGroupBuff(int buffGroup) {
    return First(buff.buffs, [&](const PlayerBuff& held) { return held.Config().buffGroupID == buffGroup; });
}

PlayerBuff* PlayerEntity::GetStateBuff(EPlayerState target) {
    return First(buff.buffs, [&](const PlayerBuff& held) { return Forces(held.Config(), target); });
}

bool PlayerEntity::HasBuff(EBuffType buffType, int attrValue) {
    return First(buff.buffs, [&](const PlayerBuff& held) { return Is(held.Config(), buffType, attrValue); });
}

PlayerBuff* PlayerEntity::TryGetBuff(EBuffAttribute attributeType, bool up) {
    return First(buff.buffs, [&](const PlayerBuff& held) {
        return held.AttributeType() == attributeType && (held.configValue >= 0) == up;
    });
}

int PlayerEntity::GetBuffState() {
    // With several state buffs held, the oldest decides. Once it is gone the next one takes over.
    const PlayerBuff* forcing =
        First(buff.buffs, [](const PlayerBuff& held) { return held.Config().BuffType() == EBuffType::ChangeState; });
    return forcing ? forcing->Config().attrType : NO_BUFF_STATE;
}

void PlayerEntity::OnEnableBuff(const BuffConfigItem& buffConfig) {
    const bool follow = buffConfig.isFollow == 1;
    PlayBuffEffect(buff.playerEffects, buffConfig.id, buffConfig.playerEffect, buffConfig, true, follow);
    PlayBuffEffect(buff.weaponEffects, buffConfig.id, buffConfig.weaponEffect, buffConfig, false, follow);
    // The circle has one key for all buffs, so a second buff finds it there and starts no other.
    PlayBuffEffect(buff.playerEffects, PlayerBuffComponent::GROUND_CIRCLE, DefineEffectName::BUFF_NOTICE, buffConfig,
                   true, true);
}

void PlayerEntity::OnDisableBuff(const BuffConfigItem& buffConfig) {
    // The circle stays, since other buffs may still be held; OnBuffClear stops it after the last.
    StopBuffEffect(buff.playerEffects, buffConfig.id, true);
    StopBuffEffect(buff.weaponEffects, buffConfig.id, false);
}

void PlayerEntity::OnBuffClear() {
    StopBuffEffect(buff.playerEffects, PlayerBuffComponent::GROUND_CIRCLE, true);
}

// StopBuffEffect takes the entry out of the map, so each pass starts at a new beginning and the
// loops come to an end.
void PlayerEntity::OnPlayerExit() {
    while (!buff.playerEffects.empty()) StopBuffEffect(buff.playerEffects, buff.playerEffects.begin()->first, true);
    while (!buff.weaponEffects.empty()) StopBuffEffect(buff.weaponEffects, buff.weaponEffects.begin()->first, false);
}

void PlayerEntity::PlayBuffEffect(PlayerBuffComponent::Effects& effects, int buffId, std::string_view effectName,
                                  const BuffConfigItem& buffConfig, bool isPlayer, bool followTarget) {
    // An effect that already runs under this key is kept and not started again.
    if (effectName.empty() || effects.contains(buffId)) return;
    // The entry is made even if no particles can be started below, so the key counts as taken
    // until StopBuffEffect removes it.
    BuffEffect& effect = effects[buffId];
    effect.isTrail = effectName == BuffConfigItem::TRAIL_EFFECT;
    if (!effect.isTrail) {
        effect.particles = EffectTicket(StartBuffParticles(effectName, isPlayer, followTarget));
    } else if (_renderObject && isPlayer) {
        _renderObject->SetTrailEffectEnable(true);
    } else if (_renderObject) {
        _renderObject->SwitchToSpeedTrail(buffConfig.WeaponTrailColor());
    }
}

EffectItem* PlayerEntity::StartBuffParticles(std::string_view effectName, bool isPlayer, bool followTarget) const {
    EffectManager& effects = *Global::EffectManager();
    // Left at the spot where the buff began. The others hang on a node and move with it, so they
    // need a render object.
    if (!followTarget) return effects.AddEffect(effectName, Position());
    if (!_renderObject) return nullptr;
    if (isPlayer) return effects.AddEffect(effectName, &_renderObject->GetNode());

    const WeaponRenderObject* blade = _renderObject->WeaponRenderObject();
    if (!blade) return nullptr;
    EffectItem* effect = effects.AddEffect(effectName, &blade->GetNode());
    // Part of the name is enough to match. These particles also take on the blade's rotation and
    // world scale.
    if (effectName.find(BLADE_ALIGNED_EFFECT) != std::string_view::npos) {
        effect->SetUseYZero(false);
        effect->SetUseRotation(true);
        effect->SetScale(blade->GetNode().WorldScale(), false);
    }
    return effect;
}

void PlayerEntity::StopBuffEffect(PlayerBuffComponent::Effects& effects, int buffId, bool isPlayer) {
    // Takes the entry out before stopping anything; a buff that showed nothing has none, and the
    // call ends here.
    const auto entry = effects.extract(buffId);
    if (!entry) return;
    // The ticket gives null when there is no effect to stop.
    if (EffectItem* particles = entry.mapped().particles.Get()) particles->Stop();
    if (!entry.mapped().isTrail || !_renderObject) return;
    // The body's trail is switched off, while the blade goes back to its normal one.
    isPlayer ? _renderObject->SetTrailEffectEnable(false) : _renderObject->SwitchToNormalTrail();
}

}  // namespace game
