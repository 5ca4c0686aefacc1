#pragma once

#include "engine/app/Clock.h"

namespace Engine {

/// Clocks that move only when told, all together, for tests and the headless driver.
class ManualClock final : public Clock {
public:
    /// Starts at `utcSeconds` in a zone `utcOffsetSeconds` ahead of UTC, one minute after boot.
    explicit ManualClock(double utcSeconds = 1.7e9, int utcOffsetSeconds = 0, std::string bootId = "boot-1");

    [[nodiscard]] double UtcSeconds() const override { return utcSeconds; }
    [[nodiscard]] LocalDateTime LocalTime() const override {
        return DateTimeAt(utcSeconds, utcOffsetSeconds);
    }
    [[nodiscard]] double SecondsSinceStart() const override { return sinceStart; }
    [[nodiscard]] double SecondsSinceBoot() const override { return sinceBoot; }
    [[nodiscard]] std::string BootId() const override { return bootId; }

    /// Lets `seconds` pass on every clock; throws `Engine::ArgumentError` for a negative or non-finite span.
    void Advance(double seconds);
    /// Moves the wall clock alone, as a user changing the device's time does.
    void SetUtcSeconds(double seconds) { utcSeconds = seconds; }
    void SetUtcOffsetSeconds(int seconds) { utcOffsetSeconds = seconds; }
    /// A new boot: the boot and start clocks begin again at 0 under a new id; the wall clock goes on.
    void Reboot(std::string newBootId);

private:
    double utcSeconds;
    int utcOffsetSeconds;
    double sinceStart = 0;
    double sinceBoot = 60;
    std::string bootId;
};

} // namespace Engine
