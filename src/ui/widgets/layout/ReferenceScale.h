#pragma once

#include <cstdint>

namespace Engine {
class RectTransform;
}

namespace Torvane::Ui {

/// Which side of a reference rectangle authored layout numbers follow.
enum class ScaleMode : std::int32_t { Unscaled = 0, Width = 1, Height = 2 };

/// The scale of authored numbers: the reference's width or height over `targetSize`, the length at
/// which the scale is 1; 1 without a reference or when unscaled. `targetSize` must be positive for
/// Width and Height, or the scale is infinite.
[[nodiscard]] float ReferenceScale(const Engine::RectTransform* reference, ScaleMode mode, float targetSize);

} // namespace Torvane::Ui
