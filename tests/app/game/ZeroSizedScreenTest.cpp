// A minimised window reports a drawable area of nothing: the game must go on, drawn or not, with its
// screens laid out as they were.

#include "app/game/GameSession.h"
#include "data/device/ScreenMetrics.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/core/UiSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(ZeroSizedScreen, TheGameGoesOnDrawingAndKeepsItsLastLayout) {
    Engine::GraphicsOptions options;
    options.headless = true;
    options.vsync = false;
    Engine::GraphicsDevice device(options);
    GameTests::GameSession session;
    session.DrawInto(device);
    session.Start();
    session.Run(3);
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 960}, std::pair{540, -1}}) {
        session.Host().SetScreenSize(width, height);
        session.Run(1);
        EXPECT_EQ(Engine::UiSystem::Of(session.App()).ScreenSize(), glm::vec2(540, 960))
            << width << "x" << height;
        const auto& metrics = session.App().GetServices().FindOrCreate<Torvane::ScreenMetrics>();
        EXPECT_EQ(metrics.width, 540);
        EXPECT_EQ(metrics.height, 960);
    }
    for (const auto& error : session.App().Errors())
        ADD_FAILURE() << error.where << ": " << error.message;
    session.Host().SetScreenSize(720, 960);
    session.Run(0.5);
    EXPECT_EQ(session.App().GetServices().FindOrCreate<Torvane::ScreenMetrics>().width, 720)
        << "a real size still counts";
}

} // namespace
