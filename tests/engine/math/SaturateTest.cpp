/*
 * Checks that converting a double to an integer type truncates towards zero, stops at the limits
 * of the type and turns NaN into 0. One table drives the int and the 64-bit conversion together,
 * so values between the two ranges show where each one saturates.
 */
#include "engine/math/Saturate.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

TEST(Saturate, OutOfRangeGivesTheLimitsAndNanGivesZero) {
    using Engine::SaturateToInt;
    using Engine::SaturateToInt64;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double noRow = std::numeric_limits<double>::max();
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    constexpr std::int64_t longMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t longMin = std::numeric_limits<std::int64_t>::min();

    // Around the int limit, 2147483647.9 truncates to a value that still fits, while 2147483648
    // saturates as int but stays exact in 64 bits.
    const struct {
        double value;
        int asInt;
        std::int64_t asInt64;
    } cases[] = {
        {0.0, 0, 0},
        {-0.0, 0, 0},
        {2.9, 2, 2},
        {-2.9, -2, -2},
        {nan, 0, 0},
        {inf, intMax, longMax},
        {-inf, intMin, longMin},
        {noRow, intMax, longMax},
        {2147483647.0, intMax, 2147483647},
        {2147483647.9, intMax, 2147483647},
        {2147483648.0, intMax, 2147483648},
        {-2147483648.0, intMin, -2147483648LL},
        {-2147483649.0, intMin, -2147483649LL},
        {9223372036854775807.0, intMax, longMax}, // the double is 2^63, one past the maximum
        {-9223372036854775808.0, intMin, longMin},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SaturateToInt(c.value), c.asInt) << c.value;
        EXPECT_EQ(SaturateToInt64(c.value), c.asInt64) << c.value;
    }
    // The target type can be named, and its own limits then apply: an unsigned type stops at 0
    // below.
    EXPECT_EQ(SaturateToInt<std::uint8_t>(300.0), 255);
    EXPECT_EQ(SaturateToInt<std::uint8_t>(-1.0), 0);
    EXPECT_EQ(SaturateToInt<std::uint64_t>(noRow), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(SaturateToInt<std::int16_t>(-40000.0), -32768);
    // An out-of-range cast is not allowed in a constant expression, so this compiles only if the
    // limit is tested before casting.
    static_assert(SaturateToInt(1e300) == intMax);
}
