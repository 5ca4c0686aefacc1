/*
 * Reads the system's clocks afresh on each call, keeping just the monotonic start time and the
 * boot id from construction. Local time comes from asking the zone for its offset and handing that
 * to `DateTimeAt`.
 */
#include "engine/app/SystemClock.h"

#include <cmath>
#include <ctime>
#include <fstream>

namespace Engine {
namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::string ReadFirstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    // A file that cannot be opened leaves `line` empty, which `BootId` then reports as unknown.
    std::getline(file, line);
    return line;
}

/// The zone's offset at `utcSeconds`, from the TZ setting, daylight saving included.
int UtcOffsetAt(double utcSeconds) {
    auto whole = static_cast<std::time_t>(std::floor(utcSeconds));
    std::tm fields{};
    ::localtime_r(&whole, &fields);
    // Seconds east of UTC, so positive where local time is ahead.
    return static_cast<int>(fields.tm_gmtoff);
}

} // namespace

SystemClock::SystemClock(const std::filesystem::path& bootIdFile)
    : startSeconds(Seconds(CLOCK_MONOTONIC)), bootId(ReadFirstLine(bootIdFile)) {}

double SystemClock::UtcSeconds() const { return Seconds(CLOCK_REALTIME); }

LocalDateTime SystemClock::LocalTime() const {
    // One reading serves both the offset and the fields, so they agree even at a daylight saving
    // change.
    double now = UtcSeconds();
    return DateTimeAt(now, UtcOffsetAt(now));
}

double SystemClock::SecondsSinceStart() const { return Seconds(CLOCK_MONOTONIC) - startSeconds; }

double SystemClock::SecondsSinceBoot() const { return Seconds(CLOCK_BOOTTIME); }

} // namespace Engine
