// Costs of walking: baking a base-sized mesh, and one crowd step of a full base's walkers.

#include "engine/space/NavCrowd.h"
#include "engine/space/NavMesh.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr float Side = 200.0f;

// A 200 m square with a 5 x 5 grid of 12 m buildings.
Engine::NavMeshSource BaseGround() {
    Engine::NavMeshSource source;
    source.AddGroundBox({{0.0f, -0.5f, 0.0f}, {Side / 2.0f, 0.5f, Side / 2.0f}});
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            glm::vec3 centre{-80.0f + 40.0f * static_cast<float>(i), 4.0f,
                             -80.0f + 40.0f * static_cast<float>(j)};
            source.AddObstacle({centre, {6.0f, 4.0f, 6.0f}});
        }
    }
    return source;
}

glm::vec3 RandomPoint(std::mt19937& random) {
    std::uniform_real_distribution<float> along(-Side / 2.0f + 2.0f, Side / 2.0f - 2.0f);
    return {along(random), 0.0f, along(random)};
}

// The argument is the cell size in centimetres.
void NavMeshBake(benchmark::State& state) {
    Engine::NavMeshSource source = BaseGround();
    Engine::NavMeshSettings settings;
    settings.cellSize = static_cast<float>(state.range(0)) / 100.0f;
    for (auto _ : state) {
        Engine::NavMesh mesh(source, settings);
        benchmark::DoNotOptimize(mesh.PolygonCount());
    }
}
BENCHMARK(NavMeshBake)->Arg(30)->Arg(35)->Arg(40)->Unit(benchmark::kMillisecond);

// 500 walkers. Arguments: avoidance on (1) or off (0) for the walking ones, and the percentage that walk
// between random places (given a new one on arrival); the others stand in queues.
void NavCrowdStep(benchmark::State& state) {
    const bool avoidance = state.range(0) != 0;
    const int walkingEvery = static_cast<int>(100 / state.range(1));
    Engine::NavMesh mesh(BaseGround());
    Engine::NavCrowd crowd(mesh, 512);
    std::mt19937 random(7);
    std::vector<Engine::NavAgent*> walkers;
    for (int i = 0; i < 500; ++i) {
        bool walking = i % walkingEvery == 0;
        Engine::NavAgentSettings settings;
        settings.avoidance = walking && avoidance;
        glm::vec3 start = walking ? RandomPoint(random)
                                  : glm::vec3(-70.0f + 40.0f * static_cast<float>(i % 4), 0.0f,
                                              -90.0f + 0.5f * static_cast<float>(i / 4));
        Engine::NavAgent& agent = crowd.AddAgent(start, settings);
        if (walking) {
            agent.SetDestination(RandomPoint(random));
            walkers.push_back(&agent);
        }
    }
    constexpr float frame = 1.0f / 60.0f;
    for (int i = 0; i < 120; ++i) {
        crowd.Step(frame);
    }
    for (auto _ : state) {
        crowd.Step(frame);
        for (Engine::NavAgent* agent : walkers) {
            if (!agent->PathPending() && agent->RemainingDistance() <= 0.0f) {
                agent->SetDestination(RandomPoint(random));
            }
        }
    }
}
BENCHMARK(NavCrowdStep)->ArgsProduct({{0, 1}, {20, 100}})->Unit(benchmark::kMillisecond);

} // namespace
