#pragma once

#include <string_view>

namespace engine {

class Value;

// How a motion spends its time. "In" starts slowly and "Out" ends slowly; Back and Elastic overshoot; Step holds the
// start until the very end.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
    Step,
};

// How far along the motion is after that fraction of its time. Exactly 0 and 1 at the ends, and beyond them.
float Eased(Ease ease, float time);

// As content spells them: "linear", "out_back", "in_out_sine" and so on. Reading fails on any other text.
Ease ReadEase(const Value& name);
std::string_view NameOf(Ease ease);

}  // namespace engine
