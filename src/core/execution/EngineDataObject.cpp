/*
 * Gives a data asset a per-frame wrapper that exists from enabling until disabling or disposal.
 * Each enabling makes a new one, so registrations do not carry over and must be made again.
 */
#include "core/execution/EngineDataObject.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::EngineDataObject)

namespace Torvane {

std::string EngineDataObject::ToString() const { return "[" + Type().Name() + "]"; }

void EngineDataObject::DisposeWrapper() {
    // `OnDisabled` and `Dispose` both end here, in either order; the second call finds no wrapper
    // and does nothing.
    if (wrapper)
        wrapper->Dispose();
    wrapper.reset();
}

ObjectWrapper& EngineDataObject::Wrapper() const {
    if (!wrapper)
        throw Engine::NullReferenceError(ToString() + " is disabled or disposed");
    return *wrapper;
}

AsyncExecutorCollection& EngineDataObject::GetAsynchronousExecutors() {
    return Wrapper().GetAsynchronousExecutors();
}

void EngineDataObject::Reset() {
    if (wrapper)
        wrapper->Reset();
}

bool EngineDataObject::IsRegisteredForUpdate(UpdateType type) const {
    return wrapper && wrapper->IsRegisteredForUpdate(type);
}

void EngineDataObject::RegisterForUpdate(UpdateType type) { Wrapper().RegisterForUpdate(type); }

// Throws while the object is disabled, unlike `IsRegisteredForUpdate`, which then answers false.
void EngineDataObject::UnregisterForUpdate(UpdateType type) { Wrapper().UnregisterForUpdate(type); }

} // namespace Torvane
