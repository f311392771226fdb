/*
 * Shows a buff as an icon with a draining ring, a fade-in and a short glow. Build finds the parts
 * and gives the icon its material; Appear then starts a buff, Renew restarts its length, and
 * Update must be called regularly to drain the ring and end the glow. Parts absent from the layout
 * are skipped.
 */
#include "arena/windows/overlay/buff_view_item.h"

#include "config/constants/define_atlas_name.h"
#include "config/constants/define_effect_name.h"
#include "config/constants/define_shader_name.h"
#include "engine/render/material.h"
#include "engine/scene/time.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/resource/resource_manager.h"
#include "framework/windows/ui_base_window.h"

namespace game {

using namespace engine;
using namespace framework;

namespace {

constexpr std::string_view SHINE_SWITCH = "_Toggle";
constexpr float GLOW_SCALE = 0.32f;
constexpr float GLOW_SECONDS = 1;
constexpr float FADE_IN_SECONDS = 0.1f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_SECONDS = 0.1f;

}  // namespace

void BuffViewItem::Build(Node& clone, UIBaseWindow& window) {
    _root = &clone;
    _canvasGroup = clone.Get<CanvasGroup>();
    _panel = Util::FindChild(clone, "panel");
    _imgIcon = Util::FindChild<Image>(_panel, "img_icon");
    _imgProgress = Util::FindChild<Image>(_panel, "img_progress");
    _glowEffect = Util::FindChild(_panel, "img_glow");

    auto& rect = clone.GetOrAdd<RectTransform>();
    rect.SetAnchors({}, {});
    rect.SetPivot({});
    clone.ResetLocalPose();

    // Created per item, since SetEffectEnable writes the shine switch into it and a shared one
    // would light up other icons too.
    _material = std::make_shared<Material>(resource::ResourceManager::GetShader(DefineShaderName::UI_FLASH));
    if (_imgIcon) _imgIcon->SetMaterial(_material);
    LoadGlow(window);
}

void BuffViewItem::LoadGlow(UIBaseWindow& window) const {
    // The callback holds a handle to the glow's parent and not `this`. If that node is gone when
    // the effect arrives, the resource is released instead of being instantiated.
    window.LoadResource(DefineEffectName::UI_GLOW, [holder = _glowEffect](resource::ResourceInfo& info) {
        if (!holder) return info.Release();
        Node* glow = info.Instantiate(nullptr, holder);
        if (!glow) return;
        glow->SetLocalPose({}, IDENTITY, Vec3(GLOW_SCALE));
        glow->SetLayerRecursively(holder->Layer());
    });
}

void BuffViewItem::Appear(std::string_view icon, float existTime) {
    _continueTime = existTime;
    // The item may still be glowing from the buff it showed before.
    SetEffectEnable(false);
    if (_panel) _panel->SetLocalScale(1);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        TweenAlpha(*_canvasGroup, 1, FADE_IN_SECONDS);
    }
    Util::SetActive(_root, true);
    Util::SetSprite(DefineAtlasName::ICON_BUFF_PATH, _imgIcon, icon,
                    [image = _imgIcon, material = _material] { material->SetMainTexture(image->MainTexture()); });
    Util::SetActive(_imgProgress, _continueTime > 0);
}

void BuffViewItem::Renew(float existTime) {
    _continueTime = existTime;
    SetEffectEnable(true);
    if (!_panel) return;
    // A pulse still running would leave the panel part-way enlarged, so the new one starts from
    // scale 1.
    KillTweens(*_panel);
    _panel->SetLocalScale(1);
    TweenScale(*_panel, PULSE_SCALE, PULSE_SECONDS).Yoyo(2);
}

void BuffViewItem::Update(float remainTime) {
    if (_endEffectTime >= 0 && Time::PreciseNow() > _endEffectTime) SetEffectEnable(false);
    // With 3 of 12 seconds left the ring is a quarter full. Both tests keep a buff without a
    // length away from the division.
    if (_imgProgress && remainTime > 0 && _continueTime > 0) _imgProgress->SetFillAmount(remainTime / _continueTime);
}

void BuffViewItem::SetEffectEnable(bool enable) {
    if (_material) _material->SetFloat(SHINE_SWITCH, enable ? 1 : 0);
    Util::SetActive(_glowEffect, enable);
    // Enabling again during a glow moves its end to a full second from now; -1 keeps Update from
    // switching it off repeatedly.
    _endEffectTime = enable ? Time::PreciseNow() + GLOW_SECONDS : -1;
}

}  // namespace game
