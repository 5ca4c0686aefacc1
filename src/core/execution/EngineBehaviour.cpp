/*
 * Ties an `ObjectWrapper` to the component's life and forwards per-frame registration to it. Calls
 * that need the wrapper throw before creation and after destruction, while `Reset` and
 * `IsRegisteredForUpdate` accept its absence.
 */
#include "core/execution/EngineBehaviour.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::EngineBehaviour)

namespace Torvane {

void EngineBehaviour::OnCreated() { wrapper = std::make_unique<ObjectWrapper>(*this); }

void EngineBehaviour::OnDestroyed() {
    // Disposed before the reset because `reset` nulls the pointer first; a cancellation callback
    // that asks this component for its state still finds the wrapper.
    if (wrapper)
        wrapper->Dispose();
    wrapper.reset();
}

ObjectWrapper& EngineBehaviour::Wrapper() const {
    if (!wrapper)
        throw Engine::NullReferenceError(ToString() + " has not been created yet or has been destroyed");
    return *wrapper;
}

AsyncExecutorCollection& EngineBehaviour::GetAsynchronousExecutors() {
    return Wrapper().GetAsynchronousExecutors();
}

void EngineBehaviour::Reset() {
    if (wrapper)
        wrapper->Reset();
}

bool EngineBehaviour::IsRegisteredForUpdate(UpdateType type) const {
    return wrapper && wrapper->IsRegisteredForUpdate(type);
}

void EngineBehaviour::RegisterForUpdate(UpdateType type) { Wrapper().RegisterForUpdate(type); }

void EngineBehaviour::UnregisterForUpdate(UpdateType type) {
    // Returns before the lookup, so during quitting neither a missing wrapper nor an unregistered
    // phase throws.
    if (!isQuittingApplication)
        Wrapper().UnregisterForUpdate(type);
}

std::string EngineBehaviour::ToString() const { return "[" + Type().Name() + "]"; }

} // namespace Torvane
