/*
 * Moves a battle player's view by navigation. Awake creates an agent and an obstacle, both off,
 * and Initialize turns one of them on from the owner's data. The later switches turn one off
 * before the other on, so the two are not enabled together. Where the owner is missing, the steps
 * that need its data are skipped.
 */
#include "battle/character/battle_player_render_object.h"

#include "battle/character/battle_player_entity.h"
#include "config/constants/define_layer.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/body.h"

namespace game {

using namespace engine;

namespace {

constexpr float AGENT_RADIUS = 2.8f;
constexpr float AGENT_ACCELERATION = 300;
constexpr float AGENT_STOPPING_DISTANCE = 0.1f;
constexpr float AGENT_ANGULAR_SPEED = 300;

}  // namespace

void BattlePlayerRenderObject::Awake() {
    BasePlayerRenderObject::Awake();
    _agent = &GetNode().GetOrAdd<NavigationAgent>();
    _obstacle = &GetNode().GetOrAdd<NavigationObstacle>();
    _agent->SetEnabled(false);
    _obstacle->SetEnabled(false);
    _agent->radius = AGENT_RADIUS;
    _agent->acceleration = AGENT_ACCELERATION;
    _agent->stoppingDistance = AGENT_STOPPING_DISTANCE;
    _agent->angularSpeed = AGENT_ANGULAR_SPEED;
    // The member is emptied before the body is destroyed, so nothing can reach the body through it
    // afterwards.
    if (Body* body = std::exchange(_rigidbody, nullptr)) body->Destroy();
}

// The cast also gives null for an owner of another type, so callers test the result.
BattlePlayerEntity* BattlePlayerRenderObject::Player() const {
    return dynamic_cast<BattlePlayerEntity*>(Owner());
}

void BattlePlayerRenderObject::Initialize() {
    BasePlayerRenderObject::Initialize();
    const BattlePlayerEntity* player = Player();
    if (!player) return;
    // The walk is taken from the entity's own target and speed, because the entity exists before
    // its view does.
    player->runtime.isAgent ? MoveTo(player->move.targetPos, player->move.moveSpeed) : SetAsObstacle();
    _agent->priority = player->attribute.agentPriority;
    if (!player->IsMonster()) SetPlayerLayer(DefineLayer::PlayerTeam);
    GetNode().SetName(std::to_string(player->EntityId()));
}

void BattlePlayerRenderObject::OnWeaponLoaded(Node* weapon) {
    BasePlayerRenderObject::OnWeaponLoaded(weapon);
    const BattlePlayerEntity* player = Player();
    if (!player) return;
    // Read from the owner, so a weapon that loads late takes the scale in force by then.
    SetWeaponScale(player->runtime.weaponCurrentScale);
    SetWeaponLayer(player->IsMonster() ? DefineLayer::Weapon : DefineLayer::WeaponTeam);
    // A blade comes with its collider on, and would miss a body that it is already in when its first attack begins.
    SetWeaponColliderEnable(player->state.curState == EBattlePlayerState::Attack);
}

void BattlePlayerRenderObject::SetAsAgent() {
    _obstacle->SetEnabled(false);
    _agent->SetEnabled(true);
    if (const BattlePlayerEntity* player = Player()) _agent->priority = player->attribute.agentPriority;
}

void BattlePlayerRenderObject::SetAsObstacle() {
    _agent->SetEnabled(false);
    _obstacle->SetEnabled(true);
}

void BattlePlayerRenderObject::MoveTo(const Vec3& destination, float moveSpeed) {
    _obstacle->SetEnabled(false);
    _agent->SetEnabled(true);
    _agent->SetDestination(destination);
    _agent->speed = moveSpeed;
}

// The agent stays enabled with speed 0. SetAsAgent does not restore the speed, but MoveTo does.
void BattlePlayerRenderObject::StopMove() {
    _agent->speed = 0;
    _agent->Stop();
}

// SetAsAgent and MoveTo would turn the agent on again without asking, so their callers must rule
// out the dead.
void BattlePlayerRenderObject::OnDead() {
    _agent->SetEnabled(false);
    _obstacle->SetEnabled(false);
}

float BattlePlayerRenderObject::Radius() const {
    return _agent ? _agent->radius : 0;
}

float BattlePlayerRenderObject::RemainDis() const {
    return _agent ? _agent->RemainingDistance() : 0;
}

}  // namespace game
