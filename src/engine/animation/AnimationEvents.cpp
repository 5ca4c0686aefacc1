/*
 * Passes each event, in the order given, to every receiver found on the object, each call through
 * the application's Guard.
 */
#include "engine/animation/AnimationEvents.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"

namespace Engine {

void SendAnimationEvents(SceneObject& object, const std::vector<AnimationEvent>& events) {
    if (events.empty())
        return;
    // Collected once, so a receiver added during these calls gets none of them.
    std::vector<AnimationEventReceiver*> receivers;
    object.GetComponents(receivers);
    Application& app = Application::Current();
    for (const AnimationEvent& event : events)
        for (AnimationEventReceiver* receiver : receivers)
            app.Guard("animation event", [&] { receiver->OnAnimationEvent(event); });
}

} // namespace Engine
