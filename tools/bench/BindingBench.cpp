// What data-bound screens cost while nothing changes: populators that poll their nodes every frame.

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/populators/UiButtonPopulator.h"
#include "ui/binding/populators/UiTextPopulator.h"

#include <benchmark/benchmark.h>

namespace {

/// 300 populators, half of texts and half of buttons, each bound to its own node with a value set,
/// settled for a few frames; with `populators` false, the same objects without them.
void Build(bool populators) {
    for (int i = 0; i < 150; ++i) {
        Engine::SceneObject& label = Engine::SceneObject::Create("Label");
        label.AddComponent<Engine::RectTransform>();
        label.AddComponent<Engine::TextLabel>();
        Engine::SceneObject& button = Engine::SceneObject::Create("Button");
        button.AddComponent<Engine::RectTransform>();
        button.AddComponent<Engine::Button>();
        if (!populators)
            continue;
        auto& text = Engine::DataAsset::Create<Torvane::Ui::UiDataStorageNodeText>();
        text.text.SetValue("Squad " + std::to_string(i) + " of the idle screen");
        label.AddComponent<Torvane::Ui::UiTextPopulator>().Register(text);
        auto& press = Engine::DataAsset::Create<Torvane::Ui::UiDataStorageNodeButton>();
        press.pressEnabled.SetValue(true);
        button.AddComponent<Torvane::Ui::UiButtonPopulator>().Register(press);
    }
}

void RunFrames(benchmark::State& state, bool populators) {
    Engine::Application app(std::make_unique<Engine::ManualClock>());
    Build(populators);
    for (int frame = 0; frame < 3; ++frame)
        app.RunFrame(1.0 / 60);
    for (auto _ : state)
        app.RunFrame(1.0 / 60);
}

} // namespace

/// A frame of 300 objects with idle populators; compare with the frame without them below.
static void BM_ThreeHundredIdlePopulators(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_ThreeHundredIdlePopulators)->Unit(benchmark::kMicrosecond);

/// The same 300 objects without populators.
static void BM_ThreeHundredObjectsWithoutPopulators(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_ThreeHundredObjectsWithoutPopulators)->Unit(benchmark::kMicrosecond);
