// Whole frames as a player sees them, stepped and drawn: a new player's launch of the game.

#include "app/ContentLocator.h"
#include "app/GameHost.h"
#include "engine/app/ManualClock.h"
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

App::LaunchSettings Settings(const std::filesystem::path& folder) {
    App::LaunchSettings settings;
    settings.contentRoot = App::FindContent(App::ExecutablePath()).value_or("content");
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, folder);
    return settings;
}

/// One frame at 540 x 960, 60 frames after the launch: every system, then drawing finished by the
/// rasteriser.
void MeasureFrames(benchmark::State& state) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(getpid()));
    Engine::GraphicsOptions options;
    options.headless = true;
    options.vsync = false;
    Engine::GraphicsDevice device(options);
    {
        App::GameHost host(Settings(folder));
        host.SetGraphics(&device);
        host.Launch(std::make_unique<Engine::ManualClock>());
        for (int i = 0; i < 60; ++i)
            host.App().RunFrame(1.0 / 60);
        for (auto _ : state) {
            device.BeginFrame();
            device.Bind(nullptr);
            host.App().RunFrame(1.0 / 60);
            glFinish();
        }
        state.counters["draw_calls"] = device.Stats().drawCalls;
        state.counters["triangles"] = static_cast<double>(device.Stats().triangles);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

static void BM_StartSceneFrame(benchmark::State& state) { MeasureFrames(state); }
BENCHMARK(BM_StartSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3);
