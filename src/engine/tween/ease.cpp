/*
 * Maps the progress of a tween, 0 to 1, onto an eased value, and translates eases to and from
 * their names. Each curve is written once, in its easing-in form; Out and InOut derive the others
 * by mirroring it. Eased settles both ends itself, so the curves need not hit 0 and 1 exactly.
 */
#include "engine/tween/ease.h"

#include <algorithm>

#include "engine/base/value.h"

namespace engine {
namespace {

// In the order of the enumeration.
constexpr std::string_view NAMES[] = {"linear",      "in_sine",     "out_sine",    "in_out_sine", "in_quad",
                                      "out_quad",    "in_out_quad", "in_cubic",    "out_cubic",   "in_out_cubic",
                                      "in_expo",     "out_expo",    "in_out_expo", "in_back",     "out_back",
                                      "in_out_back", "out_elastic", "out_bounce",  "step"};

// The curves as they ease in; the other two forms follow by symmetry.
using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Doubles with every tenth of t: 1/32 at 0.5 and 1 at 1. At 0 it would still be 1/1024, which
// Eased never lets through.
float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    // Overshoots by a tenth.
    constexpr float PULL = 1.70158f;
    // Below zero until t is about 0.63, and lowest, near -0.1, at about 0.42.
    return t * t * ((PULL + 1) * t - PULL);
}

float Elastic(float t) {
    constexpr float PERIOD = 0.3f;
    // Expo sets the height of a swing that repeats every 0.3 of t and ends on a peak of 1.
    return Expo(t) * std::cos((1 - t) * 2 * PI / PERIOD);
}

// Three hops and half of a fourth, each twice as long and four times as high as the one before.
float Bounce(float t) {
    // The hops measure 0.25, 0.5 and 1, and the last half 1, which makes 2.75. At t = 0.5 the
    // position is 1.375; less two hops, 0.625 remains in the third, at height 0.625 * 0.375 =
    // 0.234.
    constexpr float LENGTH = 2.75f;
    float sinceLanding = t * LENGTH;
    float halfHop = 0.125f;
    while (halfHop < 1 && sinceLanding > 2 * halfHop) {
        sinceLanding -= 2 * halfHop;
        halfHop *= 2;
    }
    return sinceLanding * (2 * halfHop - sinceLanding);
}

float Out(Curve curve, float t) {
    // Turns the curve about its centre: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    return 1 - curve(1 - t);
}

float InOut(Curve curve, float t) {
    // Two half-size copies that meet at 0.5. Quad gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float time) {
    // Also what lets Step reach 1, since its case below returns 0.
    if (time <= 0 || time >= 1) return Clamp01(time);
    switch (ease) {
        case Ease::Linear:
            return time;
        case Ease::InSine:
            return Sine(time);
        case Ease::OutSine:
            return Out(Sine, time);
        case Ease::InOutSine:
            return InOut(Sine, time);
        case Ease::InQuad:
            return Quad(time);
        case Ease::OutQuad:
            return Out(Quad, time);
        case Ease::InOutQuad:
            return InOut(Quad, time);
        case Ease::InCubic:
            return Cubic(time);
        case Ease::OutCubic:
            return Out(Cubic, time);
        case Ease::InOutCubic:
            return InOut(Cubic, time);
        case Ease::InExpo:
            return Expo(time);
        case Ease::OutExpo:
            return Out(Expo, time);
        case Ease::InOutExpo:
            return InOut(Expo, time);
        case Ease::InBack:
            return Back(time);
        case Ease::OutBack:
            return Out(Back, time);
        case Ease::InOutBack:
            return InOut(Back, time);
        case Ease::OutElastic:
            return Out(Elastic, time);
        case Ease::OutBounce:
            return Out(Bounce, time);
        case Ease::Step:
            return 0;
    }
    return time;
}

Ease ReadEase(const Value& name) {
    const auto found = std::ranges::find(NAMES, name.AsText());
    if (found == std::end(NAMES)) name.Fail("there is no ease '" + name.AsText() + "'");
    // The position in NAMES serves as the enumerator's value, "in_quad" being 4, so a new ease
    // needs the same place in both.
    return static_cast<Ease>(found - NAMES);
}

std::string_view NameOf(Ease ease) {
    // Not range-checked: the ease must be one of the enumerators.
    return NAMES[static_cast<size_t>(ease)];
}

}  // namespace engine
