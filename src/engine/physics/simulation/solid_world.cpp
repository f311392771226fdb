#include "engine/physics/simulation/solid_world.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_rules.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation/contact_list.h"
#include "engine/physics/simulation/convex.h"
#include "engine/physics/simulation/solid_shape.h"

namespace engine {
namespace {

constexpr unsigned MAX_SOLIDS = 8192;
constexpr int POOLED_PAIRS = 1024;
constexpr float WORLD_REACH = 20000;
// What has fallen this far is out of sight and is left hanging.
constexpr float LOWEST_HEIGHT = -500;
constexpr float MAX_SPEED = 100;
constexpr float FRICTION = 0.75f;
// The share of an overlap that one step undoes. Characters are placed rather than driven, so it must be high, or they
// would wade through what stands in their way.
constexpr float OVERLAP_RECOVERY = 0.8f;
constexpr float ALLOWED_OVERLAP = 0.002f;
constexpr float TOUCHING_GAP = 0.03f;
constexpr float SLEEP_SPEED = 0.25f;
constexpr float SLEEP_RADIANS_PER_SECOND = 0.25f;
constexpr float SLEEP_AFTER_SECONDS = 0.4f;

btVector3 ToSolver(const Vec3& v) {
    return {v.x, v.y, v.z};
}

Vec3 FromSolver(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

bool IsMovable(const Actor& actor) {
    return actor.body && actor.body->GetFrozen() != Body::Frozen::All;
}

float Damping(float drag, float seconds) {
    return Clamp01(1 - drag * seconds);
}

}  // namespace

// An actor as the solver holds it. Its origin is the actor's centre of mass. One whose layer, group or passed layers
// change, or that gains or loses the power to move, is retired and replaced, since the broad phase only asks about a
// pair when it begins to overlap.
class Solid : public btRigidBody {
public:
    explicit Solid(Actor& owner)
        : btRigidBody(0, nullptr, nullptr),
          actor(owner),
          layer(owner.layer),
          group(owner.group),
          passedLayers(owner.passedLayers),
          isMovable(IsMovable(owner)) {
        setFriction(FRICTION);
        setSleepingThresholds(SLEEP_SPEED, SLEEP_RADIANS_PER_SECOND);
        Rebuild();
        Place();
    }

    static Solid& Of(const btBroadphaseProxy* proxy) { return *static_cast<Solid*>(proxy->m_clientObject); }

    bool IsRetired() const { return actor.solid != this; }
    bool Suits() const {
        return layer == actor.layer && group == actor.group && passedLayers == actor.passedLayers &&
               isMovable == IsMovable(actor) && hasShape == HasShape();
    }
    // Either way round.
    bool PassesThrough(const Solid& other) const {
        return (group != 0 && group == other.group) || LayerRules::HasLayer(passedLayers, other.layer) ||
               LayerRules::HasLayer(other.passedLayers, layer);
    }

    void Rebuild() {
        _shape = std::make_unique<SolidShape>(actor, isMovable);
        setCollisionShape(&_shape->Get());
        if (!isMovable) return;
        btVector3 inertia(0, 0, 0);
        const float mass = actor.body->Mass();
        if (Turns()) _shape->Get().calculateLocalInertia(mass, inertia);
        if (!Turns()) setAngularVelocity({0, 0, 0});
        setMassProps(mass, inertia);
        setGravity(ToSolver(-UP * Physics::GRAVITY));
    }

    void Place() {
        const Actor::Pose& pose = actor.pose;
        const btQuaternion rotation(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w);
        const Vec3 center = pose.position + Rotate(pose.rotation, _shape->CenterOfMass());
        setCenterOfMassTransform(btTransform(rotation.normalized(), ToSolver(center)));
        activate();
    }

    void Drive(const Vec3& velocity, float seconds) {
        if (velocity != FromSolver(getLinearVelocity())) activate();
        if (!isActive()) return;
        setLinearVelocity(ToSolver(ClampLength(velocity, MAX_SPEED) * Damping(actor.body->Drag(), seconds)));
        setAngularVelocity(getAngularVelocity() * Damping(actor.body->AngularDrag(), seconds));
    }

    void MoveNode() const {
        const btQuaternion turned = getOrientation();
        const Quat rotation = Turns() ? Quat(turned.w(), turned.x(), turned.y(), turned.z()) : actor.pose.rotation;
        if (Turns()) actor.node->SetRotation(rotation);
        actor.node->SetPosition(FromSolver(getCenterOfMassPosition()) - Rotate(rotation, _shape->CenterOfMass()));
        actor.ReadPose();
    }

    Actor& actor;
    const int layer;
    const uint64_t group;
    const uint32_t passedLayers;
    const bool isMovable;
    const bool hasShape = HasShape();

private:
    bool HasShape() const { return !actor.colliders.empty(); }
    bool Turns() const { return actor.body->GetFrozen() == Body::Frozen::Nothing; }

    std::unique_ptr<SolidShape> _shape;
};

// Bodies share an island, and so fall asleep together, only when they touch. The solver would also join those whose
// bounds merely overlap, and a pile of pieces beside a fighter, who never rests, would never sleep.
class TouchingIslandsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

private:
    void calculateSimulationIslands() override {
        btCollisionObjectArray& objects = getCollisionObjectArray();
        int islandCount = 0;
        for (int i = 0; i < objects.size(); ++i) {
            if (!objects[i]->isStaticOrKinematicObject()) objects[i]->setIslandTag(islandCount++);
            objects[i]->setCompanionId(-1);
            objects[i]->setHitFraction(1);
        }
        btSimulationIslandManager& islands = *getSimulationIslandManager();
        islands.initUnionFind(islandCount);
        const auto join = [&](const btCollisionObject& a, const btCollisionObject& b) {
            if (a.mergesSimulationIslands() && b.mergesSimulationIslands()) {
                islands.getUnionFind().unite(a.getIslandTag(), b.getIslandTag());
            }
        };
        for (int i = 0; i < getDispatcher()->getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(i);
            if (manifold.getNumContacts() > 0) join(*manifold.getBody0(), *manifold.getBody1());
        }
        for (int i = 0; i < m_constraints.size(); ++i) {
            if (m_constraints[i]->isEnabled())
                join(m_constraints[i]->getRigidBodyA(), m_constraints[i]->getRigidBodyB());
        }
        islands.storeIslandActivationState(getCollisionWorld());
    }
};

// The broad phase is sweep and prune, because the solver's default one balances its tree by memory address, which
// changes the order of contacts from run to run.
struct SolidWorld::Solver : btOverlapFilterCallback {
    explicit Solver(const LayerRules& layerRules) : rules(layerRules) {
        broadPhase.getOverlappingPairCache()->setOverlapFilterCallback(this);
        world.setGravity(ToSolver(-UP * Physics::GRAVITY));
        world.setForceUpdateAllAabbs(false);
        btContactSolverInfo& settings = world.getSolverInfo();
        // Overlaps are undone without adding speed.
        settings.m_splitImpulsePenetrationThreshold = 0;
        settings.m_erp2 = OVERLAP_RECOVERY;
        settings.m_linearSlop = ALLOWED_OVERLAP;
        gDeactivationTime = SLEEP_AFTER_SECONDS;
    }

    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = POOLED_PAIRS;
        info.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_PAIRS;
        return info;
    }

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const Solid& a = Solid::Of(first);
        const Solid& b = Solid::Of(second);
        return (a.isMovable || b.isMovable) && LayerRules::HasLayer(rules.SolidAgainst(a.layer), b.layer) &&
               a.hasShape && b.hasShape && !a.IsRetired() && !b.IsRetired() && !a.PassesThrough(b) &&
               !a.actor.IsRelatedTo(b.actor);
    }

    const LayerRules& rules;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    bt32BitAxisSweep3 broadPhase{ToSolver(Vec3(-WORLD_REACH)), ToSolver(Vec3(WORLD_REACH)), MAX_SOLIDS + 1, nullptr,
                                 true};
    btSequentialImpulseConstraintSolver constraints;
    TouchingIslandsWorld world{&dispatcher, &broadPhase, &constraints, &configuration};
};

SolidWorld::SolidWorld(const LayerRules& rules) : _rules(rules), _solver(std::make_unique<Solver>(rules)) {}

SolidWorld::~SolidWorld() {
    for (const auto& solid : _solids) _solver->world.removeRigidBody(solid.get());
}

void SolidWorld::Mirror(const Actors& actors) {
    // Retired before anything moves, so that the pair filter never looks at a node that is gone.
    std::vector<std::pair<Actor*, const Solid*>> arrivals;
    for (const auto& actor : actors) {
        const Solid* old = actor->solid;
        const bool isWanted = WantsSolid(*actor);
        if (old && (!isWanted || !old->Suits())) actor->solid = nullptr;
        if (isWanted && !actor->solid) arrivals.emplace_back(actor.get(), old);
    }

    for (const auto& solid : _solids) {
        if (solid->IsRetired() || !solid->actor.wasMoved) continue;
        if (solid->actor.needsRebuilding) {
            _solver->world.getPairCache()->cleanProxyFromPairs(solid->getBroadphaseHandle(), &_solver->dispatcher);
            solid->Rebuild();
        }
        solid->Place();
        _solver->world.updateSingleAabb(solid.get());
    }

    std::vector<const Actor*> newScenery;
    for (const auto& [actor, predecessor] : arrivals) {
        Add(*actor, predecessor);
        if (!IsMovable(*actor)) newScenery.push_back(actor);
    }
    WakeDisturbed(newScenery);

    std::erase_if(_solids, [this](const auto& solid) {
        if (solid->IsRetired()) _solver->world.removeRigidBody(solid.get());
        return solid->IsRetired();
    });
    for (const auto& actor : actors) actor->needsRebuilding = false;
}

bool SolidWorld::WantsSolid(const Actor& actor) const {
    if (actor.IsEmpty() || _rules.IsStill(actor.layer) || actor.pose.position.y < LOWEST_HEIGHT) return false;
    return IsMovable(actor) || (_rules.SolidAgainst(actor.layer) != 0 && !actor.colliders.empty());
}

void SolidWorld::Add(Actor& actor, const Solid* predecessor) {
    if (_solids.size() >= MAX_SOLIDS) return;
    actor.solid = _solids.emplace_back(std::make_unique<Solid>(actor)).get();
    if (predecessor && actor.solid->isMovable) actor.solid->setAngularVelocity(predecessor->getAngularVelocity());
    // Where it was placed is no disturbance to what already lies there.
    actor.wasMoved = false;
    _solver->world.addRigidBody(actor.solid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// The solver wakes what a moving body touches, but not what scenery that was moved, or a body that is gone, leaves
// without footing. Whatever stands on scenery that has just been replaced sleeps on, or every cut in the ground would
// shake the whole arena awake.
void SolidWorld::WakeDisturbed(const std::vector<const Actor*>& newScenery) {
    const auto hasNewFooting = [&](const Actor& sleeper) {
        const Convex hull{sleeper.colliders.front()->Shape().points, sleeper.pose.Matrix()};
        return std::ranges::any_of(newScenery, [&](const Actor* scenery) {
            return LayerRules::HasLayer(_rules.SolidAgainst(sleeper.layer), scenery->layer) &&
                   FindTouch(hull, scenery->colliders.front()->Shape(), scenery->pose.Matrix(), TOUCHING_GAP);
        });
    };
    const auto disturb = [&](const Solid& cause, Solid& sleeper) {
        if (sleeper.isActive() || !sleeper.isMovable || sleeper.IsRetired()) return;
        const bool isDisturbed = cause.IsRetired() ? cause.isMovable || !hasNewFooting(sleeper.actor)
                                                   : cause.actor.wasMoved && !cause.isMovable;
        if (isDisturbed) sleeper.activate();
    };
    btBroadphasePairArray& pairs = _solver->world.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        disturb(Solid::Of(pairs[i].m_pProxy0), Solid::Of(pairs[i].m_pProxy1));
        disturb(Solid::Of(pairs[i].m_pProxy1), Solid::Of(pairs[i].m_pProxy0));
    }
}

void SolidWorld::Advance(float seconds, ContactList& contacts) {
    for (const auto& solid : _solids) {
        if (solid->isMovable) solid->Drive(solid->actor.body->Velocity(), seconds);
    }
    _solver->world.stepSimulation(seconds, 0);
    for (const auto& solid : _solids) {
        if (!solid->isMovable) continue;
        Body& body = *solid->actor.body;
        body._velocity = FromSolver(solid->getLinearVelocity());
        body._isSleeping = !solid->isActive();
        if (solid->isActive()) solid->MoveNode();
    }
    CollectContacts(contacts);
}

void SolidWorld::CollectContacts(ContactList& contacts) const {
    for (int i = 0; i < _solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_solver->dispatcher.getManifoldByIndexInternal(i);
        const Actor& a = static_cast<const Solid*>(manifold.getBody0())->actor;
        const Actor& b = static_cast<const Solid*>(manifold.getBody1())->actor;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > TOUCHING_GAP) continue;
            const ContactPoint contact{FromSolver(point.getPositionWorldOnB()), FromSolver(point.m_normalWorldOnB)};
            contacts.Add(a, b, contact, ContactList::Kind::Solid);
        }
    }
}

}  // namespace engine
