#pragma once

#include "engine/routine/Routine.h"
#include "engine/types/Register.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Template {

class UiDataStorageNodeBounceAnimationValue;

/// Names one of the attention animations of an element (a bounce, a wiggle), which game code can
/// start again at any moment: the HUD bounces a currency display whenever currency arrives.
class UiDataStorageNodeBounce : public Torvane::Ui::UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeBounce, Torvane::Ui::UiDataStorageNode)
public:
    enum class Animation {
        None = 0,
        Default = 1,
        Alert = 2,
        Highlight = 3,
        Attract = 4,
        Wiggle = 5,
        SassyWiggle = 6
    };
    using AnimationValue = Torvane::Ui::ValueOf<Animation, UiDataStorageNodeBounceAnimationValue>;

    /// Starts the current animation again from its beginning, once however often it is called within
    /// one frame: `Restart` holds for one frame of the UI manager. Nothing without a UI manager.
    void Trigger();
    /// Raised by the populator when a clip has played to its end.
    void OnFinished() { finishedAction.Invoke(); }

    [[nodiscard]] bool Restart() const { return restart; }
    void SetRestart(bool value) { restart = value; }
    [[nodiscard]] bool Restarting() const { return restartRoutine.has_value(); }

    AnimationValue animation;
    Engine::Event<> finishedAction;

    void OnShutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeBounce>& type);
    static Engine::Routine RunRestart(Engine::Ref<UiDataStorageNodeBounce> node);

    std::optional<Engine::RoutineHandle> restartRoutine;
    bool restart = false;
};

/// The shared value node of a bounce animation.
class UiDataStorageNodeBounceAnimationValue
    : public Torvane::Ui::UiDataStorageNodeValue<UiDataStorageNodeBounce::Animation> {
    VANTREL_TYPE(UiDataStorageNodeBounceAnimationValue, Torvane::Ui::UiDataStorageNode)
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeBounceAnimationValue>& type) {
        DescribeValue(type);
    }
};

} // namespace Template
