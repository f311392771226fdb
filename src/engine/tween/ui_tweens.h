#pragma once

#include "engine/tween/tween.h"

// Tweens of the interface. Each is owned by the component that it changes.
namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween TweenAlpha(Graphic& graphic, float to, float seconds);
Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenColor(Graphic& graphic, const Color& to, float seconds);
Tween TweenAnchoredPosition(RectTransform& rect, const Vec2& to, float seconds);
Tween TweenAnchoredX(RectTransform& rect, float to, float seconds);
// Goes to an anchored position in hops that rise `height` above the straight line. Its ease is linear unless set.
Tween TweenJump(RectTransform& rect, const Vec2& to, float height, int hops, float seconds);

}  // namespace engine
