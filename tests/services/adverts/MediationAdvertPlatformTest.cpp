/*
 * Runs the advert platform against the local mediation cards and checks which ad units it picks,
 * the order in which its callbacks and events arrive, and the exact text of its errors. The
 * fixture's Initialise starts the manager and waits for the platform to report success; the
 * configuration test uses a second platform, because its set-ups have to fail. Loading, showing
 * and closing take simulated time, so a test moves them on with RunUntil or RunFor and then reads
 * the platform, the mediation or a journal of callbacks.
 */
#include "engine/base/Errors.h"
#include "services/adverts/AdvertTest.h"

namespace {

using Platform::AdvertFormat;
using ServicesTest::AdvertTest;
using Torvane::Utilities::Adverts::AdType;
using Torvane::Utilities::Adverts::BannerPosition;
using Torvane::Utilities::Adverts::MediationAdvertPlatform;

/// The platform on its own, over the local advert cards.
class MediationAdvertPlatformTest : public AdvertTest {
protected:
    // Each argument is a comma-separated list of unit ids. A failed ASSERT returns from this
    // helper only, so the body of the calling test still runs on after it.
    void Initialise(const std::string& banners, const std::string& interstitials,
                    const std::string& rewarded) {
        StartManager();
        // Two separate signals are checked: the returned bool at once, and the callback's success,
        // which sets the flag that RunUntil waits for. A callback that reports false leaves the
        // flag down and fails the wait.
        ASSERT_TRUE(platform.Initialise(*manager, "", "", banners, interstitials, rewarded,
                                        [this](bool success) { initialised = success; }));
        ASSERT_TRUE(RunUntil([&] { return initialised; }, 1));
    }
    // Turns a thrown error into its text so that a test can compare it in one line. A call that
    // throws nothing gives "no error", which then shows up in the failed comparison.
    static std::string MessageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    // Members are built after the AdvertTest base, so the inherited mediation is already there to
    // be passed in.
    MediationAdvertPlatform platform{mediation, "test-key"};
    bool initialised = false;
};

TEST_F(MediationAdvertPlatformTest, UnitListsDecideWhichTypesAreSupported) {
    // Gives two banner units, an empty interstitial list and a rewarded list that splits into an
    // empty first entry and "i2". The first entry decides, so "i2" alone does not make rewarded
    // videos supported.
    Initialise("b1,b2", "", ",i2");
    EXPECT_TRUE(platform.IsAdOfTypeSupported(AdType::Banner));
    EXPECT_FALSE(platform.IsAdOfTypeSupported(AdType::VideoReward));  // no list
    EXPECT_FALSE(platform.IsAdOfTypeSupported(AdType::Interstitial)); // its first unit is empty
    // An unsupported type is refused by an exception from RequestAd itself, not through the
    // failure callback.
    EXPECT_EQ(MessageOf([&] { platform.RequestAd(AdType::VideoReward, {}, {}); }),
              "RequestAd: Advert of type: VideoReward: is not supported (No AdUnitID specified)");
}

TEST_F(MediationAdvertPlatformTest, ConfigurationErrorsStopInitialisation) {
    StartManager();
    MediationAdvertPlatform other{mediation, "test-key"};
    // The two bad set-ups fail differently: a repeated unit (b1 twice) throws, while having no
    // units at all makes Initialise return false. The last check shows that neither attempt left
    // the platform counted as initialised.
    EXPECT_EQ(MessageOf([&] { other.Initialise(*manager, "", "", "b1,b2,b1", "", "", {}); }),
              "Ad units are not unique");
    EXPECT_FALSE(other.Initialise(*manager, "", "", "", "", "", {}));
    EXPECT_EQ(MessageOf([&] { (void)other.GdprApplicable(); }), "Not yet initialised");
}

TEST_F(MediationAdvertPlatformTest, EachBannerPositionTakesAUnitOfItsOwn) {
    Initialise("b1,b2", "i1", "r1");
    platform.SetBannerPlacement("menu"); // waits for the first banner
    platform.RequestAd(AdType::Banner, {}, {});
    EXPECT_EQ(mediation->Banners().at("b1").placement, "menu");
    EXPECT_TRUE(RunUntil([&] { return platform.HasAdOfType(AdType::Banner); }, 1));
    // Moving to Top switches units instead of moving b1: b1 is hidden and b2 appears at the top
    // centre. The "menu" placement went to b1 and is not carried over to b2.
    platform.SetBannerPosition(BannerPosition::Top);
    EXPECT_FALSE(mediation->Banners().at("b1").visible);
    EXPECT_EQ(mediation->Banners().at("b2").position, Platform::ScreenPosition::TopCentre);
    EXPECT_TRUE(mediation->Banners().at("b2").placement.empty());
    EXPECT_EQ(platform.GetBannerPosition(), BannerPosition::Top);
    // Two units cover two positions. b1 was used for the starting one and b2 for Top, so a third
    // position finds no unit left.
    EXPECT_EQ(MessageOf([&] { platform.SetBannerPosition(BannerPosition::BottomLeft); }),
              "Not enough banner units to switch to position: BottomLeft");
}

TEST_F(MediationAdvertPlatformTest, DisplayRemovesTheAdvertFromTheLoadedOnesBeforeItShows) {
    Initialise("b1", "i1", "r1");
    std::vector<std::string> journal;
    platform.AvailabilityEvent.Subscribe(
        [&](AdType, bool available) { journal.push_back(available ? "in" : "out"); });
    platform.RequestAd(AdType::Interstitial, [&] { journal.push_back("loaded"); }, {});
    RunUntil([&] { return platform.HasAdOfType(AdType::Interstitial); }, 1);
    platform.DisplayAd(
        AdType::Interstitial, {}, [&] { journal.push_back("watched"); }, {}, {}, {}, "level");
    // Compared right after DisplayAd, with no time run in between: "out" is already recorded
    // although the test has yet to wait for the card. The request's own callback, "loaded", comes
    // before the availability event, "in".
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded", "in", "out"}));
    EXPECT_FALSE(platform.HasAdOfType(AdType::Interstitial));
    // The advert no longer counts as loaded, yet the refusal names the display in progress and not
    // a missing advert.
    EXPECT_EQ(MessageOf([&] { platform.DisplayAd(AdType::Interstitial, {}, {}, {}, {}, {}, ""); }),
              "Ad of type: Interstitial: is already being displayed");
    ASSERT_TRUE(RunUntil([&] { return mediation->Card().shown; }, 1));
    EXPECT_TRUE(mediation->PressClose());
    RunFor(0.1);
    EXPECT_EQ(journal.back(), "watched"); // an interstitial is watched whenever it closes
}

// A rewarded video closed early is cancelled with no reward; one left to its end gives the reward
// first and then counts as watched.
TEST_F(MediationAdvertPlatformTest, ARewardedVideoIsWatchedOnlyAfterItsRewardAndCancelledWithout) {
    Initialise("b1", "i1", "r1");
    // Both passes use the same platform, so the second also shows that a rewarded video can be
    // requested again after a cancelled one.
    for (const bool closedEarly : {true, false}) {
        SCOPED_TRACE(closedEarly ? "closed early" : "left to its end");
        // The callbacks hold a reference to this journal, which lives for one pass. The display
        // therefore has to finish within the pass, before the journal is destroyed.
        std::vector<std::string> journal;
        platform.RequestAd(AdType::VideoReward, {}, {});
        ASSERT_TRUE(RunUntil([&] { return platform.HasAdOfType(AdType::VideoReward); }, 1));
        platform.DisplayAd(
            AdType::VideoReward, {}, [&] { journal.push_back("watched"); },
            [&] { journal.push_back("cancelled"); }, [&](const std::string&) { journal.push_back("error"); },
            [&](const std::string&, double) { journal.push_back("reward"); }, "daily");
        ASSERT_TRUE(RunUntil([&] { return mediation->Card().shown; }, 1));
        if (closedEarly) {
            EXPECT_TRUE(mediation->PressClose());
        }
        // Runs past the full length of the card in both passes, so a reward that came late after
        // an early close would still be caught.
        RunFor(Platform::LocalAdvertMediation::CardSeconds + 1);
        const std::vector<std::string> expected = closedEarly ? std::vector<std::string>{"cancelled"}
                                                              : std::vector<std::string>{"reward", "watched"};
        EXPECT_EQ(journal, expected);
    }
}

TEST_F(MediationAdvertPlatformTest, MisuseIsRefusedWithItsMessage) {
    Initialise("b1", "i1", "r1");
    EXPECT_EQ(MessageOf([&] { platform.DisplayAd(AdType::Banner, {}, {}, {}, {}, {}, ""); }),
              "DisplayAd should not be called for banners as they are automatically displayed");
    EXPECT_EQ(MessageOf([&] { platform.DisplayAd(AdType::VideoReward, {}, {}, {}, {}, {}, ""); }),
              "Ad type of: VideoReward: has not been loaded");
    EXPECT_EQ(MessageOf([&] { platform.HideAd(AdType::Interstitial, true); }),
              "Only Banner adverts can be shown/hidden");
    EXPECT_EQ(MessageOf([&] { platform.HideAd(AdType::Banner, true); }),
              "There is no advert of type: Banner: loaded");
    // No time is run after this request, so it is still pending when the second one is made and
    // refused.
    platform.RequestAd(AdType::VideoReward, {}, {});
    EXPECT_EQ(MessageOf([&] { platform.RequestAd(AdType::VideoReward, {}, {}); }),
              "RequestAd: Advert of type: VideoReward: is already being requested");
    // Calls the handler directly, as a load event would, with unit r9 while the only rewarded unit
    // is r1.
    EXPECT_EQ(MessageOf([&] { platform.OnLoaded(AdvertFormat::Rewarded, "r9"); }),
              "Received event for the wrong ad unit: AdType: VideoReward: Unit: r9Expected Unit: r1");
}

TEST_F(MediationAdvertPlatformTest, ErrorsOfTheCallersCallbacksAreDropped) {
    Initialise("b1", "i1", "r1");
    bool failed = false;
    // The error thrown by the loaded callback neither escapes through RunUntil nor turns into a
    // call of the failure callback. The request still ends normally: the advert is available and
    // no longer marked as requested.
    platform.RequestAd(
        AdType::VideoReward, [] { throw Engine::InvalidOperationError("caller's fault"); },
        [&](const std::string&) { failed = true; });
    RunUntil([&] { return platform.HasAdOfType(AdType::VideoReward); }, 1);
    EXPECT_FALSE(platform.IsAdOfTypeRequested(AdType::VideoReward));
    EXPECT_FALSE(failed);
}

TEST_F(MediationAdvertPlatformTest, ImpressionRevenueIsReportedInDollars) {
    Initialise("b1", "i1", "r1");
    std::vector<Torvane::Analytics::RevenueData> revenues;
    platform.RevenueEvent.Subscribe([&](Torvane::Analytics::RevenueData data) { revenues.push_back(data); });
    // No advert was requested or shown before this, and the revenue is reported all the same. The
    // amount goes through unscaled, as 0.25.
    platform.OnRevenuePaid(AdvertFormat::Rewarded, {"r1", "Local", "daily", 0.25});
    ASSERT_EQ(revenues.size(), 1u);
    EXPECT_EQ(revenues[0].advertType, Torvane::Analytics::AdvertType::VideoReward);
    EXPECT_EQ(revenues[0].advertPlatform, MediationAdvertPlatform::RevenuePlatformName);
    EXPECT_EQ(revenues[0].currency, "USD");
    EXPECT_EQ(revenues[0].revenue, 0.25);
    EXPECT_EQ(revenues[0].adUnitId, "r1");
    EXPECT_EQ(revenues[0].placementName, "daily");
}

} // namespace
