#pragma once

#include <string>

namespace Engine {

/// A calendar date and wall-clock time in some zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;            // 1 to 12
    int day = 1;              // 1 to 31
    int hour = 0;             // 0 to 23
    int minute = 0;           // 0 to 59
    int second = 0;           // 0 to 60, for a leap second
    int weekday = 4;          // 0 is Sunday
    int utcOffsetSeconds = 0; // local time minus UTC

    bool operator==(const LocalDateTime&) const = default;
};

/// The date and time at `utcSeconds` in a zone `utcOffsetSeconds` ahead of UTC.
[[nodiscard]] LocalDateTime DateTimeAt(double utcSeconds, int utcOffsetSeconds);

/// Every clock the game reads; the application owns one, and tests and the headless driver use
/// `ManualClock` in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since 1970-01-01 UTC; jumps when the user changes the device's time.
    [[nodiscard]] virtual double UtcSeconds() const = 0;
    [[nodiscard]] virtual LocalDateTime LocalTime() const = 0;
    /// Seconds since this clock was made; never goes back, stops while the device sleeps.
    [[nodiscard]] virtual double SecondsSinceStart() const = 0;
    /// Seconds since the device booted, sleep included; compare only within one `BootId`.
    [[nodiscard]] virtual double SecondsSinceBoot() const = 0;
    /// Changes at every boot; empty when the device does not tell.
    [[nodiscard]] virtual std::string BootId() const = 0;
};

} // namespace Engine
