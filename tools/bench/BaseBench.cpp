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
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderItem.h"
#include "engine/space/NavCrowd.h"
#include "engine/space/NavMesh.h"
#include "engine/types/TypeInfo.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/Navigation.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"
#include "template/save/TemplateSaveGameManager.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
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

/// The game on a fresh save, with every area built and its upgrades raised by `raise` of the way to
/// the top (all the way unless told otherwise), and no drawing.
class Base {
public:
    explicit Base(const char* raise = "1", Engine::GraphicsDevice* device = nullptr)
        : screen(device),
          folder(std::filesystem::temp_directory_path() / ("vantrel-base-bench-" + std::to_string(getpid()))),
          host(Settings(folder)) {
        if (screen) {
            host.SetGraphics(screen);
            host.SetScreenSize(540, 960);
        }
        host.Launch(std::make_unique<Engine::ManualClock>());
        Run(6);
        Cheat("Skip Tutorial", ""); // a returning player's base: the tutorial holds nobody
        Cheat("UnlockAllAreas", "");
        for (const auto& building : std::vector(Controller().ConstructionBuildings()))
            if (building)
                building->FinishBuilding();
        Run(1);
        Cheat("UpgradeAllAreas", raise);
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
            Step();
    }
    /// One frame, drawn to the end when the base has a screen.
    void Step() {
        if (screen) {
            screen->BeginFrame();
            screen->Bind(nullptr);
        }
        App().RunFrame(Frame);
        if (screen)
            glFinish();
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

    void Cheat(const std::string& option, const std::string& value) {
        const auto debug = App().FindAll<Torvane::DebugManager>(true);
        if (debug.empty() || !debug.back()->SetOption(option, value))
            throw std::runtime_error("the game has no debug switch " + option);
        Step();
    }

private:
    Engine::RenderList list;
    Engine::GraphicsDevice* screen;

    std::filesystem::path folder;
    App::GameHost host;
};

/// Processor time of this thread, which other programs on a loaded machine do not inflate as they do
/// the wall clock.
std::chrono::nanoseconds ThreadTime() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Wall and processor time of the timed steps.
struct Spent {
    std::chrono::steady_clock::duration wall{};
    std::chrono::nanoseconds processor{};
    std::int64_t steps = 0;

    template <typename Step>
    void Time(Step&& step) {
        const auto wallStart = std::chrono::steady_clock::now();
        const auto processorStart = ThreadTime();
        step();
        processor += ThreadTime() - processorStart;
        wall += std::chrono::steady_clock::now() - wallStart;
        ++steps;
    }
};

void Record(benchmark::State& state, const std::string& what, const Spent& spent) {
    const auto perStep = [&](auto duration) {
        return std::chrono::duration<double, std::milli>(duration).count() / static_cast<double>(spent.steps);
    };
    const int size = static_cast<int>(state.range(0));
    Results()[{what, size}] = perStep(spent.wall);
    Results()[{what + " cpu", size}] = perStep(spent.processor);
    state.counters["ms_per_step"] = perStep(spent.wall);
    state.counters["cpu_ms_per_step"] = perStep(spent.processor);
}

// The whole step of the base: characters, queues, stations, the bus, meters, walking; no drawing. The
// base is topped up to the size every second of game time, outside the timing.
void BM_BaseStep(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const bool allSeen = state.range(1) != 0;
    Base base;
    base.FillTo(size);
    base.Run(3);
    Spent spent;
    double people = 0;
    for (auto _ : state) {
        if (spent.steps % 60 == 0) {
            state.PauseTiming();
            base.FillTo(size);
            people += base.People();
            state.ResumeTiming();
        }
        spent.Time([&] { base.App().RunFrame(Frame); });
        if (!allSeen)
            base.SeeAsTheCamera();
    }
    Record(state, allSeen ? "all seen" : "base", spent);
    state.counters["people"] = people / static_cast<double>((spent.steps + 59) / 60);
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
    Spent spent;
    for (auto _ : state)
        spent.Time([&] {
            crowd.Step(static_cast<float>(Frame));
            for (Engine::NavAgent* agent : walkers)
                if (!agent->PathPending() && agent->RemainingDistance() <= settings.stoppingDistance)
                    agent->SetDestination(controller.GetRandomPointOnNavmesh());
        });
    Record(state, "crowd", spent);
}

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Buys the first area upgrade the player can afford; false when there is none.
bool BuyAnUpgrade(Template::IdleTemplateGameManager& economy, Game::BuildingsController& controller) {
    using Template::IdleUpgrade;
    for (const auto& building : controller.BuiltBuildings())
        if (building)
            for (IdleUpgrade kind : {IdleUpgrade::ProcessingRate, IdleUpgrade::ProcessingCapacity1,
                                     IdleUpgrade::ProcessingCapacity2, IdleUpgrade::InputRate,
                                     IdleUpgrade::InputCapacity1, IdleUpgrade::Product})
                if (economy.CanUpgrade(kind, building->GetAreaId(), false)) {
                    economy.Upgrade(kind, Template::Name(building->GetAreaId()));
                    return true;
                }
    return false;
}

// The worst frame of the base, all but drawing, around what a player does: the frame of the action and
// the half second after it, each iteration once; "nothing" is the same half second with no action.
// The base is built and its upgrades raised nine tenths of the way, with money, so that every tap buys
// something, and as many people as a filled base holds. A menu is built the first time it opens: "first_ms"
// is the worst frame of the first time. Target: 16 ms.
void BM_BaseWorstFrame(benchmark::State& state) {
    enum Action { Nothing, Save, Buy, Menu };
    const auto action = static_cast<Action>(state.range(0));
    static const char* const Names[] = {"nothing", "saving", "buying", "opening a menu"};
    state.SetLabel(Names[action]);
    Base base("0.9");
    base.Cheat("Money", "1e15");
    base.FillTo(180); // as many as a filled base holds
    base.Run(3);
    const auto menus = base.App().FindAll<Game::GameMenuController>();
    if (menus.empty() || !menus.front()->GameManager())
        throw std::runtime_error("the game scene has no menus or economy");
    Game::GameMenuController& menu = *menus.front();
    Template::IdleTemplateGameManager& economy = *menu.GameManager();
    const char* const menuIds[] = {"Academy", "Management"};
    std::vector<double> worst;
    int bought = 0;
    for (auto _ : state) {
        double worstMs = 0;
        for (int frame = 0; frame < 31; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            if (frame == 0 && action == Save)
                economy.SaveGameManager().Save();
            else if (frame == 0 && action == Buy)
                bought += BuyAnUpgrade(economy, base.Controller());
            else if (frame == 0 && action == Menu && !menu.OpenMenu(menuIds[worst.size() % 2]))
                throw std::runtime_error("a menu would not open");
            base.App().RunFrame(Frame);
            worstMs = std::max(worstMs, MsSince(start));
        }
        worst.push_back(worstMs);
        state.PauseTiming();
        if (action == Menu)
            menu.ForceCloseMenu();
        base.Run(0.5);
        state.ResumeTiming();
    }
    if (action == Buy && bought < static_cast<int>(worst.size()))
        throw std::runtime_error("some taps bought nothing");
    state.counters["first_ms"] = worst.front();
    state.counters["people"] = base.People();
    std::sort(worst.begin(), worst.end());
    state.counters["worst_ms"] = worst.back();
    state.counters["median_worst_ms"] = worst[worst.size() / 2];
}

// A whole frame of the filled base at the default view, 540 x 960, drawing finished by the software
// rasteriser, with as many people as a filled base holds. Target: 30 frames a second (33 ms).
void BM_BaseFrameDrawn(benchmark::State& state) {
    Engine::GraphicsOptions options;
    options.headless = true;
    options.vsync = false;
    Engine::GraphicsDevice device(options);
    {
        Base base("1", &device);
        base.FillTo(180);
        base.Run(3);
        Spent spent;
        for (auto _ : state)
            spent.Time([&] { base.Step(); });
        state.counters["ms_per_frame"] =
            std::chrono::duration<double, std::milli>(spent.wall).count() / static_cast<double>(spent.steps);
        state.counters["draw_calls"] = device.Stats().drawCalls;
        state.counters["triangles"] = static_cast<double>(device.Stats().triangles);
        state.counters["people"] = base.People();
    }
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
BENCHMARK(BM_BaseFrameDrawn)->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BaseWorstFrame)->DenseRange(0, 3)->Iterations(12)->Unit(benchmark::kMillisecond);

} // namespace

namespace Bench {

/// The base against the bare crowd, once both have run at every size: by the wall clock and by this
/// thread's processor time, the steadier of the two on a loaded machine.
void PrintBaseRatios() {
    const auto& results = Results();
    const auto get = [&](const std::string& what, int size) {
        const auto found = results.find({what, size});
        return found == results.end() ? 0.0 : found->second;
    };
    for (int size : Sizes)
        if (get("base", size) <= 0 || get("crowd", size) <= 0)
            return;
    for (const std::string clock : {"", " cpu"}) {
        std::printf("\nThe base against a bare crowd (ms a step, %s):\n",
                    clock.empty() ? "wall clock" : "processor time");
        std::printf("%8s %10s %10s %8s %10s %8s\n", "people", "base", "crowd", "ratio", "all seen", "ratio");
        const auto base = [&](int size) { return get("base" + clock, size); };
        const auto crowd = [&](int size) { return get("crowd" + clock, size); };
        const auto seen = [&](int size) { return get("all seen" + clock, size); };
        for (int size : Sizes)
            std::printf("%8d %10.3f %10.3f %8.2f %10.3f %8.2f\n", size, base(size), crowd(size),
                        base(size) / crowd(size), seen(size), seen(size) / crowd(size));
        const double at600 = base(600) / crowd(600);
        const double doubling = base(1200) / base(600);
        std::printf("at 600 people: %.2fx the bare crowd (target at most 2): %s\n", at600,
                    at600 <= 2 ? "met" : "missed");
        std::printf("600 to 1,200 people: %.2fx the cost (target at most 2.3): %s\n", doubling,
                    doubling <= 2.3 ? "met" : "missed");
        std::printf("300 to 600 people: %.2fx the cost\n", base(600) / base(300));
    }
}

} // namespace Bench
