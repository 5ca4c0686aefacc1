#pragma once

#include "engine/app/Clock.h"

#include <filesystem>

namespace Engine {

/// The device's clocks: the real-time, monotonic and boot-time clocks and the local time zone.
class SystemClock final : public Clock {
public:
    /// Reads the boot id once, from `bootIdFile`.
    explicit SystemClock(const std::filesystem::path& bootIdFile = "/proc/sys/kernel/random/boot_id");

    [[nodiscard]] double UtcSeconds() const override;
    [[nodiscard]] LocalDateTime LocalTime() const override;
    [[nodiscard]] double SecondsSinceStart() const override;
    [[nodiscard]] double SecondsSinceBoot() const override;
    [[nodiscard]] std::string BootId() const override { return bootId; }

private:
    double startSeconds; // the monotonic clock when this clock was made
    std::string bootId;
};

} // namespace Engine
