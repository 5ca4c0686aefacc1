/*
 * Checks the hourly windows in which the advert manager counts rewarded videos, and the tracking
 * status it stores. The tests move the manual clock to put videos in chosen hours, then compare
 * the stored JSON text exactly, so a change of key order or spacing in it breaks them.
 */
#include "services/adverts/AdvertTest.h"

#include <map>

namespace {

using ServicesTest::AdvertTest;
using Torvane::Analytics::Tracking;
using Torvane::Utilities::Adverts::AdType;
using Torvane::Utilities::Adverts::AdvertManager;

constexpr double Hour = 3600;

class AdvertAccountingTest : public AdvertTest {
protected:
    AdvertAccountingTest() { clock->SetUtcSeconds(now); }

    /// Counts a video at `hoursAgo` hours before the test's time.
    void WatchAt(double hoursAgo) {
        clock->SetUtcSeconds(now - hoursAgo * Hour);
        manager->TrackDebugAdvert(AdType::VideoReward);
        clock->SetUtcSeconds(now);
    }
    [[nodiscard]] std::string Stored() const {
        return save->GetString(AdvertManager::TrackingWindowListKey, "");
    }
    [[nodiscard]] static std::string Window(int hour, int count) {
        // `eh` is the whole hour since the epoch, `rc` the videos counted in it.
        return "{\"eh\":" + std::to_string(hour) + ",\"rc\":" + std::to_string(count) + "}";
    }

    // With the time at 500000.5 hours, a video 0.4 hours ago falls at 500000.1 and stays in the
    // same window.
    const double now = 500000 * Hour + 1800; // half past the hour
    const int hour = 500000;
};

TEST_F(AdvertAccountingTest, VideosAreCountedPerHourNewestFirst) {
    StartManager();
    manager->TrackDebugAdvert(AdType::Interstitial); // only rewarded videos count
    EXPECT_EQ(Stored(), "");
    WatchAt(1);
    EXPECT_EQ(Stored(), "[" + Window(hour - 1, 1) + "]");
    WatchAt(0);
    WatchAt(0.4);
    EXPECT_EQ(Stored(), "[" + Window(hour, 2) + "," + Window(hour - 1, 1) + "]");
    EXPECT_EQ(manager->GetVideoRewardCount(now, now), 2);
    // Windows count whole: the range spans hours 499999 and 500000, giving 1 + 2 = 3.
    EXPECT_EQ(manager->GetVideoRewardCount(now - Hour, now), 3);
    EXPECT_EQ(manager->GetVideoRewardCount(now - 5 * Hour, now - 2 * Hour), 0);
}

TEST_F(AdvertAccountingTest, AWeekOfWindowsIsKeptAndOlderOnesGoWhenTheListIsStored) {
    // A week is 168 hours, so the window 167 hours back is the oldest kept and the one at exactly
    // 168 is dropped on storing. Days are whole divisions by 24: 167 gives 6, 168 gives 7, 200
    // gives 8.
    preferences->Set(AdvertManager::TrackingWindowListKey,
                     "[" + Window(hour - 24, 3) + "," + Window(hour - 167, 1) + "," + Window(hour - 168, 5) +
                         "," + Window(hour - 200, 7) + "]");
    StartManager();
    // Before anything is stored, old windows are still read.
    EXPECT_EQ(manager->DailyVideoRewardCount(), (std::map<int, int>{{1, 3}, {6, 1}, {7, 5}, {8, 7}}));
    WatchAt(0);
    EXPECT_EQ(Stored(),
              "[" + Window(hour, 1) + "," + Window(hour - 24, 3) + "," + Window(hour - 167, 1) + "]");
    EXPECT_EQ(manager->DailyVideoRewardCount(), (std::map<int, int>{{0, 1}, {1, 3}, {6, 1}}));
}

TEST_F(AdvertAccountingTest, AClockSetBackPutsTheEarlierHourInFront) {
    StartManager();
    WatchAt(0);
    WatchAt(30);
    // The latest video goes in front although its hour is earlier, so the list is not sorted by
    // hour.
    EXPECT_EQ(Stored(), "[" + Window(hour - 30, 1) + "," + Window(hour, 1) + "]");
    clock->SetUtcSeconds(now - 30 * Hour);
    // The window in the future is a day "ago" of -1: 30 hours ahead, divided toward zero.
    EXPECT_EQ(manager->DailyVideoRewardCount(), (std::map<int, int>{{-1, 1}, {0, 1}}));
}

TEST_F(AdvertAccountingTest, AStoredListThatDoesNotReadCountsAsEmpty) {
    for (const std::string& stored :
         {std::string("not json"), std::string("{\"eh\":1}"), std::string("[1,2]")}) {
        preferences->Set(AdvertManager::TrackingWindowListKey, stored);
        StartManager();
        WatchAt(0);
        EXPECT_EQ(Stored(), "[" + Window(hour, 1) + "]") << stored;
        // Ends this round's initialiser, so the next round starts a new one on the new stored
        // text.
        app.Destroy(*manager->GetInitialiser());
        Frame();
    }
    // Clears what was recorded on the way, which TearDown would otherwise report as failures.
    TakeErrors();
}

TEST_F(AdvertAccountingTest, MissingWindowsInAStoredListAreSkipped) {
    preferences->Set(AdvertManager::TrackingWindowListKey, "[null," + Window(hour, 2) + ",null]");
    StartManager();
    // The valid window between the nulls is found again and goes from 2 to 3.
    WatchAt(0);
    EXPECT_EQ(Stored(), "[" + Window(hour, 3) + "]");
}

TEST_F(AdvertAccountingTest, TheTrackingStatusIsStoredByNameAndReportedOnlyWhenItChanges) {
    StartManager();
    std::vector<Tracking> reports;
    manager->TrackingStatusHasChanged.Subscribe([&](Tracking value) { reports.push_back(value); });
    EXPECT_EQ(manager->TrackingStatus(), Tracking::Unknown);
    manager->SetTrackingStatus(Tracking::Unknown);
    manager->SetTrackingStatus(Tracking::Disabled);
    manager->SetTrackingStatus(Tracking::Disabled);
    // Two of the three calls repeat the current status, so just one report arrives.
    EXPECT_EQ(reports, std::vector<Tracking>{Tracking::Disabled});
    EXPECT_EQ(preferences->Get(AdvertManager::TrackingStatusKey), "Disabled");
}

TEST_F(AdvertAccountingTest, TimeSinceTheLastRewardedVideoCountsFromTheEpochBeforeTheFirst) {
    StartManager();
    // With no video recorded the last time counts as 0, so the result is the full UTC time in
    // seconds.
    EXPECT_EQ(manager->TimeSinceVideoRewardComplete(), now);
}

} // namespace
