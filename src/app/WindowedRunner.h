#pragma once

#include "app/AppOptions.h"
#include "app/GameHost.h"

namespace App {

/// Plays the game in a window until the player closes it: frames run while the window is shown,
/// minimising pauses the game and waits without using the processor, and closing the window or a
/// SIGTERM, SIGINT or SIGHUP quits.
int RunWindowed(GameHost& host, const AppOptions& options);

} // namespace App
