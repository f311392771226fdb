#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/objects/bind.h"
#include "framework/resource/resource_info.h"

namespace framework::resource {

// It owns one counted reference on `resource` (see ResourceInfo).
using OnResourceLoadComplete = std::function<void(const std::string& path, ResourceInfo& resource)>;
using OnResourceLoadError = std::function<void(const std::string& path, int errorCode)>;

// Bind for the completion of a load: when `owner` is gone by then, it gives the reference back, where a plain Bind
// would leave the bundle loaded for good. `function` takes the ResourceInfo.
//
//     resources.LoadAsync(path, BindLoad(this, [this](ResourceInfo& info) { Show(info.Instantiate()); }));
template <class Owner, class Function>
OnResourceLoadComplete BindLoad(const Owner& owner, Function function) {
    auto probe = engine::Bind(owner, [](bool& isAlive) { isAlive = true; });
    auto deliver = engine::Bind(owner, std::move(function));
    return [probe, deliver = std::move(deliver)](const std::string&, ResourceInfo& resource) mutable {
        bool isAlive = false;
        probe(isAlive);
        isAlive ? deliver(resource) : resource.Release();
    };
}

}  // namespace framework::resource
