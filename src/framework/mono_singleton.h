#pragma once

#include <string>

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace framework {

namespace detail {

// Remembers the one T of this run, and that there was one after it is gone.
template <class T>
struct SingletonSlot : engine::Service {
    engine::Handle<T> instance;

    // Also true while the engine shuts down, when it is too late to make one.
    bool IsDisposed() const { return !instance && (instance.Id() != 0 || engine::Engine::Current().IsShuttingDown()); }
};

inline engine::Node& CreateLastingNode(std::string_view name) {
    engine::Node& node = engine::Node::Create(std::string(name));
    node.SurviveSceneLoads();
    return node;
}

}  // namespace detail

// The base of a component of which there is one. It is made on first use, on a node called T::NAME that survives scene
// loads, unless the scene has one already. Once it has been destroyed there is never another. Main thread only.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Handle<T> Instance() {
        auto& slot = engine::Use<detail::SingletonSlot<T>>();
        if (slot.IsDisposed()) {
            engine::LogError("The singleton is destroyed");
        } else if (!slot.instance) {
            T* found = engine::Use<engine::Scene>().FindComponent<T>();
            slot.instance = found ? found : &detail::CreateLastingNode(T::NAME).template Add<T>();
        }
        return slot.instance;
    }
};

}  // namespace framework

namespace sdk {

// The holder that the platform bridges use. Unlike framework::MonoSingleton it settles on a node called T::NAME when
// the scene has one, and says nothing when it is asked after its end.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static engine::Handle<T> Instance() {
        auto& slot = engine::Use<framework::detail::SingletonSlot<T>>();
        if (!slot.instance && !slot.IsDisposed()) slot.instance = &FindOrCreate();
        return slot.instance;
    }

private:
    static T& FindOrCreate() {
        const auto& scene = engine::Use<engine::Scene>();
        if (T* found = scene.FindComponent<T>()) return *found;
        engine::Node* named = scene.Find(T::NAME);
        return (named ? *named : framework::detail::CreateLastingNode(T::NAME)).template GetOrAdd<T>();
    }
};

}  // namespace sdk
