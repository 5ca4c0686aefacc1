#pragma once

#include "engine/app/ManualClock.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {

/// A manual clock handed to an application, which owns its clock, while the caller keeps the one
/// clock that runs on across relaunches, as a device's does.
class SharedClock final : public Clock {
public:
    explicit SharedClock(std::shared_ptr<ManualClock> source) : clock(std::move(source)) {}
    [[nodiscard]] double UtcSeconds() const override { return clock->UtcSeconds(); }
    [[nodiscard]] LocalDateTime LocalTime() const override { return clock->LocalTime(); }
    [[nodiscard]] double SecondsSinceStart() const override { return clock->SecondsSinceStart(); }
    [[nodiscard]] double SecondsSinceBoot() const override { return clock->SecondsSinceBoot(); }
    [[nodiscard]] std::string BootId() const override { return clock->BootId(); }

private:
    std::shared_ptr<ManualClock> clock;
};

} // namespace Engine
