/*
 * Builds tweens for the colour, alpha and anchored position of interface components, each owned by
 * the component it changes. Most hand a getter and a setter to TweenValue, which reads the start
 * when the tween's turn comes. The jump goes to TweenProgress directly, because its path depends
 * on the progress itself and not only on a start and an end.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/rect_transform.h"

// The lambdas here may hold the component by reference, because it owns their tween.
namespace engine {
namespace {

// Works for anything with Alpha and SetAlpha that can own a tween, which lets graphics and canvas
// groups share it.
template <class Faded>
Tween Fade(Faded& faded, float to, float seconds) {
    const auto get = [&faded] { return faded.Alpha(); };
    const auto set = [&faded](float alpha) { faded.SetAlpha(alpha); };
    return TweenValue(faded, get, set, to, seconds);
}

}  // namespace

Tween TweenAlpha(Graphic& graphic, float to, float seconds) {
    return Fade(graphic, to, seconds);
}

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return Fade(group, to, seconds);
}

Tween TweenColor(Graphic& graphic, const Color& to, float seconds) {
    const auto get = [&graphic] { return graphic.GetColor(); };
    const auto set = [&graphic](const Color& color) { graphic.SetColor(color); };
    return TweenValue(graphic, get, set, to, seconds);
}

Tween TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition(); };
    const auto set = [&rect](const Vec2& position) { rect.SetAnchoredPosition(position); };
    return TweenValue(rect, get, set, to, seconds);
}

Tween TweenAnchoredX(RectTransform& rect, float to, float seconds) {
    const auto get = [&rect] { return rect.AnchoredPosition().x; };
    // Takes the current y at each write, so something else may move the rectangle vertically
    // meanwhile.
    const auto set = [&rect](float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); };
    return TweenValue(rect, get, set, to, seconds);
}

Tween TweenJump(RectTransform& rect, const Vec2& to, float height, int hops, float seconds) {
    // Shared by both lambdas: begin writes the start and apply reads it. Captured by value, each
    // would have a copy of its own.
    const auto from = std::make_shared<Vec2>();
    const auto begin = [&rect, from] { *from = rect.AnchoredPosition(); };
    const auto apply = [&rect, from, to, height, hops](float t) {
        const float inHop = Repeat(t * static_cast<float>(hops), 1);
        // The parabola 4p(1 - p) is 0 at both ends of a hop and 1 in the middle. With two hops, t
        // = 0.25 gives p = 0.5 and the full height, and t = 0.5 gives p = 0, back on the line.
        rect.SetAnchoredPosition(LerpUnclamped(*from, to, t) + Vec2(0, height * 4 * inHop * (1 - inHop)));
    };
    // Replaces the default OutQuad, under which the first hops would be quicker than the last.
    return TweenProgress(rect, seconds, begin, apply).SetEase(Ease::Linear);
}

}  // namespace engine
