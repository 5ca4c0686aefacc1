// Debug lines drawn through a camera, as a developer sees them over the world: a wire sphere, an
// arrow out of it and a crosshair at its centre, each in its own colour. The picture is kept
// (VANTREL_DEBUG_LINES_PNG names the file) to be looked at.

#include "engine/base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessDevice.h"
#include "ui/widgets/debug/DebugHelper.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Torvane::Helper::DebugHelper;
using Torvane::Helper::DebugLines;

TEST(DebugLinesPicture, TheSphereArrowAndCrosshairShowInTheirColours) {
    const std::unique_ptr<Engine::GraphicsDevice> device = TestSupport::HeadlessDevice(256, 256);
    if (!device)
        GTEST_SKIP() << "this machine cannot draw";
    DebugLines lines;
    const DebugHelper::LineAttributes red(Engine::Colour{1, 0, 0, 1});
    const DebugHelper::LineAttributes blue(Engine::Colour{0, 0, 1, 1});
    const DebugHelper::LineAttributes green(Engine::Colour{0, 1, 0, 1});
    DebugHelper::DrawSphere(lines, {0, 0, 0}, 1.0f, 24, &red);
    DebugHelper::DrawArrow(lines, {0, 0, 0}, {0, 1.8f, 0}, &blue);
    DebugHelper::DrawCrosshair(lines, {0, 0, 0}, 0.4f, &green);
    Engine::RenderList list;
    lines.Emit(list, 1.0f / 60);

    Engine::RenderTarget target(glm::ivec2(256, 256), 4);
    device->Bind(&target);
    Engine::Camera camera = Engine::Camera::Diorama({0, 0.4f, 0}, 9.0f, 30.0f, 45.0f);
    camera.target = &target;
    Engine::Renderer(*device).Render(camera, list);
    const Engine::Image shot = device->ReadPixels(&target);
    device->Bind(nullptr);
    const char* keep = std::getenv("VANTREL_DEBUG_LINES_PNG");
    Engine::SavePng(shot,
                    keep ? keep : (std::filesystem::temp_directory_path() / "debug-lines.png").string());

    int counts[3] = {0, 0, 0}; // strongly red, green, blue pixels
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const Engine::Rgba8 p = shot.Pixel(x, y);
            counts[0] += p.r > 180 && p.g < 90 && p.b < 90;
            counts[1] += p.g > 180 && p.r < 90 && p.b < 90;
            counts[2] += p.b > 180 && p.r < 90 && p.g < 90;
        }
    EXPECT_GT(counts[0], 500) << "three great circles";
    EXPECT_GT(counts[1], 40) << "the crosshair";
    EXPECT_GT(counts[2], 60) << "the arrow";
    // The sky behind them is left as it was: its corners match.
    const Engine::Rgba8 corner = shot.Pixel(2, 2), other = shot.Pixel(253, 2);
    EXPECT_EQ(corner.r, other.r);
    EXPECT_EQ(corner.b, other.b);
}

} // namespace
