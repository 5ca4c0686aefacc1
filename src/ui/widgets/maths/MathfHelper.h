#pragma once

#include "engine/math/Mathf.h"

#include <cmath>

namespace Torvane {

/// Double-precision helpers that the engine's float maths lacks, and its float maximum and minimum.
class MathfHelper {
public:
    [[nodiscard]] static float Max(float a, float b) { return a > b ? a : b; }
    [[nodiscard]] static float Min(float a, float b) { return a < b ? a : b; }
    [[nodiscard]] static double Max(double a, double b) { return a > b ? a : b; }
    [[nodiscard]] static double Min(double a, double b) { return a < b ? a : b; }
    [[nodiscard]] static double Abs(double d) { return std::fabs(d); }
    [[nodiscard]] static double Clamp01(double value) { return value < 0 ? 0 : (value > 1 ? 1 : value); }
    /// `t` is clamped to [0, 1].
    [[nodiscard]] static double Lerp(double a, double b, double t) { return a + (b - a) * Clamp01(t); }
};

} // namespace Torvane
