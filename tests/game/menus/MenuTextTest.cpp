/*
 * Checks the menus' text helpers as plain functions, with no application behind them.
 */
#include "game/menus/MenuText.h"

#include <gtest/gtest.h>

namespace Game {

TEST(MenuText, PlaceholdersAreFilledByNumberAndEverythingElseIsKept) {
    // Two arguments make 0 and 1 the valid numbers, so {2} has nothing to take and stays as
    // written.
    const std::vector<std::string> arguments{"3", "10"};
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{0} of {1} gates open", "3 of 10 gates open"},
        {"{1}/{0}/{1}", "10/3/10"},
        {"{2} stays, {} stays, {x} stays", "{2} stays, {} stays, {x} stays"},
        {"no placeholder", "no placeholder"},
        {"{0", "{0"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(MenuText::Fill(pattern, arguments), expected) << pattern;
}

TEST(MenuText, NumbersAreWrittenAsTheMenusShowThem) {
    EXPECT_EQ(MenuText::Fixed(2.5, 2), "2.50");
    // The double nearest to 0.005 lies slightly above the half, so it rounds up.
    EXPECT_EQ(MenuText::Fixed(0.005, 2), "0.01");
    EXPECT_EQ(MenuText::General(3), "3");
    EXPECT_EQ(MenuText::General(1.5), "1.5");
    // Four digits are a minimum: 7 is padded, 12345 is not cut.
    EXPECT_EQ(MenuText::FourDigits(7), "0007");
    EXPECT_EQ(MenuText::FourDigits(12345), "12345");
}

} // namespace Game
