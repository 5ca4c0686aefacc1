// From launch to a playable base, as the windowed game does it: the graphics device made (headless, so
// the software rasteriser draws), the game launched on the real clock, and frames drawn until the game
// has started and one frame of it is drawn. Splash screens and loading shown on screen count, since
// the player waits for them too. A new player launches on an empty save folder; a returning player on
// the save the new player's run left behind.

#include "app/ContentLocator.h"
#include "app/GameHost.h"
#include "engine/app/SystemClock.h"
#include "engine/render/GraphicsDevice.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace {

App::LaunchSettings Settings(const std::filesystem::path& folder) {
    App::LaunchSettings settings;
    settings.contentRoot = App::FindContent(App::ExecutablePath()).value_or("content");
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, folder);
    return settings;
}

bool Started(Engine::Application& app) {
    for (const auto* manager : app.FindAll<Template::IdleTemplateGameManager>())
        if (manager->GameStarted())
            return true;
    return false;
}

/// Seconds from nothing to the first drawn frame of a started game; the frames drawn on the way.
std::pair<double, int> LaunchOnce(const std::filesystem::path& folder) {
    const auto start = std::chrono::steady_clock::now();
    Engine::GraphicsOptions options;
    options.width = 540;
    options.height = 960;
    options.headless = true;
    options.vsync = false;
    Engine::GraphicsDevice device(options);
    App::GameHost host(Settings(folder));
    host.SetGraphics(&device);
    host.SetScreenSize(540, 960);
    host.Launch(std::make_unique<Engine::SystemClock>());
    int frames = 0;
    for (bool started = false; !started;) {
        started = Started(host.App());
        device.BeginFrame();
        device.Bind(nullptr);
        host.App().RunFrame();
        glFinish();
        if (++frames > 6000)
            throw std::runtime_error("the game did not start within 6,000 frames");
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    host.Quit();
    return {seconds, frames};
}

// Argument: 0 a new player, 1 a returning player.
void BM_LaunchToPlayable(benchmark::State& state) {
    const bool returning = state.range(0) != 0;
    state.SetLabel(returning ? "returning player" : "new player");
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-launch-bench-" + std::to_string(getpid()));
    double worst = 0, total = 0;
    int frames = 0, launches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        if (returning)
            LaunchOnce(folder); // leaves the save a returning player finds
        state.ResumeTiming();
        const auto [seconds, drawn] = LaunchOnce(folder);
        worst = std::max(worst, seconds);
        total += seconds;
        frames += drawn;
        ++launches;
    }
    std::filesystem::remove_all(folder);
    state.counters["mean_s"] = total / launches;
    state.counters["worst_s"] = worst;
    state.counters["frames"] = static_cast<double>(frames) / launches;
}
BENCHMARK(BM_LaunchToPlayable)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
