#pragma once

#include "app/AppOptions.h"
#include "app/GameHost.h"
#include "engine/ui/input/InputState.h"

#include <cstdint>
#include <optional>

namespace App {

/// Plays the game in a window until the player closes it: frames run while the window is shown,
/// minimising pauses the game and waits without using the processor, and closing the window or a
/// SIGTERM, SIGINT or SIGHUP quits.
int RunWindowed(GameHost& host, const AppOptions& options);

/// The game's key for a window's key code: Escape is the back key, and the editing keys of a text
/// field are themselves. Other keys reach the game only as the text they type.
std::optional<Engine::Key> GameKeyOf(std::int32_t keyCode);

} // namespace App
