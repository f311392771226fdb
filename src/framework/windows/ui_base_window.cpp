/*
 * Fixes the order in which the engine's callbacks reach a window's own steps, and ties its asset
 * loads to its life. A load runs as a routine of the window, so stopping the routines also drops
 * the callback. The callback receives a counted reference that it has to give back or pass on.
 */
#include "framework/windows/ui_base_window.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"
#include "framework/resource/pending_load.h"
#include "framework/resource/resource_manager.h"

namespace framework {

using namespace engine;
using namespace resource;

// The clips come last, so a window plays them from OnShow on.
void UIBaseWindow::Awake() {
    AwakeImpl();
    InitStaticLanguage();
    _animation = GetNode().Get<ClipPlayer>();
}

void UIBaseWindow::Start() {
    StartImpl();
    RefreshImpl();
}

void UIBaseWindow::PlayAnimation(std::string_view name) {
    if (_animation) _animation->Play(name);
}

Button* UIBaseWindow::OnClick(std::string_view path, Action handler) {
    return Util::AddButtonClickEventListener(this, path, Bind(this, std::move(handler)), true);
}

void UIBaseWindow::LoadResource(std::string_view path, OnLoaded callback) {
    // The path is copied, since the caller's text may be gone when the routine resumes.
    StartRoutine(CoLoadResource(std::string(path), std::move(callback)));
}

Routine UIBaseWindow::CoLoadResource(std::string path, OnLoaded callback) {
    PendingLoad load;
    ResourceManager::Instance()->LoadSync(path, load.OnComplete(), load.OnError());
    while (!load.IsDone()) co_await NextFrame{};
    if (!callback) co_return;
    if (ResourceInfo* info = load.Take()) callback(*info);
}

void UIBaseWindow::SetTexture(RawImage* rawImage, std::string_view texturePath) {
    if (!rawImage || texturePath.empty()) return;
    rawImage->SetAlpha(0);
    // The image is captured as a Handle because it may be destroyed during the load; the reference
    // is then released at once.
    LoadResource(texturePath, [image = Handle(rawImage)](ResourceInfo& info) {
        if (!image) return info.Release();
        info.AddUserAndRelease(image);
        image->SetTexture(info.MainAsset<Texture>());
        image->SetAlpha(1);
    });
}

void UIBaseWindow::Describe(Fields& fields) {
    fields("sortOrder", sortOrder);
}

}  // namespace framework
