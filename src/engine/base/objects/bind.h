#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/objects/object.h"

namespace engine {

// A callback without arguments.
using Action = std::function<void()>;

namespace detail {

template <class Owner, class Function, class... Args>
void CallFor(Owner& owner, Function& function, Args&&... args) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
        (owner.*function)(std::forward<Args>(args)...);
    } else {
        function(std::forward<Args>(args)...);
    }
}

}  // namespace detail

// Makes a callback that is safe to store: it does nothing once `owner` is gone. `function` is a member function of
// the owner or any callable, which may therefore capture the owner's `this`.
//
//     button->onClick.Add(Bind(this, &Shop::OnBuy));
//     Load(path, Bind(this, [this, slot](Model& model) { Show(slot, model); }));
template <class T, class Function>
auto Bind(Handle<T> owner, Function function) {
    return [owner, function = std::move(function)](auto&&... args) mutable {
        if (T* live = owner.Get()) detail::CallFor(*live, function, std::forward<decltype(args)>(args)...);
    };
}

template <std::derived_from<Object> T, class Function>
auto Bind(T* owner, Function function) {
    return Bind(Handle<T>(owner), std::move(function));
}

// A shared owner is kept alive for the length of the call, and no longer.
template <class T, class Function>
auto Bind(std::weak_ptr<T> owner, Function function) {
    return [owner = std::move(owner), function = std::move(function)](auto&&... args) mutable {
        if (const auto live = owner.lock()) detail::CallFor(*live, function, std::forward<decltype(args)>(args)...);
    };
}

template <class T, class Function>
auto Bind(const std::shared_ptr<T>& owner, Function function) {
    return Bind(std::weak_ptr<T>(owner), std::move(function));
}

}  // namespace engine
