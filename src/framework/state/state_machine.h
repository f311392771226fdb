#pragma once

#include <map>
#include <memory>
#include <utility>

#include "framework/logger.h"
#include "framework/state/entity.h"

namespace framework {

// One state of a machine. A single object serves every entity, so whatever differs between entities lives in them.
// `Owner` is the world that runs the machine, such as a match, and `Actor` is the Entity that it drives.
template <class Owner, class Actor>
class BaseState {
public:
    virtual ~BaseState() = default;

    virtual StateId ActionType() const = 0;
    // Whether the entity may enter now. A refused request is asked again in every update.
    virtual bool TryEnter(Owner& owner, Actor& entity) = 0;
    virtual void OnEnter(Owner& owner, Actor& entity) = 0;
    virtual void OnUpdate(Owner& owner, Actor& entity) = 0;
    virtual void OnExit(Owner& owner, Actor& entity) = 0;
    // Runs just before OnEnter.
    virtual void Reset(Owner&, Actor&) {}
};

// The states of one kind of entity. It must have a state with id 0, in which every entity starts. Its manager steps
// each entity once per tick.
template <class Owner, class Actor>
class BaseStateMachine {
public:
    virtual ~BaseStateMachine() = default;

    bool IsInitialized() const { return _isInitialized; }

    // Creates the states the first time, and warns unless there are `stateCount` of them.
    void InitStates(int stateCount) {
        if (_isInitialized) return;
        CreateStates();
        _isInitialized = true;
        if (std::ssize(_states) == stateCount) return;
        CLogger::Log(ELoggerLevel::Warning, "The state is not init completed , please check {0}, {1}", _states.size(),
                     stateCount);
    }

    // Makes the forced change, then requested ones for as long as they are accepted, then updates the state reached.
    void Update(Owner& owner, Actor& entity) {
        // A state may have the owner drop the entity.
        const auto keepAlive = entity.weak_from_this().lock();
        StateComponent& state = entity.state;
        if (state.forceState != 0) {
            state.nextState = std::exchange(state.forceState, 0);
            Change(owner, entity);
        }
        while (state.nextState != 0 && state.nextState != state.curState &&
               StateOf(state.nextState).TryEnter(owner, entity)) {
            Change(owner, entity);
        }
        StateOf(state.curState).OnUpdate(owner, entity);
    }

protected:
    // Calls AddState for each state.
    virtual void CreateStates() = 0;

    template <class State>
    void AddState() {
        std::unique_ptr<BaseState<Owner, Actor>> state = std::make_unique<State>();
        const int id = state->ActionType().value;
        if (_states.try_emplace(id, std::move(state)).second) return;
        CLogger::Log(ELoggerLevel::Error, "The state is created, please check {0}", id);
    }

private:
    BaseState<Owner, Actor>& StateOf(StateId id) const { return *_states.at(id.value); }

    void Change(Owner& owner, Actor& entity) {
        const StateId next = std::exchange(entity.state.nextState, 0);
        StateOf(entity.state.curState).OnExit(owner, entity);
        entity.state.curState = next;
        StateOf(next).Reset(owner, entity);
        StateOf(next).OnEnter(owner, entity);
    }

    bool _isInitialized = false;
    std::map<int, std::unique_ptr<BaseState<Owner, Actor>>> _states;
};

}  // namespace framework
