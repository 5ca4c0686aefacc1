#pragma once

#include "engine/math/Saturate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <string>

namespace Engine {

// Countdowns and durations as clock text. Fractions of a second are cut off, so a timer reads 00:00 only once
// it is really done; negative and NaN durations read as zero. The leading field holds the whole remainder, so
// 30 hours read 30:00:00 and 75 minutes 75:00.

/// "hh:mm:ss" from seconds.
[[nodiscard]] inline std::string FormatHoursMinutesSeconds(double seconds) {
    const std::int64_t total = std::max<std::int64_t>(SaturateToInt64(std::floor(seconds)), 0);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

/// "mm:ss" from seconds.
[[nodiscard]] inline std::string FormatMinutesSeconds(double seconds) {
    const std::int64_t total = std::max<std::int64_t>(SaturateToInt64(std::floor(seconds)), 0);
    return fmt::format("{:02}:{:02}", total / 60, total % 60);
}

} // namespace Engine
