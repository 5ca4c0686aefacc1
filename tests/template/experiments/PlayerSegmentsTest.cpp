/*
 * Checks how a player's segment is chosen from two tables: a region leads to a tier, and the first
 * segment row of that tier whose requirements hold gives the name. The fixture builds the tables
 * in memory, and the order of the calls to Tier and Segment is the order of the rows. The other
 * tests take the parts singly: the requirements of one row, and the counting of days from the
 * first launch.
 */
#include "template/experiments/PlayerSegments.h"

#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"

#include <gtest/gtest.h>

namespace {

using Template::MetaDataStorageTemplateSegment;
using Template::MetaDataStorageTemplateSegmentTier;
using Template::PlayerSegments;

class PlayerSegmentsTest : public ::testing::Test {
protected:
    MetaDataStorageTemplateSegmentTier* Tier(const std::string& region, const std::string& tier) {
        auto& row = Engine::DataAsset::Create<MetaDataStorageTemplateSegmentTier>();
        row.region = region;
        row.tier = tier;
        tiers.push_back(&row);
        return &row;
    }
    // Returns the row so that a test can add requirements; until then it has only its id and tier.
    MetaDataStorageTemplateSegment& Segment(const std::string& id, const std::string& tier) {
        auto& row = Engine::DataAsset::Create<MetaDataStorageTemplateSegment>();
        row.id = id;
        row.tier = tier;
        segments.push_back(&row);
        return row;
    }
    // The defaults describe a player on the first day with no adverts counted and a long time
    // since the last one.
    std::string Choose(const std::string& region, int day = 1, const std::map<int, int>& adverts = {},
                       int sinceAdvert = 1000000) {
        return PlayerSegments::Choose(tiers, segments, region, day, adverts, sinceAdvert);
    }

    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    std::vector<MetaDataStorageTemplateSegmentTier*> tiers;
    std::vector<MetaDataStorageTemplateSegment*> segments;
};

TEST_F(PlayerSegmentsTest, TheFirstRowThatHoldsNamesTheSegment) {
    EXPECT_EQ(Choose("US"), "default"); // no tables
    Tier("US", "t1");
    Tier("DE", "t2");
    Segment("t1_a", "t1");
    Segment("t1_b", "t1");
    Segment("untiered", "");
    // Both t1 rows hold for this player, so their order decides.
    EXPECT_EQ(Choose("US"), "t1_a");
    // DE has the tier t2, which no segment row names. The row without a tier does not step in for
    // it, so the result is "default".
    EXPECT_EQ(Choose("DE"), "default");
    // FR has no tier row at all, and such a region does match the segment row whose tier is empty.
    EXPECT_EQ(Choose("FR"), "untiered");
    EXPECT_EQ(Choose("us"), "untiered"); // regions compare exactly
}

TEST_F(PlayerSegmentsTest, RowsRequireTheirDayAdvertCountsAndRecentAdvert) {
    struct Case {
        const char* what;
        std::function<void(MetaDataStorageTemplateSegment&)> require;
        int day;
        std::map<int, int> adverts;
        int sinceAdvert;
        bool matches;
    };
    const auto firstDay = [](MetaDataStorageTemplateSegment& row) { row.day1 = true; };
    const auto threeDays = [](MetaDataStorageTemplateSegment& row) { row.threeDayAdverts = 3; };
    const auto sevenDays = [](MetaDataStorageTemplateSegment& row) { row.sevenDayAdverts = 2; };
    const auto today = [](MetaDataStorageTemplateSegment& row) { row.oneDayAdverts = 1; };
    const auto recent = [](MetaDataStorageTemplateSegment& row) { row.timeSinceAdvert = 600; };
    // The map goes from days ago to adverts watched, with 1 for yesterday. A three-day window
    // reaches back to key 2, so {1: 1, 2: 2} gives 3 and holds, while {1: 1, 2: 1, 3: 1} gives
    // only 2. The seven-day window likewise takes key 6 and leaves out key 7. The time limit is
    // inclusive: 600 holds, 601 does not.
    const std::vector<Case> cases{
        {"first day", firstDay, 1, {}, 0, true},
        {"second day", firstDay, 2, {}, 0, false},
        {"yesterday and the day before", threeDays, 5, {{1, 1}, {2, 2}}, 0, true},
        {"one of them four days ago", threeDays, 5, {{1, 1}, {2, 1}, {3, 1}}, 0, false},
        {"within the week", sevenDays, 9, {{6, 2}}, 0, true},
        {"a week ago", sevenDays, 9, {{7, 2}}, 0, false},
        {"none today", today, 3, {{1, 4}}, 0, false},
        {"600 s after a video", recent, 3, {}, 600, true},
        {"601 s after a video", recent, 3, {}, 601, false},
        {"never watched one", recent, 3, {}, 1700000000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh row for each case, so that one requirement at a time is set and the others stay
        // at their defaults.
        MetaDataStorageTemplateSegment row;
        c.require(row);
        EXPECT_EQ(row.CheckRequirements("", c.day, c.adverts, c.sinceAdvert), c.matches);
    }
}

TEST_F(PlayerSegmentsTest, DaysAreWholeSpansOfTwentyFourHoursFromTheFirstLaunch) {
    const double first = 1.7e9;
    EXPECT_EQ(PlayerSegments::Day(first, first), 1);
    // The day is the number of whole 86400-second spans plus one: 86399 s gives 0 + 1 = 1, and
    // 86400 s gives 1 + 1 = 2. Midnight plays no part.
    EXPECT_EQ(PlayerSegments::Day(first, first + 86399), 1);
    EXPECT_EQ(PlayerSegments::Day(first, first + 86400), 2);
    EXPECT_EQ(PlayerSegments::Day(first, first - 5000), 1); // a clock put back counts as no time
    // The second argument is the clock's local offset in seconds, which the wall-clock time has to
    // include.
    Engine::ManualClock clock(1.7e9, 3600);
    EXPECT_EQ(PlayerSegments::LocalWallClockSeconds(clock), 1.7e9 + 3600);
}

} // namespace
