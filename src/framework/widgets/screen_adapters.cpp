/*
 * Fits the interface to screens whose shape differs from the design. The canvas adapters compare
 * aspect ratios and set the CanvasScaler to match either width or height, so that the side with
 * less room decides the scale. The bar adapter shifts its own RectTransform once, in Start. The
 * root helper also publishes itself through a shared service, which Instance reads.
 */
#include "framework/widgets/screen_adapters.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/util.h"
#include "framework/windows/ui_manager.h"

namespace framework {

using namespace engine;

namespace {

constexpr float MATCH_WIDTH = 0;
constexpr float MATCH_HEIGHT = 1;
constexpr float DESIGN_WIDTH_OVER_HEIGHT = 0.5625f;

struct LastRoot : Service {
    Handle<UIRootHelper> instance;
};

}  // namespace

void IphonexAdpater::Start() {
    const float excess = Screen::Size().y / Screen::Size().x - UIManager::DESIGN_RATIO;
    auto* rect = GetNode().Get<RectTransform>();
    if (excess <= 0 || !rect) return;
    // The shift is linear and has no upper limit: with the defaults, a screen halfway between the
    // design ratio and 2.1 moves the bar 50 units, and one beyond 2.1 moves it more than 100.
    const float distance = excess / (maxRatio - UIManager::DESIGN_RATIO) * topDistance;
    rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2(0, distance));
}

void IphonexAdpater::Describe(Fields& fields) {
    fields("topDistance", topDistance);
    fields("maxRatio", maxRatio);
    // Start divides by this difference, so it must stay above zero.
    fields.Require(maxRatio > UIManager::DESIGN_RATIO, "maxRatio must be taller than the design");
}

void ipadAdputer::Awake() {
    const bool isWide = Screen::Size().x / Screen::Size().y > DESIGN_WIDTH_OVER_HEIGHT;
    if (auto* scaler = GetNode().Get<CanvasScaler>())
        scaler->SetMatchWidthOrHeight(isWide ? MATCH_HEIGHT : MATCH_WIDTH);
}

Handle<UIRootHelper> UIRootHelper::Instance() {
    return Use<LastRoot>().instance;
}

void UIRootHelper::Awake() {
    // A later root replaces an earlier one here.
    Use<LastRoot>().instance = this;
    _uicamera = Util::FindChild<Camera>(this, "UICamera");
}

void UIRootHelper::Start() {
    auto* scaler = GetNode().GetInChildren<CanvasScaler>();
    if (!scaler) return;
    const Vec2 screen = Screen::Size();
    const Vec2 design = scaler->ReferenceResolution();
    // Both branches ask whether the screen is wider than the design. A 1080 x 1920 design on a
    // 1200 x 1920 screen gives 1.6 <= 1.78, so height is matched.
    const bool fitsHeight =
        design.x < design.y ? screen.y / screen.x <= design.y / design.x : screen.x / screen.y > design.x / design.y;
    scaler->SetMatchWidthOrHeight(fitsHeight ? MATCH_HEIGHT : MATCH_WIDTH);
}

}  // namespace framework
