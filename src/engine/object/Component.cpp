/*
 * Forwards a component's routine and delayed-call requests to the running application's scheduler,
 * passing the component as owner, and reports enabled changes to its scene object.
 */
#include "engine/object/Component.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Engine::Component)

namespace Engine {

Application& Component::App() const { return Application::Current(); }

void Component::SetEnabled(bool value) {
    if (enabled == value)
        return;
    enabled = value;
    // The flag is stored first, so the refresh sees the new value. Without an owner yet, only the
    // flag changes.
    if (owner)
        owner->RefreshComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return App().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) { App().Routines().Stop(routine); }

void Component::StopAllRoutines() { App().Routines().StopAllOf(*this); }

DelayedCallId Component::CallLater(double seconds, std::function<void()> action) {
    return App().Routines().CallLater(*this, seconds, std::move(action));
}

void Component::CancelCall(DelayedCallId call) { App().Routines().Cancel(call); }

} // namespace Engine
