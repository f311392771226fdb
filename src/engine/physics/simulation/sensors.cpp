#include "engine/physics/simulation/sensors.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/layer_rules.h"
#include "engine/physics/simulation/contact_list.h"
#include "engine/physics/simulation/convex.h"

namespace engine {
namespace {

// The hull of two poses this far apart strays less than a thousandth of the blade's length from its true path.
constexpr float DEGREES_PER_STAGE = 4;
// A sensor that changes by more than this in one tick was put there, and did not pass through what lies between.
constexpr float JUMP_DEGREES = 120;
constexpr float JUMP_DISTANCE = 20;
// A hit is tried against ever smaller copies of its target, down to 1 / DEPTH_COUNT of the size.
constexpr int DEPTH_COUNT = 5;

// A sensor's way through one tick, in stages that are short enough to count as straight.
class Sweep {
public:
    explicit Sweep(const Actor& actor) : _actor(&actor) {
        const Actor::Pose& to = actor.pose;
        const Actor::Pose from = actor.sweepStart && !IsJump(*actor.sweepStart, to) ? *actor.sweepStart : to;
        const int stages = std::max(1, CeilToInt(Angle(from.rotation, to.rotation) / DEGREES_PER_STAGE));
        for (int i = 0; i <= stages; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(stages);
            // At its present size throughout, so that a blade that is drawn in does not hit at its old length.
            _poses.push_back({Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), to.scale});
            _placements.push_back(_poses.back().Matrix());
            _bounds.Add(actor.localBounds.Transformed(_placements.back()));
        }
        const Vec3 corners[] = {actor.localBounds.min * to.scale, actor.localBounds.max * to.scale};
        _box = {glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])};
        const float length = glm::length(glm::max(glm::abs(corners[0]), glm::abs(corners[1])));
        const float arc = length * Angle(from.rotation, to.rotation) * DEG_TO_RAD;
        _stageTravel = (arc + glm::distance(from.position, to.position)) / static_cast<float>(stages);
    }

    const Actor& GetActor() const { return *_actor; }
    const Bounds& GetBounds() const { return _bounds; }
    int StageCount() const { return static_cast<int>(_poses.size()) - 1; }

    Convex Stage(int stage, const Collider& collider) const {
        return {collider.Shape().points, _placements[stage], _placements[stage + 1]};
    }

    // A quick test that rules out most of what lies in the bounds of a long, slanted blade.
    bool MayReach(int stage, const Bounds& target) const {
        const Actor::Pose& pose = _poses[stage];
        const Vec3 center = Rotate(Inverse(pose.rotation), target.Center() - pose.position);
        const float distance = glm::distance(center, glm::clamp(center, _box.min, _box.max));
        return distance <= glm::length(target.Size()) / 2 + _stageTravel;
    }

private:
    static bool IsJump(const Actor::Pose& from, const Actor::Pose& to) {
        return Angle(from.rotation, to.rotation) > JUMP_DEGREES ||
               glm::distance(from.position, to.position) > JUMP_DISTANCE;
    }

    const Actor* _actor;
    std::vector<Actor::Pose> _poses;
    std::vector<Mat4> _placements;
    Bounds _bounds;
    // Round the colliders, at their size in the world but not turned.
    Bounds _box;
    // No part of the sensor moves further in one stage.
    float _stageTravel = 0;
};

// The first touch is on the very skin of the target, and a cut through it would only shave it. So this follows the
// sensor on, and gives the shared point that is nearest to the target's middle.
std::optional<Vec3> FindDeepestTouch(const Sweep& sweep, const Collider& sensor, const Actor& target,
                                     const ColliderShape& shape) {
    const int depthCount = shape.triangles.empty() ? DEPTH_COUNT : 1;
    std::optional<Vec3> deepest;
    int depth = 0;
    for (int stage = 0; stage < sweep.StageCount(); ++stage) {
        if (!sweep.MayReach(stage, target.bounds)) continue;
        for (; depth < depthCount; ++depth) {
            const float lost = static_cast<float>(depth) / DEPTH_COUNT;
            const Mat4 shrunk = target.node->WorldMatrix() * Compose(shape.center * lost, IDENTITY, Vec3(1 - lost));
            const auto touch = FindTouch(sweep.Stage(stage, sensor), shape, shrunk);
            if (!touch) break;
            deepest = touch;
        }
    }
    return deepest;
}

// Both are moving, so each moment of one is held against the same moment of the other.
std::optional<Vec3> FindClash(const Sweep& a, const Collider& colliderA, const Sweep& b, const Collider& colliderB) {
    const int moments = std::max(a.StageCount(), b.StageCount());
    for (int moment = 0; moment < moments; ++moment) {
        const auto stageOf = [&](const Sweep& sweep) { return (2 * moment + 1) * sweep.StageCount() / (2 * moments); };
        if (const auto touch = FindTouch(a.Stage(stageOf(a), colliderA), b.Stage(stageOf(b), colliderB))) return touch;
    }
    return std::nullopt;
}

// Reports the first pair of their colliders for which `findTouch` gives a point.
template <class Finder>
void Report(const Actor& sensor, const Actor& other, ContactList& contacts, const Finder& findTouch) {
    for (const Collider* own : sensor.colliders) {
        for (const Collider* theirs : other.colliders) {
            const std::optional<Vec3> point = findTouch(*own, *theirs);
            if (!point || sensor.IsRelatedTo(other)) continue;
            const ContactPoint contact{*point, Normalized(*point - other.bounds.Center())};
            return contacts.Add(sensor, other, contact, ContactList::Kind::Sensed);
        }
    }
}

void SenseTarget(const Sweep& sweep, const Actor& target, const LayerRules& rules, ContactList& contacts) {
    if (!LayerRules::HasLayer(rules.SensedBy(sweep.GetActor().layer), target.layer)) return;
    if (!sweep.GetBounds().Intersects(target.bounds)) return;
    Report(sweep.GetActor(), target, contacts, [&](const Collider& own, const Collider& theirs) {
        return FindDeepestTouch(sweep, own, target, theirs.Shape());
    });
}

void SenseClash(const Sweep& a, const Sweep& b, const LayerRules& rules, ContactList& contacts) {
    const int layerA = a.GetActor().layer;
    const int layerB = b.GetActor().layer;
    const bool isSensed =
        LayerRules::HasLayer(rules.SensedBy(layerA), layerB) || LayerRules::HasLayer(rules.SensedBy(layerB), layerA);
    if (!isSensed || !a.GetBounds().Intersects(b.GetBounds())) return;
    Report(a.GetActor(), b.GetActor(), contacts,
           [&](const Collider& own, const Collider& theirs) { return FindClash(a, own, b, theirs); });
}

}  // namespace

void SweepSensors(const Actors& actors, const LayerRules& rules, ContactList& contacts) {
    std::vector<Sweep> sweeps;
    std::vector<const Actor*> targets;
    for (const auto& actor : actors) {
        if (actor->colliders.empty()) continue;
        if (rules.IsSensor(actor->layer)) {
            sweeps.emplace_back(*actor);
            actor->sweepStart = actor->pose;
        } else {
            targets.push_back(actor.get());
        }
    }
    for (size_t i = 0; i < sweeps.size(); ++i) {
        for (const Actor* target : targets) SenseTarget(sweeps[i], *target, rules, contacts);
        for (size_t j = 0; j < i; ++j) SenseClash(sweeps[i], sweeps[j], rules, contacts);
    }
}

}  // namespace engine
