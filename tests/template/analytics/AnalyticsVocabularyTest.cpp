/*
 * Pins down the names, fields and order of the analytics events sent for adverts, installs,
 * experiments, achievements and upgrades. The tests call the manager's Log methods and read what
 * the recording back end received: as whole lines, as names, or as one field through Text. The
 * fixture launches and then clears the events, so those of the launch do not appear in the
 * expected lists. The manager remembers request times, shown counts and experiment values between
 * calls, so the order of the calls within a test matters.
 */
#include "template/analytics/TemplateAnalyticsTest.h"

#include <gmock/gmock.h>

namespace {

using Template::AdvertServedReason;
using Template::AdvertServedStatus;
using Template::AdvertUnavailableReason;
using TemplateTest::AnalyticsTest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using AdType = Template::TemplateAnalyticsManager::AdType;
using AdvertType = Torvane::Analytics::AdvertType;

class VocabularyTest : public AnalyticsTest {
protected:
    VocabularyTest() {
        Launch();
        ClearEvents();
    }
    // The reason Upgrade and the placement shop are fixed here; they come back in the Design field
    // "1" and in the recorder's advert lines.
    void Serve(AdType type, AdvertServedStatus status = AdvertServedStatus::Default,
               AdvertUnavailableReason reason = AdvertUnavailableReason::None) {
        manager->LogAdvertServed(type, AdvertServedReason::Upgrade, status, reason, "", "shop");
    }
    [[nodiscard]] std::string Text(const std::string& event, const std::string& key) const {
        const auto* found = LastEvent(event);
        const Torvane::Analytics::EventValue* value = found ? found->data.Find(key) : nullptr;
        return value ? Torvane::Analytics::EventValueText(*value) : "<none>";
    }
};

TEST_F(VocabularyTest, DesignEventsNumberTheirTextsWithoutGaps) {
    // The missing and the empty text take no number, so "7" becomes field 1 and not 3.
    manager->LogDesignEvent(2.5f, {"Session", std::nullopt, "", "7"});
    // The level is padded to four digits, 7 becoming 0007.
    manager->LogProgressionStopGame(true, 7, 30, "");
    EXPECT_THAT(EventLines(), ElementsAre("Design Value=2.5 0=Session 1=7",
                                          "Progression Status=Complete First=game Level=0007 Score=30"));
}

TEST_F(VocabularyTest, TheInstallReferrerCarriesItsParametersAndTheNetworksRecord) {
    // 150 characters here and 120 in the parameter below are both over the limit: the first 100
    // are kept, for the URL as for a custom parameter.
    Torvane::InstallReferrer::Result referrer(std::string(150, 'u'), 1700000000123);
    referrer.AppInstallTime = 1700000000999;
    referrer.InstantExperienceLaunched = true;
    referrer.ParameterMap = {{"utm_source", "ads"}, {"long", std::string(120, 'x')}};
    referrer.Facebook.emplace();
    // Until the record is decoded only its raw data is sent, and the FB_ fields of the campaign
    // are left out.
    referrer.Facebook->Source = {"c1pher", "n0nce"};
    manager->LogInstallReferrer(referrer);
    EXPECT_EQ(Text("InstallReferrer", "URL"), std::string(100, 'u'));
    EXPECT_EQ(Text("InstallReferrer", "ClickTime"), "1700000000123");
    EXPECT_EQ(Text("InstallReferrer", "InstallTime"), "1700000000999");
    EXPECT_EQ(Text("InstallReferrer", "InstantExperienceLaunched"), "True");
    EXPECT_EQ(Text("InstallReferrer", "utm_source"), "ads");
    EXPECT_EQ(Text("InstallReferrer", "long"), std::string(100, 'x'));
    EXPECT_EQ(Text("InstallReferrer", "FB_data"), "c1pher");
    EXPECT_EQ(Text("InstallReferrer", "FB_AdId"), "<none>"); // not decoded

    referrer.Facebook->Decoded.emplace();
    // Once decoded, fields without a value are sent as empty text instead of being left out, as
    // FB_AccountId shows.
    referrer.Facebook->Decoded->CampaignName = "spring";
    manager->LogInstallReferrer(referrer);
    EXPECT_EQ(Text("InstallReferrer", "FB_CampaignName"), "spring");
    EXPECT_EQ(Text("InstallReferrer", "FB_AccountId"), "");

    manager->LogStoreOpened(Template::TemplateStoreManager::ProductClass::Premium);
    EXPECT_EQ(Text("Store_Opened", "Product_Class"), "Premium");
}

TEST_F(VocabularyTest, TheFirstShownInterstitialsCountTowardsTheirMilestone) {
    Serve(AdType::Interstitial);
    // ads_enabled comes with the first advert shown and not again. There is no milestone for a
    // single interstitial, unlike RV_x1 for rewarded videos.
    EXPECT_THAT(EventNames(),
                ElementsAre("ads_enabled", "tv_ad_interstitial_shown", "tv_full_screen_ad_served",
                            "Design:FS", "Monetisation:FS", "Monetisation:FS_24"));
    EXPECT_EQ(Text("Design", "1"), "Upgrade");
    EXPECT_THAT(Recorder().adverts, ElementsAre("Interstitial Shown shop"));
    // This revenue is what the milestone reports further down as Currency and Value.
    manager->LogAdvertRevenue({AdvertType::Interstitial, "local", "USD", 0.5});
    // One was served above and the loop adds numbers 2 to 19, so the milestone is still one advert
    // away. The next Serve is the twentieth.
    for (int shown = 2; shown < 20; ++shown)
        Serve(AdType::Interstitial);
    EXPECT_EQ(Count("Monetisation:FS_x20"), 0);
    ClearEvents();
    Serve(AdType::Interstitial);
    EXPECT_EQ(Count("Monetisation:FS_x20"), 1);
    EXPECT_EQ(Count("ads_enabled"), 0);
    // The milestone is the last but one event. The pointer goes into the recorder's list, so
    // nothing may be logged while it is in use.
    const auto* milestone = &Recorder().events[Recorder().events.size() - 2];
    EXPECT_EQ(milestone->data.Find("Currency")
                  ? Torvane::Analytics::EventValueText(*milestone->data.Find("Currency"))
                  : "",
              "USD");
    EXPECT_EQ(Torvane::Analytics::EventValueText(*milestone->data.Find("Value")), "0.5");
}

TEST_F(VocabularyTest, RewardedVideosSendTheirFirstMilestoneOnlyOnce) {
    Serve(AdType::VideoReward);
    // A superset is enough here, as the first advert also brings events such as ads_enabled. The
    // second one is compared exactly, which proves that RV_x1 is not repeated.
    EXPECT_THAT(EventNames(), IsSupersetOf({"Monetisation:RV", "Monetisation:RV_x1", "Monetisation:RV_24"}));
    ClearEvents();
    Serve(AdType::VideoReward);
    EXPECT_THAT(EventNames(), ElementsAre("tv_ad_rewarded_shown", "tv_full_screen_ad_served", "Design:RV",
                                          "Monetisation:RV", "Monetisation:RV_24"));
    // A day after the first launch the first-day events stop.
    Pass(86400);
    // Clearing after the day has passed removes the RV_24 events of the first two videos, which
    // the check would otherwise find.
    ClearEvents();
    Serve(AdType::VideoReward);
    EXPECT_THAT(EventNames(), Not(Contains("Monetisation:RV_24")));
}

TEST_F(VocabularyTest, ACancelledRewardedVideoCountsAsShownButSendsNoMilestone) {
    Serve(AdType::VideoReward, AdvertServedStatus::Cancelled);
    // The exact list also shows that a cancelled video sends no ads_enabled, even as the first
    // advert of the run.
    EXPECT_THAT(EventNames(), ElementsAre("tv_ad_rewarded_closed", "tv_full_screen_ad_served"));
    EXPECT_THAT(Recorder().adverts, ElementsAre("VideoReward Shown shop"));
    Serve(AdType::VideoReward, AdvertServedStatus::Error);
    // An error is reported to the back ends as a failure, whereas the cancelled video above
    // counted as shown.
    EXPECT_THAT(Recorder().adverts.back(), "VideoReward Failure shop");
    EXPECT_THAT(EventNames(), Contains("Debug:RV display error: "));
}

TEST_F(VocabularyTest, ARetriedRequestKeepsItsFirstRequestTime) {
    manager->LogAdvertRequested(AdType::VideoReward);
    Pass(2);
    manager->LogAdvertRequestFailed(AdType::VideoReward, "no fill");
    EXPECT_EQ(Text("tv_ad_rewarded_request_failed", "warning"), "Advert request failed");
    EXPECT_EQ(Text("tv_ad_rewarded_request_failed", "message"), "no fill");
    manager->LogAdvertRequested(AdType::VideoReward);
    Pass(3);
    manager->LogAdvertLoaded(AdType::VideoReward);
    // Milliseconds since the first request: 2 s up to the failure plus 3 s after the retry. Had
    // the retry restarted the count, this would be 3000.
    EXPECT_EQ(Text("tv_ad_rewarded_loaded", "time_taken"), "5000");
    EXPECT_EQ(Text("tv_ad_rewarded_loaded", "warning"), "<none>");
    EXPECT_EQ(Text("Design", "0"), "RV_Loaded");
    EXPECT_EQ(Text("Design", "1"), "5000");
    // Shown for good: the request is done with.
    Serve(AdType::VideoReward);
    EXPECT_EQ(Text("tv_ad_rewarded_shown", "time_taken"), "5000");
    // No new request was made since the last showing, so there is no time to report and a warning
    // takes its place.
    Serve(AdType::VideoReward);
    EXPECT_EQ(Text("tv_ad_rewarded_shown", "time_taken"), "<none>");
    EXPECT_EQ(Text("tv_ad_rewarded_shown", "warning"), "Advert was not requested");
}

TEST_F(VocabularyTest, ALoadThatWasNeverRequestedCarriesAWarning) {
    manager->LogAdvertLoaded(AdType::Interstitial);
    // The load is still reported, with the warning in place of a time, and no Design event goes
    // with it.
    EXPECT_THAT(EventLines(),
                ElementsAre("tv_ad_interstitial_loaded warning=Advert was not requested Session_Count=1"));
}

TEST_F(VocabularyTest, AnUnavailableAdvertKeepsItsRequestTracking) {
    manager->LogAdvertRequested(AdType::Interstitial);
    Pass(1);
    // The two reasons send events of their own, not_loaded and experiment, and neither counts as a
    // showing. ads_enabled is nevertheless sent, once for both.
    Serve(AdType::Interstitial, AdvertServedStatus::Default, AdvertUnavailableReason::Unavailable);
    Serve(AdType::Interstitial, AdvertServedStatus::Default, AdvertUnavailableReason::Experiment);
    EXPECT_EQ(Count("ads_enabled"), 1);
    EXPECT_EQ(Count("tv_ad_interstitial_not_loaded"), 1);
    EXPECT_EQ(Count("tv_ad_interstitial_experiment"), 1);
    EXPECT_EQ(Count("Design:FS"), 0);
    Serve(AdType::Interstitial);
    // Measured from the request one second earlier. Had the unavailable adverts ended the
    // tracking, the field would be missing.
    EXPECT_EQ(Text("tv_ad_interstitial_shown", "time_taken"), "1000");
}

TEST_F(VocabularyTest, ClicksAndRewardsReachTheBackEnds) {
    manager->LogAdvertClicked(AdType::Interstitial, "menu");
    manager->LogAdvertRewardGiven(AdType::VideoReward, "", 3, "menu");
    // A click on an interstitial brings four events, a reward just one.
    EXPECT_THAT(EventNames(),
                ElementsAre("tv_ad_interstitial_clicked", "Design:FS_Clicked", "Monetisation:FS_Clicked",
                            "Monetisation:FS_24_Clicked", "tv_ad_rewarded_reward"));
    EXPECT_THAT(Recorder().adverts, ElementsAre("Interstitial Clicked menu", "VideoReward Reward menu"));
    EXPECT_EQ(Text("tv_ad_rewarded_reward", "amount"), "3");
}

TEST_F(VocabularyTest, OnlyShortPlainExperimentValuesAreAttachedToOtherEvents) {
    manager->LogExperiment("a", "b");
    // All four are sent as events of their own, named by joining name and value with an
    // underscore. The hyphen and the 11 letters of the next value keep those two out of the map
    // that is attached to other events; an empty value is let in.
    manager->LogExperiment("hyphen", "x-y");
    manager->LogExperiment("long", "abcdefghijk");
    manager->LogExperiment("empty", "");
    EXPECT_THAT(EventNames(), ElementsAre("a_b", "hyphen_x-y", "long_abcdefghijk", "empty_"));
    EXPECT_EQ(manager->SafeExperimentMap(), (std::map<std::string, std::string>{{"a", "b"}, {"empty", ""}}));
    ClearEvents();
    manager->LogStartMinigame(1.5f, "");
    // The attached values stand between the event's own field and the session count.
    EXPECT_THAT(EventLines(), ElementsAre("Start_MiniGame Time_In_Menu=1.5 a=b empty= Session_Count=1"));
}

TEST_F(VocabularyTest, ThresholdsOfDelaysAndAchievements) {
    // The limit is exclusive: a delay of exactly 3 s is not logged, one of 3.5 s is.
    manager->LogRewardedAdvertButtonDelay("shop", 3.0f);
    EXPECT_TRUE(EventNames().empty());
    manager->LogRewardedAdvertButtonDelay("shop", 3.5f);
    EXPECT_THAT(EventLines(), ElementsAre("Design Value=3.5 0=RV_Delayed 1=shop"));
    ClearEvents();
    // Of fifteen claims only numbers 1, 2, 5, 10 and 15 send an event.
    for (int claim = 0; claim < 15; ++claim)
        manager->LogAchievementClaimed();
    EXPECT_THAT(EventNames(), ElementsAre("Monetisation:achievement_x1", "Monetisation:achievement_x2",
                                          "Monetisation:achievement_x5", "Monetisation:achievement_x10",
                                          "Monetisation:achievement_x15"));
}

TEST_F(VocabularyTest, UpgradeIntervalsCountOnlineTimeSinceTheLastUpgradeOfTheKind) {
    using UpgradeType = Template::TemplateAnalyticsManager::UpgradeType;
    // With no earlier upgrade the first interval counts from the launch, so it is 40.
    Pass(40);
    manager->LogUpgradeInterval(UpgradeType::Upgrade, AdvertServedStatus::Default);
    Pass(15);
    // The status does not split the count: this interval starts at the Default upgrade above,
    // giving 15 and not 55.
    manager->LogUpgradeInterval(UpgradeType::Upgrade, AdvertServedStatus::Cancelled);
    EXPECT_THAT(EventLines(), ElementsAre("Design Value=40 0=UpgradeInterval 1=Default",
                                          "Design Value=15 0=UpgradeInterval 1=Cancelled"));
}

} // namespace
