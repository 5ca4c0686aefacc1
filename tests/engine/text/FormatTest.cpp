/*
 * Checks that clock texts drop fractions of a second instead of rounding, and that the largest
 * unit grows past its usual limit.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>
#include <limits>

TEST(Format, ClockTextCutsFractionsAndKeepsLongDurations) {
    using Engine::FormatHoursMinutesSeconds;
    using Engine::FormatMinutesSeconds;
    EXPECT_EQ(FormatHoursMinutesSeconds(0), "00:00:00");
    EXPECT_EQ(FormatHoursMinutesSeconds(3661.9), "01:01:01");
    EXPECT_EQ(FormatHoursMinutesSeconds(30 * 3600), "30:00:00");
    EXPECT_EQ(FormatHoursMinutesSeconds(-5), "00:00:00");
    // NaN and negative durations read as zero. Thirty hours do not wrap at 24.
    EXPECT_EQ(FormatHoursMinutesSeconds(std::numeric_limits<double>::quiet_NaN()), "00:00:00");
    EXPECT_EQ(FormatMinutesSeconds(59.99), "00:59");
    EXPECT_EQ(FormatMinutesSeconds(75 * 60 + 5), "75:05");
    EXPECT_EQ(FormatMinutesSeconds(0.5), "00:00");
}
