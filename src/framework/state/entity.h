#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/objects/object.h"

namespace framework {

// A piece of an entity's data.
class BaseComponent {
public:
    virtual ~BaseComponent() = default;

    // Clears it for reuse.
    virtual void Reset() = 0;
};

// The number of a state, made from a value of the enumeration that lists a machine's states.
struct StateId {
    constexpr StateId(int number) : value(number) {}

    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr StateId(Enum state) : value(static_cast<int>(state)) {}

    friend constexpr bool operator==(StateId, StateId) = default;

    int value;
};

// Where an entity stands in its state machine. Compare the ids with an enumeration's values directly.
class StateComponent : public BaseComponent {
public:
    void Reset() override { *this = {}; }

    // 0 is the machine's base state.
    StateId curState = 0;
    // For these two, 0 means that no change is wanted.
    StateId nextState = 0;
    StateId forceState = 0;
    // On the owner's clock. The states write it, not the machine.
    float enterTime = 0;
};

// The root of everything that a state machine drives. Its mode owns it through a shared_ptr; everything else keeps a
// weak_ptr or a Handle, and Bind(this, ...) makes a callback that dies with it.
class Entity : public engine::Object, public std::enable_shared_from_this<Entity> {
public:
    // Both only record the wish; the machine acts on it in its next Update.
    void SetNextState(StateId stateId) { state.nextState = stateId; }
    // Does not ask the state, and enters the current one afresh.
    void SetForceState(StateId stateId) { state.forceState = stateId; }

    StateComponent state;

protected:
    Entity() = default;
};

// The shared_ptr that owns an entity, with the entity's own type.
template <std::derived_from<Entity> T>
std::shared_ptr<T> Shared(T& entity) {
    return {entity.shared_from_this(), &entity};
}

}  // namespace framework
