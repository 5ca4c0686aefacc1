/*
 * Checks the conversion from UTC seconds to a local calendar time, and the two clocks that use it.
 * The manual clock moves only when told to, so its readings are compared with fixed values. The
 * system clock is compared with the host's time within a tolerance, and its boot id is read from a
 * file the test writes.
 */
#include "engine/app/ManualClock.h"
#include "engine/app/SystemClock.h"
#include "engine/base/Errors.h"

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace {

using Engine::LocalDateTime;

TEST(DateTimeAt, GivesTheCalendarInTheZone) {
    struct Case {
        double utc;
        int offset;
        LocalDateTime expected;
    };
    // Expected values run year, month, day, hour, minute, second, weekday with Sunday as 0, and
    // offset in seconds. For example, 1709164799 is the last second of 28 February 2024 in UTC; an
    // hour ahead, that is 00:59:59 on the 29th.
    const Case cases[] = {
        {0, 0, {1970, 1, 1, 0, 0, 0, 4, 0}},
        {1709164800.75, 0, {2024, 2, 29, 0, 0, 0, 4, 0}},             // leap day; fractions are dropped
        {1709164799, 3600, {2024, 2, 29, 0, 59, 59, 4, 3600}},        // an hour ahead of UTC
        {1704067200, -5 * 3600, {2023, 12, 31, 19, 0, 0, 0, -18000}}, // behind UTC, across a year
        {-0.5, 0, {1969, 12, 31, 23, 59, 59, 3, 0}},                  // just before the epoch rounds down
    };
    for (const auto& c : cases)
        EXPECT_EQ(Engine::DateTimeAt(c.utc, c.offset), c.expected) << c.utc << " " << c.offset;
}

TEST(ManualClock, AdvanceMovesEveryClockTogether) {
    Engine::ManualClock clock(1704067200, 3600, "first");
    // Boot time need not begin at zero, so the later check is relative to this reading.
    double boot = clock.SecondsSinceBoot();
    clock.Advance(90.5);
    EXPECT_DOUBLE_EQ(clock.UtcSeconds(), 1704067290.5);
    EXPECT_DOUBLE_EQ(clock.SecondsSinceStart(), 90.5);
    EXPECT_DOUBLE_EQ(clock.SecondsSinceBoot(), boot + 90.5);
    // The start is midnight UTC on 1 January 2024; 90 whole seconds and the one-hour offset give
    // 01:01:30.
    EXPECT_EQ(clock.LocalTime(), (LocalDateTime{2024, 1, 1, 1, 1, 30, 1, 3600}));
    EXPECT_EQ(clock.BootId(), "first");
    // NaN compares false with everything, so a check for negative steps alone would let it
    // through.
    for (double bad :
         {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(clock.Advance(bad), Engine::ArgumentError) << bad;
}

TEST(ManualClock, RebootRestartsBootTimeUnderANewIdWhileTheWallClockGoesOn) {
    Engine::ManualClock clock(1000, 0, "first");
    clock.Advance(500);
    // Only the wall clock survives a reboot: it keeps 1000 + 500, while the times since start and
    // boot both return to zero.
    clock.Reboot("second");
    EXPECT_EQ(clock.BootId(), "second");
    EXPECT_EQ(clock.SecondsSinceBoot(), 0);
    EXPECT_EQ(clock.SecondsSinceStart(), 0);
    EXPECT_EQ(clock.UtcSeconds(), 1500);
    // Setting the wall clock leaves the time since boot alone, so that counts on from zero to 1.
    clock.SetUtcSeconds(900); // the user turns the device's clock back
    clock.Advance(1);
    EXPECT_EQ(clock.UtcSeconds(), 901);
    EXPECT_EQ(clock.SecondsSinceBoot(), 1);
}

TEST(SystemClock, ReadsTheDevicesClocks) {
    Engine::SystemClock clock;
    auto wall = static_cast<double>(std::time(nullptr));
    // The reference time has whole seconds only, so the tolerance covers the lost fraction and a
    // slow step between the two readings.
    EXPECT_NEAR(clock.UtcSeconds(), wall, 2);
    double start = clock.SecondsSinceStart();
    EXPECT_GE(start, 0);
    EXPECT_GE(clock.SecondsSinceStart(), start);
    EXPECT_GE(clock.SecondsSinceBoot(), clock.SecondsSinceStart());
    auto local = clock.LocalTime();
    auto utc = clock.UtcSeconds();
    EXPECT_EQ(local, Engine::DateTimeAt(std::floor(utc), local.utcOffsetSeconds))
        << "the second may turn over";
}

TEST(SystemClock, TakesTheBootIdFromItsFile) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-clock-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The file ends with a line break, which must not become part of the id.
    std::ofstream(folder / "boot_id") << "3f2c1e9a-0000-4000-8000-000000000001\n";
    EXPECT_EQ(Engine::SystemClock(folder / "boot_id").BootId(), "3f2c1e9a-0000-4000-8000-000000000001");
    // A file that cannot be found gives an empty id and no exception.
    EXPECT_EQ(Engine::SystemClock(folder / "missing").BootId(), "");
    std::filesystem::remove_all(folder);
}

} // namespace
