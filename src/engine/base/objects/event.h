#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/log.h"

namespace engine {

using ListenerId = int;

// A list of callbacks, called in the order they were added. A callback may change the list or destroy its holder;
// the raise that is under way still reaches the listeners that it started with.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    // An empty callback is ignored.
    ListenerId Add(Callback callback) {
        if (callback) _listeners.emplace_back(_nextId, std::move(callback));
        return _nextId++;
    }

    void Remove(ListenerId id) {
        std::erase_if(_listeners, [id](const auto& listener) { return listener.first == id; });
    }

    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(_listeners)) Guarded("callback", [&] { listener.second(args...); });
    }

private:
    std::vector<std::pair<ListenerId, Callback>> _listeners;
    ListenerId _nextId = 1;
};

}  // namespace engine
