/*
 * Keeps the restart flag that makes a populator replay an unchanged animation. Trigger raises it
 * and starts a routine, the routine lowers it on the next frame, and shutdown cancels both.
 */
#include "template/bounce/UiDataStorageNodeBounce.h"

#include "ui/binding/manager/UiManager.h"

VANTREL_ENUM(Template::UiDataStorageNodeBounce::Animation, None, Default, Alert, Highlight, Attract, Wiggle,
             SassyWiggle)
VANTREL_REGISTER(Template::UiDataStorageNodeBounce)
VANTREL_REGISTER(Template::UiDataStorageNodeBounceAnimationValue)

namespace Template {

void UiDataStorageNodeBounce::Describe(Engine::TypeBuilder<UiDataStorageNodeBounce>& type) {
    type.Field("animation", &UiDataStorageNodeBounce::animation);
}

void UiDataStorageNodeBounce::Trigger() {
    Torvane::Ui::UiManager* manager = Manager();
    // A pending routine marks the restart as already requested, so further calls do not start a
    // second one.
    if (restartRoutine || !manager)
        return;
    restart = true;
    restartRoutine = manager->StartRoutine(RunRestart(Engine::Ref<UiDataStorageNodeBounce>(*this)));
}

// Holds a reference instead of a raw pointer because the node may be gone after the wait.
Engine::Routine UiDataStorageNodeBounce::RunRestart(Engine::Ref<UiDataStorageNodeBounce> node) {
    co_await Engine::NextFrame();
    if (UiDataStorageNodeBounce* live = node.Get()) {
        live->restart = false;
        live->restartRoutine.reset();
    }
}

void UiDataStorageNodeBounce::OnShutdown() {
    if (restartRoutine)
        if (Torvane::Ui::UiManager* manager = Manager())
            manager->StopRoutine(*restartRoutine);
    // Reset even without a manager, since a handle left behind would block later Trigger calls.
    restartRoutine.reset();
    restart = false;
    UiDataStorageNode::OnShutdown();
}

} // namespace Template
