#include "arena/character/move_system.h"

#include <algorithm>

#include "arena/character/player_entity.h"
#include "arena/match/match_entity.h"

namespace game {

using namespace engine;

namespace {

constexpr float HARMONIC_DISTANCE = 5;
// The share of what is left of a turn that is made in a second.
constexpr float TURN_RATE = 10;

bool IsZero(const Vec3& vector) {
    return Approximately(vector, Vec3());
}

Vec3 OwnVelocity(const PlayerEntity& player) {
    if (player.IsDead() || !player.ReceiveInput() || !player.input.IsMoving()) return {};
    return Vec3(player.input.moveDir.x, 0, player.input.moveDir.y) * player.MoveSpeed();
}

void Walk(MatchEntity& matchEntity, PlayerEntity& player) {
    player.move.velocity = OwnVelocity(player);
    const Vec3 velocity = player.move.velocity + player.collision.velocity;
    if (IsZero(velocity)) return;
    Vec3 target = player.Position() + velocity * matchEntity.DeltaTime();
    const bool hitEdge = matchEntity.MakeSureInSide(target);
    player.MoveTo(target);
    if (player.agent) player.agent->isCollideWall = hitEdge;
    player.runtime.totalMoveTime += matchEntity.DeltaTime();
}

// Where a copy stands, seen from its owner.
Vec3 HarmonicOffset(const PlayerEntity& copy, const Vec3& ownerForward) {
    return Rotate(copy.harmonic.rotation, ownerForward) * HARMONIC_DISTANCE;
}

bool HasCopies(const MatchEntity& matchEntity, const PlayerEntity& owner) {
    return std::ranges::any_of(owner.harmonic.harmonics, [&](uint64_t id) { return matchEntity.GetAlivePlayer(id); });
}

void DecayKnockBack(PlayerCollisionComponent& collision) {
    if (IsZero(collision.velocity)) return;
    collision.velocity -= collision.delta;
    // Rounding may leave a rest that is not quite zero, which would then grow backwards for ever.
    if (glm::dot(collision.velocity, collision.delta) < SqrLength(collision.delta) / 2) collision.velocity = {};
}

}  // namespace

void MoveSystem::Move(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    if (CheckHarmonicPosition(matchEntity, playerEntity)) {
        playerEntity.SetVelocity({});
    } else if (playerEntity.runtime.receiveInput && !playerEntity.IsExplosion()) {
        Walk(matchEntity, playerEntity);
        DecayKnockBack(playerEntity.collision);
    }
    const Vec3 position = playerEntity.Position();
    playerEntity.SetPosition({position.x, std::max(0.0f, position.y), position.z});
}

bool MoveSystem::CheckHarmonicPosition(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    // One that is about to die falls where it stands, also where the closing edge has just left it outside.
    if (playerEntity.IsHarmonic() || playerEntity.WillDead()) return false;
    const Vec3 forward = playerEntity.Forward();
    const Vec3 position = playerEntity.Position();
    Vec3 thrown = position;
    bool moved = false;
    bool hasCopies = false;
    for (const uint64_t id : playerEntity.harmonic.harmonics) {
        const PlayerEntity* copy = matchEntity.GetAlivePlayer(id);
        if (!copy) continue;
        hasCopies = true;
        const Vec3 offset = HarmonicOffset(*copy, forward);
        const Vec3 wanted = position + offset;
        Vec3 place = wanted;
        if (!matchEntity.MakeSureInSide(place)) continue;
        // Only across the edge that stopped the copy. Thrown along it too, the owner would race along the edge
        // whenever it walks straight at it, since a copy then stands on the edge and a rounding error puts it beyond.
        if (place.x != wanted.x) thrown.x = position.x - offset.x;
        if (place.z != wanted.z) thrown.z = position.z - offset.z;
        moved = true;
    }
    if (!hasCopies) return false;
    // Thrown or not, on the map: off it, a throw would carry the owner farther out with every tick, and copies that
    // stand inward would never bring it back.
    matchEntity.MakeSureInSide(thrown);
    playerEntity.SetPosition(thrown);
    // Around where the owner now stands. Placed from where it stood, one of them would stand inside it after a throw,
    // and the two would shove each other about, off the map too.
    for (const uint64_t id : playerEntity.harmonic.harmonics) {
        PlayerEntity* copy = matchEntity.GetAlivePlayer(id);
        if (!copy) continue;
        Vec3 place = thrown + HarmonicOffset(*copy, forward);
        matchEntity.MakeSureInSide(place);
        copy->SetPosition(place);
    }
    return moved;
}

void MoveSystem::KeepHarmonicsOnMap(MatchEntity& matchEntity) {
    for (const auto& player : matchEntity.alivePlayerEntities) {
        // Where the closing edge has left one, it falls, and it should fall there.
        if (player->WillDead() || !(player->IsHarmonic() || HasCopies(matchEntity, *player))) continue;
        Vec3 position = player->Position();
        if (matchEntity.MakeSureInSide(position)) player->SetPosition(position);
    }
}

void MoveSystem::RotateToTarget(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    Vec3& target = playerEntity.move.targetForward;
    if (!playerEntity.runtime.receiveInput || Approximately(target, InvalidTargetForward)) return;
    const Vec3 forward = Lerp(playerEntity.transform.forward, target, matchEntity.DeltaTime() * TURN_RATE);
    if (!playerEntity.SetForward(forward)) target = InvalidTargetForward;
}

void MoveSystem::CheckPlayerInput(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    if (!matchEntity.IsStart() || playerEntity.IsDead()) return;
    if (playerEntity.runtime.pauseTime > 0 || !playerEntity.runtime.receiveInput) return;
    const bool strikes = playerEntity.input.touched || playerEntity.input.IsMoving();
    playerEntity.SetNextState(strikes ? EPlayerState::Attack : EPlayerState::Defence);
}

void MoveSystem::SetPlayerPosition(MatchEntity& matchEntity, PlayerEntity& playerEntity, Vec3 pos) {
    matchEntity.MakeSureInSide(pos);
    playerEntity.SetPosition(pos);
}

void PlayerTransformSystem::Update(MatchEntity& matchEntity, PlayerEntity& playerEntity) {
    const Vec3 position = playerEntity.Position();
    const bool isOnMap = !playerEntity.IsDead() && matchEntity.IsInMapArea(position);
    matchEntity.MoveToCell(playerEntity,
                           isOnMap ? matchEntity.ConvertToCellIndex(position) : TransformComponent::NO_CELL);
}

}  // namespace game
