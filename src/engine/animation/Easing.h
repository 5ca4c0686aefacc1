#pragma once

#include <cstdint>

namespace Engine {

/// The shape of a tween's progress over its duration.
enum class Ease : std::uint8_t {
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
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased fraction for a progress `t` from 0 to 1. Every ease gives 0 at 0 and 1 at 1; the back
/// and elastic ones overshoot in between.
[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace Engine
