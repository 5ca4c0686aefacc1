/*
 * Carries a populator from start to destruction. Start runs Setup once and picks polling or
 * observing, enabling and disabling then switch only the polling, and destruction undoes the
 * observing before Shutdown.
 */
#include "ui/binding/populators/UiPopulator.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiPopulator)

namespace Torvane::Ui {

void UiPopulator::OnStarted() {
    if (!Setup()) {
        SetEnabled(false);
        return;
    }
    if (UseObservers())
        RegisterObservers();
    else
        RegisterForUpdate();
    wasSetup = true;
    Refresh();
}

void UiPopulator::OnEnabled() {
    // Before a successful start there are no element values to refresh and no update to register.
    if (!wasSetup)
        return;
    if (!UseObservers())
        RegisterForUpdate();
    Refresh();
}

void UiPopulator::OnDisabled() {
    if (wasSetup && !UseObservers())
        UnregisterForUpdate();
}

void UiPopulator::OnDestroyed() {
    if (wasSetup) {
        if (UseObservers())
            UnregisterObservers();
        Shutdown();
    }
    EngineBehaviour::OnDestroyed();
}

UpdateState UiPopulator::OnUpdate() {
    if (const UiDataStorageNode* node = Node(); node && node->AnimatorReferenceCount() > 0)
        OnAnimate();
    Refresh();
    return UpdateState::Updating;
}

} // namespace Torvane::Ui
