#include "engine/render/effects/trail_renderer.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "framework/logger.h"
#include "framework/resource/resource_manager.h"
#include "framework/util.h"

namespace framework {

using namespace engine;
using namespace resource;

namespace {

struct GreyLook : Service {
    std::shared_ptr<Material> greyMaterial;
};

// `show` is only called while the graphic lives, and the bundle stays loaded for as long.
void LoadTextureFor(Graphic* graphic, std::string_view path, std::function<void(std::shared_ptr<Texture>)> show) {
    if (!graphic || path.empty()) return;
    const auto onLoaded = [graphic, show = std::move(show)](ResourceInfo& info) {
        info.AddUserAndRelease(graphic);
        show(info.MainAsset<Texture>());
    };
    ResourceManager::Instance()->LoadAsync(path, BindLoad(graphic, onLoaded));
}

}  // namespace

void Util::SetTrailEnable(TrailRenderer* trail, bool enable) {
    if (!trail || trail->IsEnabled() == enable) return;
    if (enable) trail->Clear();
    trail->SetEnabled(enable);
}

Button* Util::AddButtonClickEventListener(NodeRef parent, std::string_view childName, Action callback, bool clear) {
    return AddButtonClickEventListener(FindChild<Button>(parent, childName), std::move(callback), clear);
}

Button* Util::AddButtonClickEventListener(Button* btn, Action callback, bool clear) {
    if (!btn) return nullptr;
    if (clear) btn->onClick.Clear();
    btn->onClick.Add(std::move(callback));
    return btn;
}

Slider* Util::AddSliderValueChange(NodeRef parent, std::string_view childName, std::function<void(float)> callback,
                                   bool clear) {
    auto* slider = FindChild<Slider>(parent, childName);
    if (!slider) return nullptr;
    if (clear) slider->onValueChanged.Clear();
    slider->onValueChanged.Add(std::move(callback));
    return slider;
}

void Util::SetText(Text* ctrl, std::string_view text) {
    if (ctrl && ctrl->GetText() != text) ctrl->SetText(text);
}

void Util::SetText(Text* ctrl, int value) {
    SetText(ctrl, std::to_string(value));
}

void Util::SetText(NodeRef parent, std::string_view ctrlName, std::string_view text) {
    SetText(FindChild<Text>(parent, ctrlName), text);
}

void Util::SetTextWithColor(Text* ctrl, std::string_view text, const Color& color) {
    SetText(ctrl, text);
    if (ctrl) ctrl->SetColor(color);
}

void Util::SetTextWithColor(Text* ctrl, int value, const Color& color) {
    SetTextWithColor(ctrl, std::to_string(value), color);
}

void Util::SetSprite(std::string_view atlas, Image* img, std::string_view spriteName, Action callback) {
    if (!img || atlas.empty() || spriteName.empty()) return;
    const auto onLoaded = [img, name = std::string(spriteName), callback = std::move(callback)](ResourceInfo& info) {
        info.AddUserAndRelease(img);
        img->SetSprite(std::dynamic_pointer_cast<Sprite>(info.FindAsset(name)));
        if (!img->GetSprite()) CLogger::Log(ELoggerLevel::Error, "there is no sprite {0}", name);
        if (callback) callback();
    };
    ResourceManager::Instance()->LoadSync(atlas, BindLoad(img, onLoaded));
}

void Util::SetSpriteNativeSize(std::string_view atlas, Image* img, std::string_view spriteName) {
    SetSprite(atlas, img, spriteName, Bind(img, &Image::SetNativeSize));
}

void Util::SetTexture(RawImage* img, std::string_view path) {
    if (img) img->SetAlpha(0);
    LoadTextureFor(img, path, [img](std::shared_ptr<Texture> texture) {
        img->SetTexture(std::move(texture));
        img->SetAlpha(1);
    });
}

void Util::SetTexture(Image* img, std::string_view path) {
    LoadTextureFor(img, path, [img](std::shared_ptr<Texture> texture) {
        if (texture) img->SetSprite(std::make_shared<Sprite>(std::move(texture)));
    });
}

void Util::SetTextureNativeSize(RawImage* img, std::string_view path) {
    LoadTextureFor(img, path, [img](std::shared_ptr<Texture> texture) {
        img->SetTexture(std::move(texture));
        img->SetNativeSize();
    });
}

void Util::InitGreyMaterial(std::shared_ptr<Shader> greyShader) {
    if (greyShader) Use<GreyLook>().greyMaterial = std::make_shared<Material>(std::move(greyShader));
}

void Util::SetGrey(NodeRef component, bool grey) {
    if (!component) return;
    const std::shared_ptr<Material> material = grey ? Use<GreyLook>().greyMaterial : nullptr;
    for (Graphic* graphic : component->GetAllInChildren<Graphic>(true)) graphic->SetMaterial(material);
}

}  // namespace framework
