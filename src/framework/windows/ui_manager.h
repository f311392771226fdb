#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "framework/manager.h"
#include "framework/windows/ui_param.h"
#include "framework/windows/window_registry.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

namespace framework {

namespace resource {
class ResourceInfo;
}

enum class EUIOption : uint8_t { Undefine, Show, Refresh, Hide, Max };

// The one way in which windows are shown, refreshed and hidden. A window is named by the path of its asset, is made
// under the canvas of the window root when it is shown, and is destroyed when it is hidden.
class UIManager : public engine::Component, public IManager {
public:
    static constexpr std::string_view UI_ROOT_PATH = "data/ui/ui_root.prefab";
    static constexpr std::string_view LOGO_PANEL_ASSET = "ui/ui_panel_logo";
    // Height over width of the screen that the windows are laid out for.
    static constexpr float DESIGN_RATIO = 1.7777778f;

    // Shows the logo panel and loads the window root. IsInitialized turns true once that stands.
    void Init();

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override {}
    void UnInitialize() override;
    void OnAppFocus(bool focus, float time) override;

    // Says whether the operation was carried out.
    //
    // Show makes the window: inside this call if its bundle is loaded, and a few ticks later otherwise. For a window
    // that exists or is loading it is a Refresh, and gives false. Refresh only reaches an open, active window; the
    // parameters are lost otherwise. Hide also calls off a Show that is still loading. A window that cannot be made
    // (its bundle fails or holds no window) is taken off again and logged, so that the next Show tries again.
    bool SendEvent(EUIOption option, std::string_view uiName, OptionalParam param = {});
    // Hides every window but these.
    void CloseAll(const std::vector<std::string_view>& excepts = {});
    // Loads the bundles of these windows and keeps them while the manager lives, so that a Show finds its bundle
    // loaded and makes the window inside the call.
    void KeepLoaded(std::span<const std::string_view> uiNames);

    // Null also while the window is loading.
    UIBaseWindow* GetUIBaseWindow(std::string_view uiName) const { return _allUIPages.Find(uiName); }

    template <class Window>
    Window* GetUIBaseWindow(std::string_view uiName) const {
        return dynamic_cast<Window*>(GetUIBaseWindow(uiName));
    }

    // True also while the window is loading.
    bool IsViewShowing(std::string_view name) const { return _allUIPages.Contains(name); }
    // Those that exist or are loading, in the order they were asked for.
    std::vector<std::string> ShownNames() const { return _allUIPages.Names(); }

    // Depth is not looked at, so a point behind the main camera may count.
    bool IsObjectInViewport(const engine::Vec3& worldPos) const;
    // Where the main camera shows a point of the world, as a local position under `parent`.
    engine::Vec3 ConvertWorldPos2UIPos(const engine::Vec3& worldPos, const engine::RectTransform& parent) const;

    engine::Camera* MainCamera() const;
    engine::Canvas* UiCanvas() const { return _canvas; }
    // Zero until the root stands.
    engine::Vec2 CanvasSize() const;
    // Nothing measures it.
    float CanvaseScale() const { return 0; }
    // How much taller than the design the screen is.
    float DisplayRaito() const { return _displayRaito; }
    bool IsBigThanDesignResolution() const;

private:
    int UpdateOrder() const override { return MANAGER_ORDER; }

    engine::Routine CoInitialize();
    void OnRootLoaded(resource::ResourceInfo& info);
    void RegisterPrePlacedWindows();

    bool Show(std::string_view uiName, OptionalParam param);
    bool Refresh(std::string_view uiName, OptionalParam param);
    bool Hide(std::string_view uiName, OptionalParam param);
    void OnWindowLoaded(const std::string& uiName, OptionalParam param, resource::ResourceInfo& info);
    // Takes the name off, so that a later Show tries again.
    void OnWindowFailed(const std::string& uiName, std::string_view reason);
    // Registered, but without its window as yet.
    bool IsLoading(std::string_view uiName) const;
    UIBaseWindow* FindActive(std::string_view uiName) const;
    void ReleaseKept();

    engine::Handle<engine::Node> _uiRoot;
    engine::Handle<engine::Node> _uiCanvas;
    engine::Handle<engine::Canvas> _canvas;
    WindowRegistry _allUIPages;
    // A counted reference on each.
    std::vector<engine::Handle<resource::ResourceInfo>> _keptBundles;
    engine::Handle<engine::Camera> _uiCamera;
    engine::Handle<engine::RectTransform> _canvasTran;
    mutable engine::Handle<engine::Camera> _mainCamera;
    float _displayRaito = 0;
    bool _isInitialized = false;
};

}  // namespace framework
