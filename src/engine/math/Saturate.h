#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace Engine {

/// The one road from a double to an integer. The fraction is cut off toward zero; NaN gives 0; values beyond
/// the type's range, infinities included, give its maximum or minimum. Tables use the largest double for "no
/// row", which therefore reads as the largest integer.
template <std::integral T = int>
requires(!std::same_as<T, bool>) [[nodiscard]] constexpr T SaturateToInt(double value) {
    using Limits = std::numeric_limits<T>;
    // 2^digits is one past the maximum and exact as a double; the signed minimum is its negation, also exact.
    constexpr double upper = static_cast<double>(std::uint64_t{1} << (Limits::digits - 1)) * 2.0;
    constexpr double lower = Limits::is_signed ? -upper : 0.0;
    if (value != value) {
        return T{0};
    }
    if (value >= upper) {
        return Limits::max();
    }
    if (value <= lower) {
        return Limits::min();
    }
    return static_cast<T>(value);
}

/// `SaturateToInt` for 64-bit counts such as money and epoch milliseconds.
[[nodiscard]] constexpr std::int64_t SaturateToInt64(double value) {
    return SaturateToInt<std::int64_t>(value);
}

} // namespace Engine
