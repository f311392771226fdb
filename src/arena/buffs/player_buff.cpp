/*
 * Carries one buff from start to end: Enable sets its time, shows it and applies its change, and
 * Disable reverses the change by kind. The kind comes from the config row, to which the buff keeps
 * only a pointer, so the row must outlive it. Attribute buffs store the amount they added, and the
 * same amount is subtracted later. The time is counted down from outside; here it is only set,
 * extended and tested.
 */
#include "arena/buffs/player_buff.h"

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"
#include "config/buffs/buff_config.h"
#include "framework/logger.h"

namespace game {

using namespace framework;

namespace {

// Turns the attribute named in a row into the one kept on the character. None means that there is
// no counterpart, and ModifyAttribute then changes nothing.
EAttribute ChangedBy(EBuffAttribute attributeType) {
    switch (attributeType) {
        case EBuffAttribute::MoveSpeed:
            return EAttribute::MoveSpeed;
        case EBuffAttribute::AttackRate:
            return EAttribute::AttackAnimSpeed;
        case EBuffAttribute::WeaponLengthRate:
            return EAttribute::WeaponLength;
        case EBuffAttribute::SliceItemAddRate:
            return EAttribute::SliceRate;
        case EBuffAttribute::AttackPlayerScaleRate:
            return EAttribute::AttackPlayerScale;
        default:
            return EAttribute::None;
    }
}

bool IsTimed(const BuffConfigItem& row) {
    return row.BuffContinueType() == EBuffContinueType::Time;
}

}  // namespace

PlayerBuff::PlayerBuff(const BuffConfigItem& config) : buffId(config.id), _config(&config) {}

EBuffAttribute PlayerBuff::AttributeType() const {
    return _config->AttributeType();
}

bool PlayerBuff::IsExpired() const {
    // A buff that has not been enabled counts as expired too. An untimed one ends only through the
    // flag, whatever its remaining time.
    return !enable || (IsTimed(*_config) && remainTime <= 0);
}

void PlayerBuff::Extend(float extendTime) {
    if (!IsTimed(*_config)) {
        existTime = UNTIMED;
        return;
    }
    // For a row of 10 seconds, a new buff gets min(-1 + 10, 10) = 9. Renewed by 10 with 4 left, it
    // gets min(14, 10) = 10. Renewed by 15 from another row of its group, the limit itself rises
    // to 15, and so does the time left.
    existTime = std::max(extendTime, _config->continueParam);
    remainTime = std::min(remainTime + extendTime, existTime);
}

void PlayerBuff::Enable(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    enable = true;
    Extend(_config->continueParam);
    playerEntity.OnEnableBuff(*_config);
    switch (_config->BuffType()) {
        case EBuffType::Harmonic:
            matchEntity.CreateHarmonics(playerEntity);
            break;
        case EBuffType::ChangeState:
            // For this kind attrType holds a player state; for attribute buffs the same field
            // names an attribute.
            playerEntity.SetNextState(_config->attrType);
            break;
        case EBuffType::ChangeAttribute:
            ModifyAttribute(playerEntity);
            break;
        case EBuffType::None:
            break;
    }
}

void PlayerBuff::Disable(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    enable = false;
    switch (_config->BuffType()) {
        case EBuffType::Harmonic:
            matchEntity.DestroyHarmonics(playerEntity);
            break;
        // Show hands on to another buff's state, or back to the controls.
        case EBuffType::ChangeState:
            playerEntity.SetNextState(EPlayerState::Show);
            break;
        case EBuffType::ChangeAttribute:
            RestoreAttribute(playerEntity);
            break;
        case EBuffType::None:
            break;
    }
    playerEntity.OnDisableBuff(*_config);
}

void PlayerBuff::ModifyAttribute(PlayerEntity& playerEntity) {
    _playerAttrType = ChangedBy(AttributeType());
    if (_playerAttrType == EAttribute::None) {
        return CLogger::Log(ELoggerLevel::Error, "The attribute type is not exists {0}", _config->attrType);
    }
    // Asked for once and kept, as the timetable below and RestoreAttribute need the same number.
    configValue = _config->GetModifyValue();
    switch (_config->ModifyPattern()) {
        case EBuffModifyPattern::Fixed:
            _modifyValue = configValue;
            break;
        case EBuffModifyPattern::Percent:
            // A share of the attribute as it stands now: 2.0 at 0.25 adds 0.5. That 0.5 is what is
            // taken back, even if the attribute has changed since.
            _modifyValue = playerEntity.GetAttribute(_playerAttrType) * configValue;
            break;
        default:
            _modifyValue = 0;
    }
    // A quicker clip needs a quicker timetable, or the blade would hit after it has passed.
    if (_playerAttrType == EAttribute::AttackAnimSpeed) playerEntity.runtime.attackCheckRate += configValue;
    playerEntity.ModifyBuffAttribute(_playerAttrType, _modifyValue);
}

void PlayerBuff::RestoreAttribute(PlayerEntity& playerEntity) const {
    // Mirrors ModifyAttribute: the timetable moves by the row's value, the attribute by the
    // computed amount.
    if (_playerAttrType == EAttribute::AttackAnimSpeed) playerEntity.runtime.attackCheckRate -= configValue;
    playerEntity.ModifyBuffAttribute(_playerAttrType, -_modifyValue);
}

}  // namespace game
