#pragma once

#include "engine/base/Event.h"
#include "engine/ui/input/InputState.h"

namespace Engine {

class Application;

/// The application's input: the host (the window, a driver, a test) pushes events into its
/// state, and the state moves on to a new frame at the start of each frame's input stage.
class Input {
public:
    explicit Input(Application& app);

    /// The application's input, made on first use.
    static Input& Of(Application& app);
    static Input& Current();

    [[nodiscard]] InputState& State() { return state; }
    [[nodiscard]] const InputState& State() const { return state; }

private:
    InputState state;
    Lifetime lifetime;
};

} // namespace Engine
