// The real base, every area open and raised to the top, stepped with 300, 600 and 1,200 people, beside
// a bare crowd of as many walkers on the same walking surface (no avoidance, a new random place on
// arrival): what the game costs on top of walking. The base is stepped without drawing, but each model
// is told whether the camera at the default zoom sees it, as drawing would tell it, so that what is out
// of view costs what it costs in play. At the end the ratios are printed against the targets: at 600
// people the base's step at most twice the bare crowd's, and twice the people at most 2.3 times the
// cost. The same base with every model taken as seen is measured too ("all seen").

#include "app/ContentLocator.h"
#include "app/GameHost.h"
#include "core/logging/DebugManager.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderItem.h"
#include "engine/space/NavCrowd.h"
#include "engine/space/NavMesh.h"
#include "engine/types/TypeInfo.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/Navigation.h"
#include "engine/world/ViewCamera.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr double Frame = 1.0 / 60;
constexpr int Sizes[] = {300, 600, 1200};

/// Mean milliseconds a step, by "base" or "crowd" and the number of people.
std::map<std::pair<std::string, int>, double>& Results() {
    static std::map<std::pair<std::string, int>, double> results;
    return results;
}

App::LaunchSettings Settings(const std::filesystem::path& folder) {
    App::LaunchSettings settings;
    settings.contentRoot = App::FindContent(App::ExecutablePath()).value_or("content");
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, folder);
    return settings;
}

/// The game on a fresh save, with every area built and upgraded, and no drawing.
class Base {
public:
    Base()
        : folder(std::filesystem::temp_directory_path() / ("vantrel-base-bench-" + std::to_string(getpid()))),
          host(Settings(folder)) {
        host.Launch(std::make_unique<Engine::ManualClock>());
        Run(6);
        Cheat("Skip Tutorial", ""); // a returning player's base: the tutorial holds nobody
        Cheat("UnlockAllAreas", "");
        for (const auto& building : std::vector(Controller().ConstructionBuildings()))
            if (building)
                building->FinishBuilding();
        Run(1);
        Cheat("UpgradeAllAreas", "1");
        Run(20); // the first buses have come, the queues have filled
    }
    ~Base() {
        host.Quit();
        std::filesystem::remove_all(folder);
    }
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    Engine::Application& App() { return host.App(); }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += Frame)
            App().RunFrame(Frame);
    }

    Game::BuildingsController& Controller() {
        const auto found = App().FindAll<Game::BuildingsController>();
        if (found.empty())
            throw std::runtime_error("the game scene has no buildings controller");
        return *found.front();
    }

    int People() {
        int people = 0;
        App().ForEachSceneObject(
            [&](Engine::SceneObject& object) {
                if (const auto* character = object.GetComponent<Game::Character>())
                    people += character->Enabled() && !character->SelfDestroying();
            },
            false);
        return people;
    }

    /// Brings the base up to `count` people with soldiers at random places.
    void FillTo(int count) {
        const int missing = count - People();
        if (missing > 0)
            Controller().SpawnSoldiers(missing);
    }

    /// What the drawing would report: each model seen or not by the main camera, on a 540 x 960 screen.
    void SeeAsTheCamera() {
        auto* world = App().GetServices().Find<Engine::WorldRenderables>();
        if (!world || world->cameras.empty())
            return;
        const Engine::Camera camera = world->cameras.front()->ToCamera();
        const Engine::Frustum frustum =
            Engine::Frustum::FromMatrix(camera.Projection(540.0f / 960.0f) * camera.View());
        for (const Engine::Ref<Engine::ModelRenderer>& each : std::vector<Engine::Ref<Engine::ModelRenderer>>(
                 world->renderers.begin(), world->renderers.end())) {
            Engine::ModelRenderer* renderer = each.Get();
            if (!renderer)
                continue;
            list.Clear();
            renderer->AppendItems(list);
            bool seen = false;
            for (const Engine::RenderItem& item : list.items)
                seen = seen || (item.mesh && !item.mesh->IsEmpty() && item.layer < 32 &&
                                (camera.layerMask >> item.layer & 1u) &&
                                frustum.Intersects(item.mesh->bounds.Transformed(item.world)));
            if (!list.items.empty())
                renderer->SetSeen(seen);
        }
    }

private:
    Engine::RenderList list;

    void Cheat(const std::string& option, const std::string& value) {
        const auto debug = App().FindAll<Torvane::DebugManager>(true);
        if (debug.empty() || !debug.back()->SetOption(option, value))
            throw std::runtime_error("the game has no debug switch " + option);
        App().RunFrame(Frame);
    }

    std::filesystem::path folder;
    App::GameHost host;
};

void Record(benchmark::State& state, const char* what, std::chrono::steady_clock::duration spent,
            std::int64_t steps) {
    const double ms = std::chrono::duration<double, std::milli>(spent).count() / static_cast<double>(steps);
    Results()[{what, static_cast<int>(state.range(0))}] = ms;
    state.counters["ms_per_step"] = ms;
}

// The whole step of the base: characters, queues, stations, the bus, meters, walking; no drawing. The
// base is topped up to the size every second of game time, outside the timing.
void BM_BaseStep(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const bool allSeen = state.range(1) != 0;
    Base base;
    base.FillTo(size);
    base.Run(3);
    std::chrono::steady_clock::duration spent{};
    std::int64_t steps = 0;
    double people = 0;
    for (auto _ : state) {
        if (steps % 60 == 0) {
            state.PauseTiming();
            base.FillTo(size);
            people += base.People();
            state.ResumeTiming();
        }
        const auto start = std::chrono::steady_clock::now();
        base.App().RunFrame(Frame);
        spent += std::chrono::steady_clock::now() - start;
        if (!allSeen)
            base.SeeAsTheCamera();
        ++steps;
    }
    Record(state, allSeen ? "all seen" : "base", spent, steps);
    state.counters["people"] = people / static_cast<double>((steps + 59) / 60);
}

// As many walkers on the base's own walking surface, each walking to a random place of the base and on
// to another when it gets there.
void BM_BareCrowd(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Base base;
    Engine::NavigationSurface* surface = Engine::NavigationSurface::Of(base.App());
    if (!surface || !surface->Mesh())
        throw std::runtime_error("the game scene has no walking surface");
    Game::BuildingsController& controller = base.Controller();
    Engine::NavCrowd crowd(*surface->Mesh(), size);
    Engine::NavAgentSettings settings;
    settings.radius = 0.25f;
    settings.speed = 2.2f;
    settings.stoppingDistance = 0.3f;
    std::vector<Engine::NavAgent*> walkers;
    for (int i = 0; i < size; ++i) {
        Engine::NavAgent& agent = crowd.AddAgent(controller.GetRandomPointOnNavmesh(), settings);
        agent.SetDestination(controller.GetRandomPointOnNavmesh());
        walkers.push_back(&agent);
    }
    for (int i = 0; i < 180; ++i)
        crowd.Step(static_cast<float>(Frame));
    std::chrono::steady_clock::duration spent{};
    std::int64_t steps = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        crowd.Step(static_cast<float>(Frame));
        for (Engine::NavAgent* agent : walkers)
            if (!agent->PathPending() && agent->RemainingDistance() <= settings.stoppingDistance)
                agent->SetDestination(controller.GetRandomPointOnNavmesh());
        spent += std::chrono::steady_clock::now() - start;
        ++steps;
    }
    Record(state, "crowd", spent, steps);
}

void Sizes3(benchmark::internal::Benchmark* bench) {
    for (int size : Sizes)
        bench->Arg(size);
}

void SizesSeen(benchmark::internal::Benchmark* bench) {
    for (int allSeen : {0, 1})
        for (int size : Sizes)
            bench->Args({size, allSeen});
}

BENCHMARK(BM_BaseStep)->Apply(SizesSeen)->Iterations(1200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareCrowd)->Apply(Sizes3)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace

namespace Bench {

/// The base against the bare crowd, once both have run at every size.
void PrintBaseRatios() {
    const auto& results = Results();
    const auto get = [&](const char* what, int size) {
        const auto found = results.find({what, size});
        return found == results.end() ? 0.0 : found->second;
    };
    for (int size : Sizes)
        if (get("base", size) <= 0 || get("crowd", size) <= 0)
            return;
    std::printf("\nThe base against a bare crowd (ms a step):\n");
    std::printf("%8s %10s %10s %8s %10s %8s\n", "people", "base", "crowd", "ratio", "all seen", "ratio");
    for (int size : Sizes)
        std::printf("%8d %10.3f %10.3f %8.2f %10.3f %8.2f\n", size, get("base", size), get("crowd", size),
                    get("base", size) / get("crowd", size), get("all seen", size),
                    get("all seen", size) / get("crowd", size));
    const double at600 = get("base", 600) / get("crowd", 600);
    const double doubling = get("base", 1200) / get("base", 600);
    std::printf("at 600 people: %.2fx the bare crowd (target at most 2): %s\n", at600,
                at600 <= 2 ? "met" : "missed");
    std::printf("600 to 1,200 people: %.2fx the cost (target at most 2.3): %s\n", doubling,
                doubling <= 2.3 ? "met" : "missed");
    std::printf("300 to 600 people: %.2fx the cost\n", get("base", 600) / get("base", 300));
}

} // namespace Bench
