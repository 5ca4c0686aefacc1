#pragma once

#include <cstdint>

namespace Torvane::Ui {

/// How the device is held. A desktop screen tells only its shape: wider than tall is landscape
/// left, otherwise portrait.
enum class ScreenOrientation : std::int32_t {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

[[nodiscard]] ScreenOrientation CurrentScreenOrientation();

} // namespace Torvane::Ui
