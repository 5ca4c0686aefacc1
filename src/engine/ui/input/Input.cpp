/*
 * Stores an application's Input among its services on first request, and has the frame's input
 * stage advance the state through BeginFrame before applying queued events.
 */
#include "engine/ui/input/Input.h"

#include "engine/app/Application.h"

namespace Engine {

Input::Input(Application& app) {
    app.AddFrameWork(FrameStage::Input, lifetime.Token(), [this] { state.BeginFrame(); });
}

Input& Input::Of(Application& app) {
    Services& services = app.GetServices();
    if (Input* found = services.Find<Input>())
        return *found;
    services.Set(std::make_shared<Input>(app));
    return *services.Find<Input>();
}

Input& Input::Current() { return Of(Application::Current()); }

} // namespace Engine
