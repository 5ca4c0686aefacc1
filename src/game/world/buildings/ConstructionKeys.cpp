/*
 * Turns clock time into local ticks, reads stored ticks back, prices the early finish of a
 * construction and tells whether the construction experiment is on.
 */
#include "game/world/buildings/ConstructionKeys.h"

#include "engine/app/Clock.h"
#include "idle/initialiser/IdleExperiment.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Game::ConstructionKeys {

namespace {

constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr double TicksPerSecond = 1e7;

} // namespace

std::int64_t LocalTicks(const Engine::Clock& clock) {
    const double local = clock.UtcSeconds() + clock.LocalTime().utcOffsetSeconds;
    return TicksAtUnixEpoch + static_cast<std::int64_t>(std::floor(local * TicksPerSecond));
}

double SecondsBetween(std::int64_t from, std::int64_t to) {
    return static_cast<double>(to - from) / TicksPerSecond;
}

// The number must fill the whole text: "12x" and an empty text both give 0, as does a value too
// large for 64 bits.
std::int64_t ParseTicks(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Minutes stay fractional until the final rounding: 90 seconds at a base of 10 cost 15, and 61
// seconds at a base of 1 cost 2.
int RushCost(double remainingSeconds, int costBase) {
    // A construction already due costs nothing: a negative price would pay the player.
    const float minutes = static_cast<float>(std::max(remainingSeconds, 0.0)) / 60.0f;
    return static_cast<int>(std::ceil(minutes * static_cast<float>(costBase)));
}

bool ModeOn(Template::IdleTemplateGameManager& economy) {
    // No experiment mode at all counts as off.
    const auto mode = economy.ExperimentMode();
    return mode.has_value() && *mode == Template::ExperimentMode::BuildingConstruction;
}

} // namespace Game::ConstructionKeys
