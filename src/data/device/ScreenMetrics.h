#pragma once

#include "engine/sprite/Bitmap.h"

namespace Torvane {

/// The screen the game draws on, as the host sees it; installed among the application's services
/// and updated when the window changes. Without one, a portrait 540 x 960 screen of unknown density.
struct ScreenMetrics {
    int width = 540; // pixels
    int height = 960;
    float dpi = 0;                              // dots per inch; 0 when the device does not tell
    Engine::FloatRect safeArea{0, 0, 540, 960}; // pixels, clear of notches and rounded corners

    /// The metrics installed for the running application.
    [[nodiscard]] static ScreenMetrics& Current();
};

} // namespace Torvane
