// The debug messages of the device services, painted through the GUI kit's host as a screen shows
// them: the pixels, not only the draw commands.

#include "data/device/GuiHelper.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "ui/widgets/gui/GuiHost.h"

#include <gtest/gtest.h>

namespace Torvane::Gui {
namespace {

bool White(Engine::Rgba8 pixel) { return pixel.r > 200 && pixel.g > 200 && pixel.b > 200; }

TEST(GuiHelperPaint, AFullscreenMessageDarkensTheWholeScreenAndShowsItsTextInWhiteInTheMiddle) {
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    GuiHost host({540, 960});
    host.BeginFrame(1.0 / 60, {-1, -1}, false);
    GuiHelper::RenderGuiFullscreenMessage("Saving failed", 40);
    host.EndFrame();
    const Engine::Image image = host.Paint({0, 220, 0, 255});
    ASSERT_EQ(image.width, 540);
    for (const auto& [x, y] : {std::pair{4, 4}, {535, 4}, {4, 955}, {535, 955}, {270, 100}})
        EXPECT_LT(image.Pixel(x, y).g, 120) << x << " " << y << ": the box covers the screen";
    int whiteInMiddle = 0;
    int whiteElsewhere = 0;
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2)
            if (White(image.Pixel(x, y)))
                ++(y > 440 && y < 520 && x > 100 && x < 440 ? whiteInMiddle : whiteElsewhere);
    EXPECT_GT(whiteInMiddle, 100);
    EXPECT_EQ(whiteElsewhere, 0);
}

} // namespace
} // namespace Torvane::Gui
