#pragma once

#include "data/device/ScreenMetrics.h"
#include "engine/ui/UiFixture.h"

namespace Torvane::Ui::Testing {

/// The toolkit's test screen, whose size (and density) the device reports alike. The shapes the
/// screens are laid out for run from 9:21 to 3:4.
class WidgetScreen : public Engine::Testing::UiFixture {
protected:
    static constexpr glm::vec2 Tall{1080, 2520};   // 9:21
    static constexpr glm::vec2 Phone{1080, 1920};  // 9:16
    static constexpr glm::vec2 Tablet{1440, 1920}; // 3:4

    WidgetScreen() { SetScreen(Phone); }

    void SetScreen(glm::vec2 pixels, float dpi = 0) {
        ui.SetScreenSize(pixels);
        const auto width = static_cast<int>(pixels.x), height = static_cast<int>(pixels.y);
        ScreenMetrics::Current() = {width, height, dpi, {0, 0, pixels.x, pixels.y}};
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
};

} // namespace Torvane::Ui::Testing
