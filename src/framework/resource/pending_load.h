#pragma once

#include <utility>

#include "framework/resource/resource_callbacks.h"

namespace framework::resource {

// A request for a routine to wait on. If the routine ends without taking the result, the reference is given back.
//
//     PendingLoad load;
//     resources.LoadAsync(path, load.OnComplete(), load.OnError());
//     while (!load.IsDone()) co_await NextFrame{};
//     if (ResourceInfo* info = load.Take()) ...
class PendingLoad : public engine::Object {
public:
    ~PendingLoad() override {
        if (_info) _info->Release();
    }

    OnResourceLoadComplete OnComplete() {
        return BindLoad(this, [this](ResourceInfo& info) {
            _info = &info;
            _isDone = true;
        });
    }

    OnResourceLoadError OnError() {
        return engine::Bind(this, [this](const std::string&, int) { _isDone = true; });
    }

    bool IsDone() const { return _isDone; }
    // The resource with its counted reference; null after an error.
    ResourceInfo* Take() { return std::exchange(_info, nullptr); }

private:
    engine::Handle<ResourceInfo> _info;
    bool _isDone = false;
};

}  // namespace framework::resource
