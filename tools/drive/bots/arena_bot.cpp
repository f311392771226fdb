#include "drive/bots/arena_bot.h"

#include "arena/character/player_entity.h"
#include "arena/items/item_entity.h"
#include "arena/match/frame_cache_system.h"
#include "arena/match/match_entity.h"
#include "arena/match/match_manager.h"
#include "core/global.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "framework/util/geometry.h"

namespace drive {

using namespace engine;
using namespace game;
using framework::Vector3Ex;

namespace {

// Where the thumb rests, as fractions of the screen, and how many pixels it pushes. That is too few to drag along the
// centre of a joystick that follows.
constexpr Vec2 THUMB{0.5f, 0.25f};
constexpr float THUMB_PUSH = 80;
// It looks no more often than a person would, so that how it fares says something about the balance.
constexpr double REACTION_SECONDS = 0.25;

// It keeps this far inside the ground that will be left.
constexpr float EDGE_MARGIN = 2;
// A blade is a threat from this far outside its reach, and this many degrees off its line.
constexpr float THREAT_MARGIN = 5;
constexpr float THREAT_ANGLE = 30;
constexpr float BODY_RADIUS = 1;
// It hunts within that many of its own reaches, and whoever is left once there is nothing to cut.
constexpr float HUNTING_REACHES = 1.6f;
// How much nearer than a whole prop a box seems, and how much farther a piece.
constexpr float BOX_APPEAL = 0.4f;
constexpr float PIECE_APPEAL = 2;
// A strike lands best on what is this share of the reach away, and within this angle of straight ahead.
constexpr float SWEET_SPOT = 0.8f;
constexpr float AIM_ANGLE = 8;
// It turns aside from a barrier that is this close to the line of its strike.
constexpr float BARRIER_CLEARANCE = 2.5f;

const MatchEntity& CurrentMatch() {
    if (!PlayerEntity::Self()) throw StepError("the player has no character in the arena");
    return *Global::MatchManager()->Match();
}

Vec2 Place(const BaseEntity& entity) {
    return Vector3Ex::YZeroV2(entity.Position());
}

float Reach(const PlayerEntity& player) {
    return FrameCacheSystem::GetPlayerCheckDis(player) * player.LocalScale().x;
}

float AngleOffLine(const PlayerEntity& player, const Vec2& offset) {
    return Angle(player.Forward(), {offset.x, 0, offset.y});
}

// What the character should do next.
class Tactics {
public:
    Tactics(const MatchEntity& match, const PlayerEntity& self) : _match(match), _self(self) {}

    // Nothing to guard, and zero to strike on the spot.
    std::optional<Vec2> Choose() const {
        if (!IsSafeGround(Place(_self))) return Normalized(Middle() - Place(_self));
        // With every rival gone a match runs on only while its own copies live, and new boxes would renew them.
        if (!HasRival()) return std::nullopt;
        if (!_self.IsSpecialAttack() && IsThreatened()) return std::nullopt;
        const BaseEntity* prey = Prey(Reach(_self) * HUNTING_REACHES, _self.WeaponLength());
        const BaseEntity* target = prey ? prey : BestItem();
        if (!target) target = Prey(INFINITY, INFINITY);
        return target ? Approach(Place(*target) - Place(_self)) : Normalized(Middle() - Place(_self));
    }

private:
    Vec2 Middle() const {
        const MapRect& ground = _match.Map().mapSlicedRect;
        return Vec2(ground.right - ground.left, ground.top - ground.bottom) / 2.0f;
    }

    bool IsSafeGround(const Vec2& place) const {
        const Vec2 further = place + Normalized(place - Middle()) * EDGE_MARGIN;
        return _match.IsInScaledArea({further.x, 0, further.y});
    }

    bool IsRival(const PlayerEntity& other) const { return &other != &_self && !_self.HarmonicCheck(other); }

    bool HasRival() const {
        return std::ranges::any_of(_match.alivePlayerEntities, [&](const auto& other) { return IsRival(*other); });
    }

    bool IsThreatened() const {
        return std::ranges::any_of(_match.alivePlayerEntities, [&](const auto& other) {
            const Vec2 toSelf = Place(_self) - Place(*other);
            if (!IsRival(*other) || !other->IsAttack() || glm::length(toSelf) > Reach(*other) + THREAT_MARGIN) {
                return false;
            }
            if (other->IsSpecialAttack()) return true;
            // In a race of two strikes it trusts the longer reach, for as long as the other is still out of its own.
            const bool isOutreached = Reach(*other) < Reach(_self) && glm::length(toSelf) > Reach(*other) + BODY_RADIUS;
            return AngleOffLine(*other, toSelf) < THREAT_ANGLE &&
                   !(isOutreached && AngleOffLine(_self, -toSelf) < AIM_ANGLE);
        });
    }

    // The nearest rival that can be hurt. A helpless one is prey whatever its blade.
    const PlayerEntity* Prey(float range, float longestBlade) const {
        const PlayerEntity* prey = nullptr;
        for (const auto& other : _match.alivePlayerEntities) {
            if (!IsRival(*other) || !other->CanHit() || other->IsEnterDefence()) continue;
            if (other->IsAttack() && other->WeaponLength() > longestBlade) continue;
            const float distance = glm::distance(Place(*other), Place(_self));
            if (distance >= range || !IsSafeGround(Place(*other))) continue;
            range = distance;
            prey = other.get();
        }
        return prey;
    }

    const ItemEntity* BestItem() const {
        const ItemEntity* best = nullptr;
        float lowestCost = INFINITY;
        for (const auto& [id, item] : _match.itemEntities) {
            const bool isBox = item->Type() == EItemType::Box;
            if ((!isBox && item->Type() != EItemType::Normal) || !item->CanPick() || item->runtime.isDropping) continue;
            const float appeal = isBox ? BOX_APPEAL : (item->runtime.curMassPercent < 1 ? PIECE_APPEAL : 1);
            const Vec2 offset = Place(*item) - Place(_self);
            const float cost = glm::length(offset) * appeal;
            if (cost >= lowestCost || !IsSafeGround(Place(*item)) || BarrierAlong(Normalized(offset))) continue;
            lowestCost = cost;
            best = item.get();
        }
        return best;
    }

    bool BarrierAlong(const Vec2& direction) const {
        return std::ranges::any_of(_match.itemEntities, [&](const auto& entry) {
            if (entry.second->Type() != EItemType::Barrier) return false;
            const Vec2 offset = Place(*entry.second) - Place(_self);
            const float along = Clamp(glm::dot(offset, direction), 0.0f, Reach(_self));
            return along > 0 && glm::distance(offset, direction * along) < BARRIER_CLEARANCE;
        });
    }

    Vec2 Approach(const Vec2& offset) const {
        const bool isAimed = glm::length(offset) < Reach(_self) * SWEET_SPOT && AngleOffLine(_self, offset) < AIM_ANGLE;
        return isAimed && !_self.IsSpecialAttack() ? Vec2() : Normalized(offset);
    }

    const MatchEntity& _match;
    const PlayerEntity& _self;
};

}  // namespace

bool ArenaBot::Play(float seconds) {
    const double end = Time::PreciseRealNow() + seconds;
    while (!CurrentMatch().IsGameOver() && Time::PreciseRealNow() < end) Step();
    Guard();
    return CurrentMatch().IsGameOver();
}

void ArenaBot::Step() {
    const MatchEntity& match = CurrentMatch();
    if (Time::PreciseRealNow() >= _nextLook) {
        _nextLook = Time::PreciseRealNow() + REACTION_SECONDS;
        _plan = match.IsStart() ? Tactics(match, *PlayerEntity::Self()).Choose() : std::nullopt;
    }
    _plan ? Strike(*_plan) : Guard();
}

void ArenaBot::Strike(const Vec2& direction) {
    if (!std::exchange(_isTouching, true)) _driver.Press(THUMB);
    _driver.Move(THUMB + direction * THUMB_PUSH / Screen::Size());
}

void ArenaBot::Guard() {
    std::exchange(_isTouching, false) ? _driver.Release() : _driver.Tick();
}

}  // namespace drive
