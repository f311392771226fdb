#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/util.h"
#include "framework/windows/ui_param.h"

namespace engine {
class ClipPlayer;
}

namespace framework {

namespace resource {
class ResourceInfo;
}

// The component on the root node of every window. UIManager makes it on Show and destroys it on Hide; in between a
// window goes through
//
//     AwakeImpl, InitStaticLanguage, OnEnableImpl, OnShow      as soon as its asset is there
//     StartImpl, RefreshImpl                                   before its first update, with the Show's parameters
//     UpdateImpl every tick, and RefreshImpl for each Refresh
//     OnHide, then OnDisableImpl and OnDestroyImpl at the end of that tick
class UIBaseWindow : public engine::Component {
public:
    // It owns one counted reference (see ResourceInfo).
    using OnLoaded = std::function<void(resource::ResourceInfo&)>;

    // Plays a clip of the window's ClipPlayer, if it has one.
    void PlayAnimation(std::string_view name);
    void SetParam(OptionalParam param) { _uiParam = std::move(param); }

    // Loads an asset for this window. `callback` may capture the window's `this`: it is dropped when the window is
    // closed or deactivated first, and when the load fails. It runs inside this call if the bundle is loaded already.
    void LoadResource(std::string_view path, OnLoaded callback);
    // The image is transparent until the texture has arrived.
    void SetTexture(engine::RawImage* rawImage, std::string_view texturePath);

    // A window with fields of its own calls this too.
    void Describe(engine::Fields& fields) override;

    // The window's place among the children of the canvas; content/windows/_order.yaml has them all.
    int sortOrder = 0;

protected:
    // Finds the controls.
    virtual void AwakeImpl() = 0;
    // Sets the texts that never change.
    virtual void InitStaticLanguage() {}
    // Redraws from the game's data and the parameters.
    virtual void RefreshImpl() {}
    virtual void StartImpl() {}
    virtual void OnDestroyImpl() {}
    virtual void OnEnableImpl() {}
    virtual void OnDisableImpl() {}
    virtual void UpdateImpl() {}
    // The application has come back to the front.
    virtual void OnGetFocus() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    // False, with `result` cleared, without parameters or without that key. See UIParam::Get.
    template <class T>
    bool TryGetParam(std::string_view paramName, T& result) const {
        result = T();
        return _uiParam && _uiParam->Get(paramName, result);
    }

    // The parameter, or `fallback` where TryGetParam gives false: ParamOr<std::string>("tag") == "gold".
    template <class T>
    T ParamOr(std::string_view paramName, T fallback = {}) const {
        T value;
        return TryGetParam(paramName, value) ? value : fallback;
    }

    // Util::FindChild under this window.
    engine::Node* Child(std::string_view path) const { return Util::FindChild(this, path); }

    template <class T>
    T* Child(std::string_view path) const {
        return Util::FindChild<T>(this, path);
    }

    // Makes `handler` the one listener of the button at `path`: a member function, or a lambda that may capture `this`.
    template <class Window>
    engine::Button* OnClick(std::string_view path, void (Window::*handler)()) {
        return Util::AddButtonClickEventListener(this, path, engine::Bind(static_cast<Window*>(this), handler), true);
    }

    engine::Button* OnClick(std::string_view path, engine::Action handler);

    // Of the operation in progress. Those of the Show stay until the first Refresh, which leaves none behind.
    OptionalParam _uiParam;

private:
    friend class UIManager;

    void Awake() final;
    void Start() final;
    void OnEnable() final { OnEnableImpl(); }
    void OnDisable() final { OnDisableImpl(); }
    void Update() final { UpdateImpl(); }
    void OnDestroy() final { OnDestroyImpl(); }

    engine::Routine CoLoadResource(std::string path, OnLoaded callback);

    engine::Handle<engine::ClipPlayer> _animation;
    bool _isHiding = false;
};

}  // namespace framework
