/*
 * Checks the conversion of a calendar time to ticks of 100 nanoseconds, counted from midnight on 1
 * January of year 1.
 */
#include "game/world/manager/IdleGameManager.h"

#include <gtest/gtest.h>

TEST(IdleGameManager, TheFirstBootDateIsKeptAsTicksSinceTheFirstDayOfYearOne) {
    struct Case {
        Engine::LocalDateTime time;
        std::int64_t ticks;
    };
    // The second case is 730119 whole days of 864000000000 ticks each; the third adds 45015
    // seconds for 12:30:15.
    for (const Case& each : {Case{{1, 1, 1, 0, 0, 0}, 0}, Case{{2000, 1, 1, 0, 0, 0}, 630822816000000000},
                             Case{{2024, 2, 29, 12, 30, 15}, 638448066150000000}})
        EXPECT_EQ(Game::IdleGameManager::Ticks(each.time), each.ticks) << each.time.year;
}
