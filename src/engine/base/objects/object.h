#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

template <class T>
class Handle;

// Anything that a Handle can point at: nodes, components, services, and plain objects that want their callbacks to
// die with them. Objects are made, destroyed and looked up on the main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    // Turns every handle to this object null now, ahead of the destructors.
    void Retire();

private:
    template <class T>
    friend class Handle;

    // A slot's generation rises whenever its object goes. The table outlives the engine, so that a handle kept from
    // an earlier run of the game cannot come back to life.
    static std::vector<uint32_t> _generations;
    static std::vector<uint32_t> _freeSlots;

    uint32_t _slot;
    uint32_t _generation;
};

class NullHandleError : public std::logic_error {
public:
    NullHandleError() : std::logic_error("a null handle was used") {}
};

// A pointer that reads as null once its target is destroyed. It converts to and from a plain pointer, which is good
// for one call and never stored. Going through a null handle throws, which ends the running hook and nothing more.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Handle(U* target) : _target(target) {
        if (const Object* object = target) {
            _slot = object->_slot;
            _generation = object->_generation;
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _target && Object::_generations[_slot] == _generation ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) throw NullHandleError();
        return *target;
    }

    // Stays the same after the target is gone and is never given to another object, so it can key a map. 0 for a
    // handle that never had a target.
    uint64_t Id() const { return static_cast<uint64_t>(_generation) << 32 | _slot; }

private:
    T* _target = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine
