/*
 * Checks how TemplateAnalyticsManager counts sessions and reports play time, advert revenue and
 * deep links, judged by the events it sends and by its own counters. Launch starts a host with a
 * new manager, then PauseAndResume, Pass or a direct call on the manager supplies the behaviour,
 * and a recording back end holds the events to compare. Launch has to come first, because it sets
 * the manager, host and save pointers that the tests use. Saved state outlasts Close and is picked
 * up by the next Launch, unless the test clears the preference store in between. The formatting
 * test at the end needs no launch and calls static functions only.
 */
#include "template/analytics/TemplateAnalyticsTest.h"

#include <gmock/gmock.h>

namespace {

using Template::TemplateAnalyticsManager;
using TemplateTest::AnalyticsTest;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using AdvertType = Torvane::Analytics::AdvertType;

// std::stod throws on text that does not start with a number, so a value of the wrong kind fails
// the test instead of passing as zero.
double NumberOf(const Torvane::Analytics::EventValue& value) {
    return std::stod(Torvane::Analytics::EventValueText(value));
}

TEST_F(AnalyticsTest, AFreshInstallSendsItsFirstLaunchBeforeCountingTheFirstSession) {
    Launch();
    const std::vector<std::string> lines = EventLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[0], testing::StartsWith("First_Launch Platform="));
    EXPECT_THAT(lines[0], testing::EndsWith("Session_Count=0"));
    EXPECT_EQ(lines[1], "Design Value=0 0=Session 1=1");
    EXPECT_EQ(manager->SessionCount(), 1);
    EXPECT_TRUE(manager->FirstSession());
    EXPECT_EQ(save->GetInt("Analytics_First_Launch", 0), manager->EpochSeconds());
    EXPECT_EQ(manager->SecondsSinceFirstLaunch(), 0);
}

TEST_F(AnalyticsTest, ALaunchAfterAnHourAwayOpensTheSecondSessionWithTheWallClockTimeAway) {
    Launch();
    Pass(100);
    Close();
    // No manager is alive while the wall clock moves, so the next one can learn the time away only
    // from what was saved. The 100 s played plus these 3600 s give the 3700 s since the first
    // launch.
    clock->SetUtcSeconds(clock->UtcSeconds() + 3600);
    Frame();
    Launch();
    EXPECT_EQ(manager->SessionCount(), 2);
    EXPECT_FALSE(manager->FirstSession());
    EXPECT_EQ(Count("First_Launch"), 0);
    const auto* session = LastEvent("Design");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(Torvane::Analytics::EventValueText(*session->data.Find("1")), "2");
    EXPECT_NEAR(NumberOf(*session->data.Find("Value")), 3600, 1);
    EXPECT_EQ(manager->SecondsSinceFirstLaunch(), 3700);
}

TEST_F(AnalyticsTest, OnlyAResumeAfterMoreThanAMinuteAwayOpensASession) {
    struct Case {
        double away;
        int sessions;
    };
    // The two cases lie on either side of a minute; exactly 60 s is not pinned. After 59 s the
    // count stays 1 and nothing ends. After 61 s it is 2 and the first session has ended, so the
    // number of ends is the count minus one.
    for (const Case& c : {Case{59, 1}, Case{61, 2}}) {
        SCOPED_TRACE(c.away);
        Launch();
        int ended = 0;
        manager->sessionEndedEvent.Subscribe([&] { ++ended; });
        ClearEvents();
        PauseAndResume(30, c.away);
        EXPECT_EQ(manager->SessionCount(), c.sessions);
        EXPECT_EQ(ended, c.sessions - 1);
        // The time in the background is neither play nor online time.
        EXPECT_NEAR(manager->TotalPlayDuration(), 30, 0.01);
        EXPECT_NEAR(manager->TotalOnlineSeconds(), 30, 0.01);
        if (c.sessions == 2) {
            const auto* session = LastEvent("Design");
            ASSERT_NE(session, nullptr);
            EXPECT_NEAR(NumberOf(*session->data.Find("Value")), c.away, 0.01);
        }
        Close();
        // Makes the next case a fresh install again; with the saved count left in place its
        // sessions would not start from 1.
        preferences->DeleteAll();
    }
}

TEST_F(AnalyticsTest, TheTimeAwayOfAResumeIsMeasuredOnTheRealTimeClock) {
    Launch();
    manager->OnPause(true);
    // The wall clock now claims a day more than has passed. A manager that used it would report
    // over 86400 s away instead of the 120 s that follow.
    clock->SetUtcSeconds(clock->UtcSeconds() + 86400); // the user moves the device's clock
    Pass(120);
    ClearEvents();
    manager->OnPause(false);
    EXPECT_EQ(manager->SessionCount(), 2);
    const auto* session = LastEvent("Design");
    ASSERT_NE(session, nullptr);
    EXPECT_NEAR(NumberOf(*session->data.Find("Value")), 120, 0.01);
}

TEST_F(AnalyticsTest, TheTenthCountedSessionSendsTheAverageSessionLengthBucketOnce) {
    struct Case {
        double length;
        std::string event;
    };
    for (const Case& c : {Case{400, "Monetisation:avgsession_300"}, Case{5, "Monetisation:avgsession_0"}}) {
        SCOPED_TRACE(c.event);
        Launch();
        PauseAndResume(1, 61); // a stretch of a second does not count
        // Nine counted stretches are still one short of the tenth. The second of play before them
        // opened a session but is left out of MonetisationSessionCount, which is why that reads 10
        // after eleven stretches.
        for (int session = 0; session < 9; ++session)
            PauseAndResume(c.length, 61);
        EXPECT_EQ(Count(c.event), 0);
        PauseAndResume(c.length, 61);
        EXPECT_EQ(Count(c.event), 1);
        EXPECT_EQ(manager->MonetisationSessionCount(), 10);
        PauseAndResume(c.length, 61);
        EXPECT_EQ(Count(c.event), 1);
        EXPECT_EQ(manager->MonetisationSessionCount(), 11);
        Close();
        preferences->DeleteAll();
    }
}

TEST_F(AnalyticsTest, TheFiveMinuteMarkIsSentOnceInALifetime) {
    Launch();
    // 290 s is below the 300 s mark, and the next 20 s bring the total to 310 s. The absences of
    // one second are too short to open a session.
    PauseAndResume(290, 1);
    EXPECT_EQ(Count("TotalPlayTime"), 0);
    PauseAndResume(20, 1);
    ASSERT_EQ(Count("TotalPlayTime"), 1);
    EXPECT_EQ(Torvane::Analytics::EventValueText(*LastEvent("TotalPlayTime")->data.Find("First")),
              "FiveMinutes");
    PauseAndResume(600, 1);
    EXPECT_EQ(Count("TotalPlayTime"), 1);
}

TEST_F(AnalyticsTest, SessionsFromTheTwoHundredAndFiftiethOnSendNoSessionEvent) {
    Launch();
    // The first resume makes this session 249, which still sends its event; the second makes it
    // 250, which sends none. That leaves exactly one event in the list.
    manager->SetSessionCount(248);
    ClearEvents();
    PauseAndResume(10, 61);
    PauseAndResume(10, 61);
    EXPECT_EQ(manager->SessionCount(), 250);
    EXPECT_THAT(EventNames(), ElementsAre("Design:Session"));
}

TEST_F(AnalyticsTest, AdvertRevenueAccumulatesPerCurrencyAndTheLargestIsPrimary) {
    Launch();
    std::string currency;
    double amount = -1;
    // With no revenue yet the call returns false but still writes both outputs, which is why
    // amount starts at -1 and is expected to be 0.
    EXPECT_FALSE(manager->GetPrimaryAdvertRevenue(AdvertType::Interstitial, currency, amount));
    EXPECT_EQ(currency, "");
    EXPECT_EQ(amount, 0);
    manager->LogAdvertRevenue({AdvertType::Interstitial, "local", "EUR", 0.25});
    manager->LogAdvertRevenue({AdvertType::Interstitial, "local", "USD", 0.5});
    manager->LogAdvertRevenue({AdvertType::Interstitial, "local", "EUR", 0.5});
    // Revenue is kept apart by advert type: the 9 GBP of the video reward must not show up among
    // the interstitials, where EUR leads with 0.25 + 0.5 = 0.75 against 0.5 USD.
    manager->LogAdvertRevenue({AdvertType::VideoReward, "local", "GBP", 9});
    EXPECT_EQ(manager->GetAdvertRevenue(AdvertType::Interstitial),
              (std::map<std::string, double>{{"EUR", 0.75}, {"USD", 0.5}}));
    EXPECT_TRUE(manager->GetPrimaryAdvertRevenue(AdvertType::Interstitial, currency, amount));
    EXPECT_EQ(currency, "EUR");
    EXPECT_EQ(amount, 0.75);
}

TEST_F(AnalyticsTest, DeepLinksReachTheListenersWhileTheManagerIsActive) {
    Launch();
    ClearEvents();
    manager->OnDeepLink("vantrel://open?x=1");
    EXPECT_THAT(EventLines(), ElementsAre("Deep_Link URL=vantrel://open?x=1 First=True Session_Count=1",
                                          "Design 0=DeepLink 1=vantrel://open?x=1 2=True"));
    EXPECT_EQ(host->ListenerCount(), 1u);
    manager->OnDeactivate();
    EXPECT_EQ(host->ListenerCount(), 0u);
}

TEST(TemplateAnalyticsFormatting, LabelsForDurationsAndNumbers) {
    struct Case {
        double value;
        std::string duration, numeric;
    };
    // Both labels drop the fraction: 2500 s is 41.7 minutes and gives 41, and -7200 gives -7k. A
    // duration moves to the larger unit only beyond the limit, so 60 stays in seconds and 604800
    // is 7 days, while 604801 is 1 week. Numbers change unit at the limit itself: 60 is six tens,
    // 6da, and 999.9 is still 9h.
    for (const Case& c :
         {Case{0, "0seconds", "0"}, Case{60, "60seconds", "6da"}, Case{90, "1minutes", "9da"},
          Case{-7200, "-2hours", "-7k"}, Case{86400, "24hours", "86k"}, Case{604800, "7days", "604k"},
          Case{604801, "1weeks", "604k"}, Case{57, "57seconds", "5da"}, Case{2500, "41minutes", "2k"},
          Case{3400000, "5weeks", "3M"}, Case{999.9, "16minutes", "9h"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TemplateAnalyticsManager::GetDurationId(c.value), c.duration);
        EXPECT_EQ(TemplateAnalyticsManager::GetNumericId(c.value), c.numeric);
    }
    EXPECT_EQ(TemplateAnalyticsManager::LimitValueLength(std::string(150, 'x')), std::string(100, 'x'));
    EXPECT_EQ(TemplateAnalyticsManager::LimitValueLength("short"), "short");
}

} // namespace
