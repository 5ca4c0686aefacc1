/*
 * Checks the countdown text at its edges: zero and negative times show 00:00, 3599 seconds still
 * show minutes and seconds, and 3725 split into 1 hour, 2 minutes and 5 seconds.
 */
#include "game/buffs/BuffPowerUp.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

TEST(BuffPowerUp, TheTimeLeftShowsHoursOnlyFromAnHourOn) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"},       {-5, "00:00"},      {59, "00:59"},
                                                 {75, "01:15"},      {3599, "59:59"},    {3600, "01:00:00"},
                                                 {3725, "01:02:05"}, {36000, "10:00:00"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(Game::BuffPowerUp::FormatRemaining(seconds), shown) << seconds;
}

} // namespace
