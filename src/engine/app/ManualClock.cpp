/*
 * Moves the wall, start and boot clocks together in `Advance`, while `Reboot` sets just the last
 * two back.
 */
#include "engine/app/ManualClock.h"

#include "engine/base/Errors.h"

#include <cmath>
#include <utility>

namespace Engine {

ManualClock::ManualClock(double utcSeconds, int utcOffsetSeconds, std::string bootId)
    : utcSeconds(utcSeconds), utcOffsetSeconds(utcOffsetSeconds), bootId(std::move(bootId)) {}

void ManualClock::Advance(double seconds) {
    // Tested before the first addition, so a refused span leaves the three clocks in step.
    if (!std::isfinite(seconds) || seconds < 0)
        throw Engine::ArgumentError("a clock advances by a finite, non-negative number of seconds");
    utcSeconds += seconds;
    sinceStart += seconds;
    sinceBoot += seconds;
}

void ManualClock::Reboot(std::string newBootId) {
    bootId = std::move(newBootId);
    sinceStart = 0;
    sinceBoot = 0;
}

} // namespace Engine
