#pragma once

#include <string>

namespace Engine {

/// Every source of time the game reads. Replaced by a manual clock in tests and in the headless
/// driver, where all of them move together.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since the clock was made, never going back.
    [[nodiscard]] virtual double RealSeconds() const = 0;
    /// Seconds since 1970-01-01 UTC.
    [[nodiscard]] virtual double EpochSeconds() const = 0;
    /// The local time's offset from UTC, in seconds.
    [[nodiscard]] virtual int UtcOffsetSeconds() const = 0;
    /// Seconds since the device booted, time asleep included.
    [[nodiscard]] virtual double BootSeconds() const = 0;
    /// Differs after every reboot, so a stored boot time can be told from this boot's.
    [[nodiscard]] virtual std::string BootId() const = 0;
};

/// The machine's clocks.
class SystemClock final : public Clock {
public:
    SystemClock();
    [[nodiscard]] double RealSeconds() const override;
    [[nodiscard]] double EpochSeconds() const override;
    [[nodiscard]] int UtcOffsetSeconds() const override;
    [[nodiscard]] double BootSeconds() const override;
    [[nodiscard]] std::string BootId() const override;

private:
    double start;
    std::string bootId;
};

/// Clocks that move only when told to, all together.
class ManualClock final : public Clock {
public:
    explicit ManualClock(double epochSeconds = 1'800'000'000.0, double bootSeconds = 3600.0)
        : epoch(epochSeconds), boot(bootSeconds) {}

    [[nodiscard]] double RealSeconds() const override { return real; }
    [[nodiscard]] double EpochSeconds() const override { return epoch; }
    [[nodiscard]] int UtcOffsetSeconds() const override { return utcOffset; }
    [[nodiscard]] double BootSeconds() const override { return boot; }
    [[nodiscard]] std::string BootId() const override { return bootId; }

    /// Lets `seconds` pass on every clock.
    void Advance(double seconds) {
        real += seconds;
        epoch += seconds;
        boot += seconds;
    }
    /// The wall clock alone jumps, as when the user sets the date.
    void SetEpochSeconds(double value) { epoch = value; }
    void SetUtcOffsetSeconds(int value) { utcOffset = value; }
    /// A reboot after `secondsAway`: a new boot id and a boot clock that starts again.
    void Reboot(double secondsAway, double bootSecondsAfter = 60.0) {
        epoch += secondsAway;
        real += secondsAway;
        boot = bootSecondsAfter;
        bootId = "boot-" + std::to_string(++reboots);
    }

private:
    double real = 0;
    double epoch;
    double boot;
    int utcOffset = 0;
    int reboots = 0;
    std::string bootId = "boot-0";
};

} // namespace Engine
