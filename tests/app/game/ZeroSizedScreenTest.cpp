// A minimised window reports a drawable area of nothing: the game must go on, drawn or not, with its
// screens laid out as they were.

#include "app/GameHost.h"
#include "data/device/ScreenMetrics.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/core/UiSystem.h"
#include "platform/device/DataFolders.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(ZeroSizedScreen, TheGameGoesOnDrawingAndKeepsItsLastLayout) {
    TestSupport::TempFolder data;
    App::LaunchSettings settings;
    settings.contentRoot = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data.Path());
    settings.locale = "en_US";
    Engine::GraphicsOptions options;
    options.headless = true;
    options.vsync = false;
    Engine::GraphicsDevice device(options);
    App::GameHost host(std::move(settings));
    host.SetGraphics(&device);
    auto owned = std::make_unique<Engine::ManualClock>();
    Engine::ManualClock* clock = owned.get();
    host.Launch(std::move(owned));
    const auto run = [&](double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock->Advance(1.0 / 30);
            device.BeginFrame();
            device.Bind(nullptr);
            host.App().RunFrame(1.0 / 30);
        }
    };
    run(3);
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 960}, std::pair{540, -1}}) {
        host.SetScreenSize(width, height);
        run(1);
        EXPECT_EQ(Engine::UiSystem::Of(host.App()).ScreenSize(), glm::vec2(540, 960))
            << width << "x" << height;
        const auto& metrics = host.App().GetServices().FindOrCreate<Torvane::ScreenMetrics>();
        EXPECT_EQ(metrics.width, 540);
        EXPECT_EQ(metrics.height, 960);
    }
    for (const auto& error : host.App().Errors())
        ADD_FAILURE() << error.where << ": " << error.message;
    host.SetScreenSize(720, 960);
    run(0.5);
    EXPECT_EQ(host.App().GetServices().FindOrCreate<Torvane::ScreenMetrics>().width, 720)
        << "a real size still counts";
}

} // namespace
