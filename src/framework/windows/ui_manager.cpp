/*
 * Carries out the show, refresh and hide requests for windows and keeps the registry of their
 * names. Show puts a placeholder under the name and asks for the bundle; OnWindowLoaded then
 * replaces it with the window, or OnWindowFailed takes the name off. Hide removes the name at
 * either stage, and a load that arrives afterwards finds no placeholder and gives its reference
 * back. CoInitialize finds the canvas that windows are made under, so it has to finish before the
 * first Show.
 */
#include "framework/windows/ui_manager.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/assets.h"
#include "engine/assets/prefab.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/logger.h"
#include "framework/resource/resource_manager.h"
#include "framework/windows/ui_base_window.h"

namespace framework {

using namespace engine;
using namespace resource;

namespace {

float ScreenRatio() {
    return Screen::Size().y / Screen::Size().x;
}

}  // namespace

void UIManager::Init() {
    GetNode().SurviveSceneLoads();
    // Without this a second Init would leave two CoInitialize routines running.
    StopAllRoutines();
    // A screen of 1080 by 2400 gives 2.222 / 1.778 = 1.25; a value above 1 is taller than the
    // design.
    _displayRaito = ScreenRatio() / DESIGN_RATIO;
    StartRoutine(CoInitialize());
}

Routine UIManager::CoInitialize() {
    if (const auto logoPanel = LoadBuiltIn<Prefab>(LOGO_PANEL_ASSET)) logoPanel->Instantiate().SurviveSceneLoads();
    ResourceManager::Instance()->LoadAsync(UI_ROOT_PATH, BindLoad(this, &UIManager::OnRootLoaded));
    while (!_uiRoot) co_await NextFrame{};

    _uiCamera = _uiRoot->GetInChildren<Camera>();
    _canvas = _uiRoot->GetInChildren<Canvas>();
    if (_canvas) {
        _uiCanvas = &_canvas->GetNode();
        _canvas->FitScreen();
        RegisterPrePlacedWindows();
        if (_uiCanvas->Get<CanvasScaler>()) _canvasTran = &_canvas->GetRect();
    }
    _isInitialized = true;
}

void UIManager::OnRootLoaded(ResourceInfo& info) {
    _uiRoot = info.Instantiate();
    if (_uiRoot) _uiRoot->SurviveSceneLoads();
}

void UIManager::RegisterPrePlacedWindows() {
    _allUIPages = {};
    for (Node* child : _uiCanvas->Children()) {
        auto* window = child->Get<UIBaseWindow>();
        if (!window) continue;
        child->SetActive(false);
        window->SetEnabled(false);
        // The first child with a name keeps it; a later one stays switched off and unregistered.
        if (_allUIPages.Contains(child->Name())) {
            CLogger::Log(ELoggerLevel::Error, "UIManager CoInitialize the page name is exist {0}", child->Name());
        } else {
            _allUIPages.Set(child->Name(), window);
        }
    }
}

void UIManager::UnInitialize() {
    ReleaseKept();
    // Emptying the registry also calls off the Shows in progress: their loads find no placeholder
    // and release what they bring.
    _allUIPages = {};
    if (_uiRoot) _uiRoot->Destroy();
    _uiRoot = nullptr;
}

void UIManager::OnAppFocus(bool focus, float) {
    if (!focus) return;
    // A snapshot, since a window may hide itself or another when it hears of this.
    std::vector<Handle<UIBaseWindow>> windows;
    for (const std::string& name : _allUIPages.Names()) windows.push_back(_allUIPages.Find(name));
    for (UIBaseWindow* window : windows) {
        // The handle is null for a name that is still loading.
        if (window) Guarded(window->GetNode().Name(), [&] { window->OnGetFocus(); });
    }
}

bool UIManager::SendEvent(EUIOption option, std::string_view uiName, OptionalParam param) {
    if (option == EUIOption::Show) return Show(uiName, std::move(param));
    if (option == EUIOption::Refresh) return Refresh(uiName, std::move(param));
    if (option == EUIOption::Hide) return Hide(uiName, std::move(param));
    return false;
}

void UIManager::CloseAll(const std::vector<std::string_view>& excepts) {
    // Names returns a copy, so Hide can take entries off during the loop. The last one listed is
    // hidden first.
    const std::vector<std::string> names = _allUIPages.Names();
    for (const std::string& name : names | std::views::reverse) {
        if (std::ranges::find(excepts, name) == excepts.end()) Hide(name, {});
    }
}

void UIManager::KeepLoaded(std::span<const std::string_view> uiNames) {
    for (const std::string_view name : uiNames) {
        ResourceManager::Instance()->LoadAsync(
            name, BindLoad(this, [this](ResourceInfo& info) { _keptBundles.emplace_back(&info); }));
    }
}

void UIManager::ReleaseKept() {
    // The list is emptied before the loop, so a second call cannot release a reference twice.
    for (ResourceInfo* info : std::exchange(_keptBundles, {})) {
        if (info) info->Release();
    }
}

bool UIManager::Show(std::string_view uiName, OptionalParam param) {
    // A registered name may still be loading. Refresh then finds no active window and drops
    // `param`, so the parameters of the first Show stand.
    if (_allUIPages.Contains(uiName)) {
        Refresh(uiName, std::move(param));
        return false;
    }
    // The placeholder has to be there before LoadSync, which may call back inside the call;
    // OnWindowLoaded would otherwise take the Show for a cancelled one and release the bundle.
    _allUIPages.Set(uiName, nullptr);
    // Name and parameters are held by value, because the callback may run ticks after the caller's
    // text is gone.
    auto onLoaded = [this, name = std::string(uiName), param = std::move(param)](ResourceInfo& info) {
        OnWindowLoaded(name, param, info);
    };
    auto onFailed = [this, name = std::string(uiName)](const std::string&, int errorCode) {
        OnWindowFailed(name, FormatText("its bundle could not be loaded (error {0})", errorCode));
    };
    ResourceManager::Instance()->LoadSync(uiName, BindLoad(this, std::move(onLoaded)), Bind(this, std::move(onFailed)));
    return true;
}

void UIManager::OnWindowLoaded(const std::string& uiName, OptionalParam param, ResourceInfo& info) {
    // Keeps one window to a name. Show, Hide and Show again in quick succession start two loads;
    // the first to arrive fills the placeholder, and the other ends here.
    if (!IsLoading(uiName)) return info.Release();
    if (!info.MainAsset()) {
        info.Release();
        return OnWindowFailed(uiName, "its bundle is missing or damaged");
    }
    // Only while there is no instance does this method release the reference. Once Instantiate
    // succeeds, no path below does, not even the one that destroys the instance.
    Node* instance = info.Instantiate(nullptr, _uiCanvas);
    if (!instance) {
        info.Release();
        return OnWindowFailed(uiName, "its asset is not a prefab");
    }
    instance->ResetLocalPose();
    if (auto* rect = instance->Get<RectTransform>()) rect->Stretch();

    auto* window = instance->Get<UIBaseWindow>();
    if (!window) {
        instance->Destroy();
        return OnWindowFailed(uiName, "its prefab holds no window");
    }
    instance->SetSiblingIndex(window->sortOrder);
    // The window is registered and has its parameters before it is switched on and OnShow runs, so
    // those steps can read them and find the window by name.
    _allUIPages.Set(uiName, window);
    window->SetParam(std::move(param));
    instance->SetActive(true);
    window->SetEnabled(true);
    Guarded(uiName, [&] { window->OnShow(); });
}

// Only the Show that is still waiting is called off, and only it is logged: one that was hidden meanwhile is not.
void UIManager::OnWindowFailed(const std::string& uiName, std::string_view reason) {
    if (!IsLoading(uiName)) return;
    _allUIPages.Remove(uiName);
    CLogger::LogErrorFormat("UIManager cannot show {0}: {1}", uiName, reason);
}

bool UIManager::IsLoading(std::string_view uiName) const {
    return _allUIPages.Contains(uiName) && !_allUIPages.Find(uiName);
}

bool UIManager::Refresh(std::string_view uiName, OptionalParam param) {
    UIBaseWindow* window = FindActive(uiName);
    if (!window) return false;
    window->SetParam(std::move(param));
    Guarded(uiName, [&] { window->RefreshImpl(); });
    // Still valid if RefreshImpl hid the window, as a hidden one lives to the end of the tick. A
    // window that needs a parameter later has to copy it in RefreshImpl.
    window->SetParam({});
    return true;
}

bool UIManager::Hide(std::string_view uiName, OptionalParam param) {
    UIBaseWindow* window = FindActive(uiName);
    if (!window) {
        // For a window that is loading, removing the placeholder is what calls off the Show. An
        // unknown name changes nothing.
        _allUIPages.Remove(uiName);
        return false;
    }
    // Its OnHide may close every window, itself among them.
    if (std::exchange(window->_isHiding, true)) return false;
    window->SetParam(std::move(param));
    Guarded(uiName, [&] { window->OnHide(); });
    // It lives to the end of the tick, in which a routine could still open something over whatever comes next.
    window->StopAllRoutines();
    window->GetNode().Destroy();
    // The name goes at once, though the node lasts out the tick, so a Show in the same tick makes
    // a new window and does not refresh the old one.
    _allUIPages.Remove(uiName);
    return true;
}

UIBaseWindow* UIManager::FindActive(std::string_view uiName) const {
    UIBaseWindow* window = _allUIPages.Find(uiName);
    return window && window->IsActiveAndEnabled() ? window : nullptr;
}

bool UIManager::IsObjectInViewport(const Vec3& worldPos) const {
    const Camera* camera = MainCamera();
    if (!camera) return false;
    const Vec3 point = camera->WorldToViewportPoint(worldPos);
    // The visible area runs from 0 to 1 on both axes, edges included: (1, 0.5) counts and (1.01,
    // 0.5) does not.
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

Vec3 UIManager::ConvertWorldPos2UIPos(const Vec3& worldPos, const RectTransform& parent) const {
    // The main camera turns the point into a screen position, which the UI camera then places
    // under `parent`.
    return {ScreenToLocal(parent, WorldToScreen(MainCamera(), worldPos), _uiCamera), 0};
}

Camera* UIManager::MainCamera() const {
    // Looks the camera up again once the cached one has been destroyed.
    if (!_mainCamera) _mainCamera = Camera::Main();
    return _mainCamera;
}

Vec2 UIManager::CanvasSize() const {
    return _canvasTran ? _canvasTran->Size() : Vec2();
}

bool UIManager::IsBigThanDesignResolution() const {
    return ScreenRatio() > DESIGN_RATIO;
}

}  // namespace framework
