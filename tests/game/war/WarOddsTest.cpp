/*
 * Checks the war's odds and timer text as plain functions of their arguments, with no war running.
 * The tables concentrate on the edges: no fighters on a side, equal strength, caps, rounding and
 * unit changes.
 */
#include "game/war/WarOdds.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::WarOdds;

TEST(WarOdds, TheBattleChanceIsTheFairDuelChanceAndEndsWithoutDefendersOrAttackers) {
    struct Case {
        int attackers, defenders;
        double chance;
    };
    // Each duel is even and removes one fighter from the losing side. Two attackers against one
    // defender win at once or after one loss: 1/2 + 1/4 = 0.75.
    for (const Case& c :
         {Case{3, 3, 0.5}, Case{2, 1, 0.75}, Case{1, 2, 0.25}, Case{3, 1, 0.875}, Case{1, 3, 0.125},
          Case{4, 1, 0.9375}, Case{0, 0, 0.5}, Case{5, 0, 1.0}, Case{0, 4, 0.0}})
        EXPECT_DOUBLE_EQ(CalculateWinPercentage(c.attackers, c.defenders), c.chance)
            << c.attackers << " against " << c.defenders;
    EXPECT_DOUBLE_EQ(Factorial(0), 1);
    EXPECT_DOUBLE_EQ(Factorial(5), 120);
}

TEST(WarOdds, ADuelIsEvenPlusTheBonusUntilTheAttackerLeadsThenGrowsToTheCap) {
    // The 0.05 is added to an even 0.5 and 0.9 is the cap. Being behind costs nothing: 2 against 5
    // gives the same 0.55 as 5 against 5.
    const Game::WarTuning tuning{0.05f, 1.0, 0.9f, 0};
    EXPECT_FLOAT_EQ(GetNewWeight(2, 5, tuning), 0.55f);
    EXPECT_FLOAT_EQ(GetNewWeight(5, 5, tuning), 0.55f);
    EXPECT_FLOAT_EQ(GetNewWeight(9, 1, tuning), 0.9f);
    EXPECT_FLOAT_EQ(GetNewWeight(3, 1, tuning), 0.8f); // 0.55 + 0.5 x 0.5
}

TEST(WarOdds, AGreatSuccessNeedsMoreThanTheRequiredPowerAndIsCertainAtDouble) {
    struct Case {
        int power, required;
        float chance;
    };
    // The chance is the surplus over the required power in percent, held between 0 and 100. Halves
    // go to the even number: 201 of 200 is 0.5 and gives 0, 203 of 200 is 1.5 and gives 2.
    for (const Case& c : {Case{150, 100, 50}, Case{100, 100, 0}, Case{90, 100, 0}, Case{200, 100, 100},
                          Case{350, 100, 100}, Case{101, 200, 0}, Case{201, 200, 0}, Case{203, 200, 2}})
        EXPECT_EQ(GetDispatchCritPercentage(c.power, c.required), c.chance) << c.power << " / " << c.required;
}

TEST(WarOdds, TimersShowTheirLargestUnitsAndRollOverAtWholeHoursAndDays) {
    struct Case {
        int seconds;
        const char* text;
    };
    // A larger unit appears only once its length is exceeded, so 60 stays "60s" while 61 becomes
    // "1m 1s". Negative time gives an empty text.
    for (const Case& c :
         {Case{0, "0s"}, Case{59, "59s"}, Case{60, "60s"}, Case{61, "1m 1s"}, Case{3600, "60m 0s"},
          Case{3661, "1h 1m 1s"}, Case{86400, "24h 0m 0s"}, Case{90061, "1d 1h 1m 1s"}, Case{-5, ""}})
        EXPECT_EQ(FormatTimer(c.seconds), c.text) << c.seconds;
}

} // namespace
