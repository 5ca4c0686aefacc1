#pragma once

#include <cstdint>

namespace Engine {

/// The frame clocks of the application, in seconds.
struct Time {
    double time = 0;         // scaled time since start
    double deltaTime = 0;    // scaled length of this frame
    double unscaledTime = 0; // unscaled time since start
    double unscaledDeltaTime = 0;
    double realTime = 0; // unscaled seconds since the run began, from the clock
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double maximumDeltaTime = 1.0 / 3.0; // a longer frame (a stall, a debugger) is cut to this
    std::uint64_t frameCount = 0;
};

} // namespace Engine
