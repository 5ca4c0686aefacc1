// Whole frames as a player sees them, stepped and drawn: the game's first scene, and the engine's
// showcase of 600 strolling recruits round six huts under a scrolling list of priced buttons.

#include "app/ContentLocator.h"
#include "app/GameHost.h"
#include "engine/app/ManualClock.h"
#include "engine/render/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

App::LaunchSettings Settings(const std::filesystem::path& folder, const std::string& scene) {
    App::LaunchSettings settings;
    settings.firstScene = scene;
    settings.contentRoot = App::FindContent(App::ExecutablePath()).value_or("content");
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, folder);
    return settings;
}

/// One frame of `scene` at 540 x 960: every system, then drawing finished by the rasteriser.
void MeasureFrames(benchmark::State& state, const std::string& scene) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(getpid()));
    Engine::GraphicsOptions options;
    options.headless = true;
    options.vsync = false;
    Engine::GraphicsDevice device(options);
    {
        App::GameHost host(Settings(folder, scene));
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

static void BM_StartSceneFrame(benchmark::State& state) { MeasureFrames(state, "Start"); }
BENCHMARK(BM_StartSceneFrame)->Unit(benchmark::kMillisecond)->MinTime(3);

static void BM_ShowcaseFrame(benchmark::State& state) { MeasureFrames(state, "Showcase"); }
BENCHMARK(BM_ShowcaseFrame)->Unit(benchmark::kMillisecond)->MinTime(3);
