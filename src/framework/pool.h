#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace framework {

// Keeps spare objects for reuse, oldest first and without a limit. Return each item once.
template <class T>
class Pool {
public:
    using Callback = std::function<void(T&)>;

    explicit Pool(Callback requireCallback = {}, Callback returnCallback = {}) {
        InitCallback(std::move(requireCallback), std::move(returnCallback));
    }

    void InitCallback(Callback requireCallback, Callback returnCallback) {
        _requireCallback = std::move(requireCallback);
        _returnCallback = std::move(returnCallback);
    }

    // A spare item, or a new one when there is none.
    std::shared_ptr<T> Require() {
        if (_queue.empty()) _queue.push_back(std::make_shared<T>());
        std::shared_ptr<T> item = std::move(_queue.front());
        _queue.pop_front();
        if (_requireCallback) _requireCallback(*item);
        return item;
    }

    void Return(std::shared_ptr<T> item) {
        if (!item) return;
        if (_returnCallback) _returnCallback(*item);
        _queue.push_back(std::move(item));
    }

    // Forgets the spare items without a callback.
    void Clear() { _queue.clear(); }

private:
    std::deque<std::shared_ptr<T>> _queue;
    Callback _requireCallback;
    Callback _returnCallback;
};

}  // namespace framework
