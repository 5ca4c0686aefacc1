#pragma once

#include "engine/base/Event.h"

#include <string>

namespace Template {

/// The link the game was opened with, and the links that reach it while it runs; the host fills it.
struct LaunchIntent {
    std::string data; // empty when the game was opened plainly
    Engine::Event<const std::string&> LinkOpened;
};

} // namespace Template
