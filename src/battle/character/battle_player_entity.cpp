/*
 * Joins a fighter's numbers and state to its view. Calls for walking, crowd behaviour and the
 * blade are passed on to the view, which is known only after OnResourceLoaded; until then they
 * reach nothing, though the role in the crowd and the blade's scale are still noted in the runtime
 * component. A blade's hit goes from the striker's DealWeaponToPlayerCollision to the victim's
 * OnHitByPlayer, which lowers the hit points and then asks for death or a health bar.
 */
#include "battle/character/battle_player_entity.h"

#include <algorithm>

#include "battle/battle_ai_manager.h"
#include "battle/character/battle_player_render_object.h"
#include "config/cast/model_config.h"
#include "engine/scene/random.h"
#include "framework/logger.h"
#include "framework/settings/setting.h"

namespace game {

using namespace engine;
using namespace framework;
using enum EBattlePlayerAttribute;

namespace {

constexpr float MOVE_SPEED_SPREAD = 0.1f;

}  // namespace

BattlePlayerEntity::BattlePlayerEntity(int playerId, int weaponId) {
    PlayerBaseEntity::Initialize(playerId, weaponId);
    if (render.model) render.SetResourcePath(render.model->chapterCharacterPath);
}

bool BattlePlayerEntity::IsAttackedBy(const BattlePlayerEntity& enemy) const {
    return std::ranges::find(ai.attackerList, &enemy, &Handle<BattlePlayerEntity>::Get) != ai.attackerList.end();
}

void BattlePlayerEntity::SetNextState(StateId stateId) {
    // A death that is still pending counts too, so a later request cannot replace it before the
    // state has changed.
    if (!IsDead() && state.nextState != EBattlePlayerState::Dead) Entity::SetNextState(stateId);
}

void BattlePlayerEntity::PlayClip(std::string_view clip) {
    SetNextAnimState(clip);
    PlayNextAnim(true);
}

void BattlePlayerEntity::OnResourceLoaded(EntityRenderObject* renderObject) {
    PlayerBaseEntity::OnResourceLoaded(renderObject);
    // Null for a view of another class, such as a skill giver's BattleDuckRenderObject. The
    // methods below then skip the view, and Radius gives 0.
    _renderObject = dynamic_cast<BattlePlayerRenderObject*>(renderObject);
}

void BattlePlayerEntity::SetAsAgent() {
    runtime.isAgent = true;
    if (_renderObject) _renderObject->SetAsAgent();
}

void BattlePlayerEntity::SetAsObstacle() {
    runtime.isAgent = false;
    if (_renderObject) _renderObject->SetAsObstacle();
}

void BattlePlayerEntity::MoveTo(const Vec3& destination, float moveSpeed) {
    if (_renderObject) _renderObject->MoveTo(destination, moveSpeed);
}

void BattlePlayerEntity::StopMove() {
    if (_renderObject) _renderObject->StopMove();
}

void BattlePlayerEntity::OnDead() {
    if (_renderObject) _renderObject->OnDead();
}

void BattlePlayerEntity::Face(const Vec3& point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction == Vec3()) return;
    SetForward(direction);
    // That skips a facing which it has set before, unaware that the agent has turned the view since.
    if (_renderObject) _renderObject->GetNode().SetForward(direction);
}

void BattlePlayerEntity::RandomMoveSpeed() {
    // A speed of 5 ends up between 4.5 and 5.5. Calling it again varies the varied value, and a
    // revive brings back the plain one from the totals.
    attribute.attributes[MoveSpeed] *= 1 + Random::Range(-MOVE_SPEED_SPREAD, MOVE_SPEED_SPREAD);
}

float BattlePlayerEntity::Radius() const {
    return _renderObject ? _renderObject->Radius() : 0;
}

void BattlePlayerEntity::SetWeaponScale(float scale) {
    // Too large a scale is refused, not cut down: at 1.24, a request for 1.265 leaves 1.24, not
    // the maximum of 1.25.
    if (scale > runtime.maxWeaponScale || scale == runtime.weaponCurrentScale) return;
    runtime.weaponCurrentScale = scale;
    if (_renderObject) _renderObject->SetWeaponScale(scale);
}

void BattlePlayerEntity::SetWeaponActive(bool active) {
    if (_renderObject) _renderObject->SetWeaponActive(active);
}

void BattlePlayerEntity::SwitchWeaponTrailToSpeed(const Color& color) {
    if (_renderObject) _renderObject->SwitchToSpeedTrail(color);
}

void BattlePlayerEntity::DealWeaponToPlayerCollision(PlayerBaseEntity& other) {
    if (auto* victim = dynamic_cast<BattlePlayerEntity*>(&other)) victim->OnHitByPlayer(*this);
}

void BattlePlayerEntity::OnHitByPlayer(BattlePlayerEntity& enemy) {
    if (_isSkillGiver || !BattleAIManager::CheckIsEnemy(*this, enemy)) return;
    float damage = enemy.Attribute(Atk);
    const bool isCritical = Random::Value() < enemy.Attribute(CritRate);
    if (isCritical) {
        // The attribute is a share on top: an attack of 100 with 0.5 does 150.
        damage += damage * enemy.Attribute(CriteDamage);
        CLogger::Log(ELoggerLevel::Log, "critical {0}", enemy.Attribute(CriteDamage));
    }
    attribute.ChangeHp(-damage);
    if (IsCaptain() || enemy.IsCaptain()) ShowNumber(-damage, isCritical);

    if (Attribute(Hp) <= 0) {
        SetNextState(EBattlePlayerState::Dead);
    } else if (!_hpbarCreated) {
        // Made at the first blow that it survives, so a fighter felled by a single blow gets none.
        CreateHpbar();
    }
}

void BattlePlayerEntity::SetGM() {
    if (!Setting::Config().enableGM || IsMonster()) return;
    // Ordinary damage is too small to change a float of this size, so the hit points stay put. The
    // totals keep their old values, so a revive would end the effect.
    for (const auto type : {Atk, Hp, HpMax}) attribute.attributes[type] = std::numeric_limits<float>::max();
}

}  // namespace game
