// The engine's costs that everything stands on: empty updates and copying templates.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/content/Instantiate.h"
#include "engine/types/Register.h"

#include <benchmark/benchmark.h>

namespace {

class EmptyUpdater : public Engine::Component {
    VANTREL_TYPE(EmptyUpdater, Engine::Component)
public:
    // Passing the pointer to DoNotOptimize gives the compiler a value it must produce, so the body
    // is not treated as empty.
    void Update() override { benchmark::DoNotOptimize(this); }
};

class Stored : public Engine::Component {
    VANTREL_TYPE(Stored, Engine::Component)
public:
    float speed = 1;
    int count = 2;
    std::string label = "x";
    glm::vec3 offset{1, 2, 3};
    Engine::Ref<Engine::Transform> target;

private:
    static void Describe(Engine::TypeBuilder<Stored>& type) {
        type.Field("speed", &Stored::speed)
            .Field("count", &Stored::count)
            .Field("label", &Stored::label)
            .Field("offset", &Stored::offset)
            .Field("target", &Stored::target);
    }
};

} // namespace

VANTREL_REGISTER(EmptyUpdater)
VANTREL_REGISTER(Stored)

/// A frame with 10,000 live components that each update and do nothing.
static void BM_TenThousandEmptyUpdates(benchmark::State& state) {
    Engine::Application app(std::make_unique<Engine::ManualClock>());
    for (int i = 0; i < 10000; ++i)
        Engine::SceneObject::Create("u").AddComponent<EmptyUpdater>();
    // One untimed frame first, so work the new components need only once stays out of the measured
    // loop.
    app.RunFrame(1.0 / 60);
    for (auto _ : state)
        app.RunFrame(1.0 / 60);
}
BENCHMARK(BM_TenThousandEmptyUpdates)->Unit(benchmark::kMillisecond);

/// Copying a template of 20 objects, each with a component of five stored fields, one a reference.
static void BM_CopyTwentyObjectTemplate(benchmark::State& state) {
    Engine::Application app(std::make_unique<Engine::ManualClock>());
    Engine::SceneObject& root = Engine::SceneObject::Create("root");
    root.SetActive(false);
    Engine::Transform* parent = &root.GetTransform();
    for (int i = 0; i < 19; ++i) {
        Engine::SceneObject& child = Engine::SceneObject::Create("child");
        // Every fourth child hangs from the root and the next three chain below it: 0, 4, 8, 12
        // and 16 start branches, and the last branch stops at 18, giving 19 children plus the
        // root.
        child.GetTransform().SetParent(i % 4 == 0 ? &root.GetTransform() : parent, false);
        // Here parent is still the object made before this one, so the reference stays inside the
        // template; child 4 refers to child 3 although it hangs from the root.
        child.AddComponent<Stored>().target = Engine::Ref<Engine::Transform>(parent);
        parent = &child.GetTransform();
    }
    for (auto _ : state) {
        Engine::SceneObject& copy = Engine::Instantiate(root);
        // The copy is destroyed and freed with the clock stopped, so only Instantiate is timed and
        // copies do not pile up between iterations.
        state.PauseTiming();
        app.DestroyImmediate(copy);
        app.Objects().FreeReleased();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyTwentyObjectTemplate)->Unit(benchmark::kMicrosecond);
