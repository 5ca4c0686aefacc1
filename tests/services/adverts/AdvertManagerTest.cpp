/*
 * Tests the advert manager from activation to the end of a show, over the local mediation that
 * loads and plays adverts as frames run. Activation has two stages: the platform starts and the
 * manager is Activated, then consent makes it Ready, and requests are refused until then. Loads
 * and shows are answered in a later frame, so tests step frames before they look at callbacks.
 * Several compare whole journals, because the order of the callbacks is part of what is checked.
 */
#include "data/localisation/Locale.h"
#include "engine/base/Errors.h"
#include "services/adverts/AdvertTest.h"

#include <gmock/gmock.h>

namespace {

using ServicesTest::AdvertTest;
using ServicesTest::TestAdvertManager;
using Torvane::Utilities::Adverts::AdType;
using Torvane::Utilities::Adverts::AdvertManager;
using Strings = std::vector<std::string>;

class AdvertManagerTest : public AdvertTest {
protected:
    /// Shows a rewarded video, writing what reaches the game into `journal`.
    bool ShowRewardedVideo() {
        // Adds new subscriptions on each call, so a second call in the same test would journal
        // each event twice.
        manager->AdvertVisiblityHasChanged.Subscribe(
            [this](bool visible) { journal.push_back(visible ? "visible" : "hidden"); });
        manager->AdvertHasCompleted.Subscribe([this](AdType) { journal.push_back("completed event"); });
        return manager->DisplayAdvert(
            AdType::VideoReward, [this] { journal.push_back("complete"); },
            [this] { journal.push_back("cancelled"); },
            [this](const std::string& error) { journal.push_back("failed: " + error); },
            [this](const std::string& name, double amount) {
                journal.push_back("reward " + name + " " + std::to_string(static_cast<int>(amount)));
            },
            "daily");
    }
    [[nodiscard]] std::string StoredWindows() const {
        // The fallback "none" tells a list that was never stored from a stored empty one.
        return save->GetString(AdvertManager::TrackingWindowListKey, "none");
    }
    [[nodiscard]] int Hour() const { return static_cast<int>(clock->UtcSeconds() / 3600); }

    Strings journal;
};

TEST_F(AdvertManagerTest, RewardedVideoRewardsThenCompletesOnUnscaledTimeWhileTimeIsStopped) {
    StartReady();
    Load(AdType::VideoReward);
    ASSERT_TRUE(ShowRewardedVideo());
    EXPECT_TRUE(journal.empty()); // nothing is reported inside the call
    EXPECT_TRUE(manager->DisplayingAdvert(AdType::VideoReward));
    // RunFor measures unscaled time, so the frames go on and the card still counts down at a time
    // scale of 0.
    app.SetTimeScale(0); // the game stops time once the show has started

    RunFor(1);
    const Platform::AdvertCard& card = mediation->Card();
    EXPECT_TRUE(card.shown);
    EXPECT_EQ(card.label, "Rewarded video");
    // The card lasts 3 seconds: after 1 second 2 are left, and the tolerance of 0.05 allows about
    // three frames of 1/60.
    EXPECT_NEAR(card.secondsLeft, 2, 0.05);
    EXPECT_EQ(journal, Strings{"visible"});

    // 1 + 2.5 seconds passes the 3-second end. The reward has to come before the card hides, and
    // the completion callback before the event.
    RunFor(2.5);
    EXPECT_FALSE(mediation->Card().shown);
    EXPECT_EQ(journal, (Strings{"visible", "reward Reward 1", "hidden", "complete", "completed event"}));
    EXPECT_FALSE(manager->DisplayingAdvert(AdType::VideoReward));
    EXPECT_EQ(StoredWindows(), "[{\"eh\":" + std::to_string(Hour()) + ",\"rc\":1}]");
    EXPECT_EQ(manager->TimeSinceVideoRewardComplete(), 0);
}

TEST_F(AdvertManagerTest, RewardedVideoClosedBeforeItsRewardIsCancelledAndCountsNothing) {
    StartReady();
    Load(AdType::VideoReward);
    ASSERT_TRUE(ShowRewardedVideo());
    app.SetTimeScale(0);
    RunFor(1);
    EXPECT_TRUE(mediation->PressClose());
    EXPECT_EQ(journal, Strings{"visible"}); // the press itself reports nothing
    RunFor(0.1);
    // No reward was due yet, so closing yields `cancelled` instead of `complete`, and no window is
    // stored.
    EXPECT_EQ(journal, (Strings{"visible", "hidden", "cancelled"}));
    EXPECT_EQ(StoredWindows(), "none");
    EXPECT_FALSE(manager->DisplayingAdvert(AdType::VideoReward));
    EXPECT_FALSE(manager->HasAdvert(AdType::VideoReward)); // shown once, it must be loaded again
    EXPECT_TRUE(manager->CanRequestAdvert(AdType::VideoReward));
}

TEST_F(AdvertManagerTest, ConsentGivenWhileThePlatformStartsIsAppliedWhenItHasStarted) {
    app.GetServices().Set(std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{"en_US.UTF-8"}));
    StartManager();
    ASSERT_TRUE(manager->Activate({}, {}));
    // Given before the platform finished starting: applied when it does.
    manager->UpdateConsent(false, false);
    EXPECT_TRUE(RunUntil([&] { return manager->Activated(); }, 1));
    EXPECT_TRUE(manager->Ready());
    // Outside GDPR both flags go to the platform as given.
    EXPECT_FALSE(mediation->AgeRestrictedUser());
    // Under the US locale two false flags end as an unrestricted user with consent, whereas the
    // same call under the German locale below gives an age-restricted user without consent.
    EXPECT_TRUE(mediation->HasUserConsent());
    EXPECT_THROW(manager->RequestConsent(), Engine::InvalidOperationError);
}

TEST_F(AdvertManagerTest, InsideGdprConsentReachesThePlatformAsGiven) {
    app.GetServices().Set(std::make_shared<Torvane::DeviceLocale>(Torvane::DeviceLocale{"de_DE.UTF-8"}));
    StartManager();
    manager->Activate({}, {});
    manager->UpdateConsent(false, false);
    ASSERT_TRUE(RunUntil([&] { return manager->Ready(); }, 1));
    EXPECT_TRUE(manager->GdprApplicable());
    EXPECT_FALSE(manager->CcpaApplicable());
    // The first flag reaches the platform inverted, so false marks the user as age-restricted; the
    // second keeps its value.
    EXPECT_TRUE(mediation->AgeRestrictedUser());
    EXPECT_FALSE(mediation->HasUserConsent());
    manager->UpdateConsent(true, true); // later calls update the flags and leave it ready
    EXPECT_FALSE(mediation->AgeRestrictedUser());
    EXPECT_TRUE(mediation->HasUserConsent());
}

TEST_F(AdvertManagerTest, ActivatedWithoutConsentTheManagerRefusesEveryAdvert) {
    StartManager();
    bool completed = false;
    ASSERT_TRUE(manager->Activate([&] { completed = true; }, {}));
    // Starting the platform sets Activated even without consent; Ready and the completion callback
    // wait for consent.
    EXPECT_TRUE(RunUntil([&] { return manager->Activated(); }, 1));
    RunFor(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(manager->Ready());
    for (AdType type : {AdType::Interstitial, AdType::VideoReward, AdType::Banner}) {
        EXPECT_FALSE(manager->CanRequestAdvert(type));
        EXPECT_FALSE(manager->RequestAdvert(type));
        EXPECT_FALSE(manager->HasAdvert(type));
    }
    // Refused requests leave no trace in the count.
    EXPECT_EQ(manager->RequestCount(), 0);
    // A later caller is told at once that the platform started, before consent.
    bool second = false;
    manager->Activate([&] { second = true; }, {});
    EXPECT_TRUE(second);
    manager->RequestConsent(); // the platform settles it and calls back at once
    EXPECT_TRUE(manager->Ready());
    EXPECT_TRUE(completed);
}

TEST_F(AdvertManagerTest, MisuseBeforeActivationFailsWithItsMessage) {
    StartManager();
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { manager->RequestConsent(); }, "RequestConsent should not be called before Activate()"},
        {[&] { manager->UpdateConsent(true, true); }, "UpdateConsent should not be called before Activate()"},
        {[&] { manager->UpdateCcpa(true); }, "UpdateCcpa should not be called before Activate()"},
        {[&] { (void)manager->GdprApplicable(); },
         "AdvertManager is not activated - unable to obtain GdprApplicable status"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            // Reached only if the call returned without throwing. An exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "no error for: " << message;
        } catch (const Engine::InvalidOperationError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

TEST_F(AdvertManagerTest, WithoutAPlatformActivationAnswersFalseForGoodAndCallsNothing) {
    StartManager();
    // Makes the Activate override return false before it builds a platform. The manager passes
    // that on as false and runs none of the callbacks, not even the ready action registered before
    // the attempt.
    manager->createPlatform = false;
    int calls = 0;
    manager->RegisterReadyAction([&] { ++calls; });
    EXPECT_FALSE(manager->Activate([&] { ++calls; }, [&] { ++calls; }));
    EXPECT_FALSE(manager->Activate([&] { ++calls; }, [&] { ++calls; }));
    RunFor(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(manager->Available());
    EXPECT_FALSE(manager->HasAdvert(AdType::VideoReward));
}

TEST_F(AdvertManagerTest, SecondActivationDuringStartCompletesOnceReady) {
    StartManager();
    Strings order;
    manager->Activate([&] { order.push_back("first"); }, {});
    EXPECT_TRUE(manager->Activate([&] { order.push_back("second"); }, {}));
    RunUntil([&] { return manager->Activated(); }, 1);
    EXPECT_TRUE(order.empty());
    manager->UpdateConsent(true, true);
    // Both callers wait for consent, then UpdateConsent runs them inside the call, the later one
    // first.
    EXPECT_EQ(order, (Strings{"second", "first"}));
}

TEST_F(AdvertManagerTest, ABannerHiddenWhileItLoadsStaysHidden) {
    StartReady();
    Strings toggles;
    manager->BannerAdvertHasToggled.Subscribe(
        [&](bool shown) { toggles.push_back(shown ? "shown" : "hidden"); });
    manager->HideBannerAdvert(true);
    manager->HideBannerAdvert(false); // requests the banner
    EXPECT_EQ(manager->RequestCount(), 1);
    // Hiding twice toggles once: four calls give three reports, as the last changes nothing. The
    // `shown` report comes from the call itself, before the banner has loaded.
    manager->HideBannerAdvert(true);
    manager->HideBannerAdvert(true);
    EXPECT_EQ(toggles, (Strings{"hidden", "shown", "hidden"}));
    EXPECT_TRUE(RunUntil([&] { return manager->RequestCount() == 0; }, 1));
    // The pending request still finishes, but the banner loads into its hidden state, so showing
    // it later takes effect at once.
    const Platform::BannerView& banner = mediation->Banners().at("banner-1");
    EXPECT_TRUE(banner.loaded);
    EXPECT_FALSE(banner.visible);
    manager->HideBannerAdvert(false);
    EXPECT_TRUE(mediation->Banners().at("banner-1").visible);
}

TEST_F(AdvertManagerTest, RequestsAreRefusedForTypesThatAreLoadedRequestedBlockedOrUnsupported) {
    StartManager();
    // Activate hands the units to the platform, so they must be changed before it; `blocked` is
    // looked up at each AdvertBlocked call and could change later.
    manager->interstitialUnits = "";
    manager->blocked = {AdType::Banner};
    manager->Activate({}, {});
    manager->UpdateConsent(true, true);
    RunUntil([&] { return manager->Ready(); }, 1);
    EXPECT_TRUE(manager->RequestAdvert(AdType::VideoReward));
    EXPECT_FALSE(manager->RequestAdvert(AdType::VideoReward));  // already requested
    EXPECT_FALSE(manager->RequestAdvert(AdType::Interstitial)); // no units
    EXPECT_FALSE(manager->RequestAdvert(AdType::Banner));       // blocked
    EXPECT_FALSE(manager->RequestAdvert(AdType::OfferWall));
    // Of the five requests just the first was accepted, and the count goes back to 0 once it has
    // loaded.
    EXPECT_EQ(manager->RequestCount(), 1);
    RunUntil([&] { return manager->HasAdvert(AdType::VideoReward); }, 1);
    EXPECT_EQ(manager->RequestCount(), 0);
    EXPECT_FALSE(manager->RequestAdvert(AdType::VideoReward)); // loaded
    EXPECT_FALSE(manager->DisplayAdvert(AdType::Interstitial, {}, {}, {}, {}, "none"));
}

TEST_F(AdvertManagerTest, AvailabilityIsReportedOncePerChange) {
    StartReady();
    Strings reports;
    manager->AdvertHasBecomeAvailable.Subscribe([&](AdType type, bool available) {
        reports.push_back(Torvane::Utilities::Adverts::NameOf(type) + (available ? " in" : " out"));
    });
    Load(AdType::Interstitial);
    // Repeats what the platform has already reported; the state is unchanged, so no second
    // `Interstitial in` follows.
    manager->Platform()->AvailabilityEvent.Invoke(AdType::Interstitial, true);
    Frame();
    EXPECT_EQ(reports, Strings{"Interstitial in"});
    EXPECT_TRUE(manager->DisplayAdvert(AdType::Interstitial, {}, {}, {}, {}, "level"));
    EXPECT_FALSE(manager->DisplayAdvert(AdType::VideoReward, {}, {}, {}, {}, "level")); // conflicting
    Frame();
    // Showing uses up the loaded advert, so its availability ends and is reported by the next
    // frame.
    EXPECT_EQ(reports, (Strings{"Interstitial in", "Interstitial out"}));
}

TEST_F(AdvertManagerTest, CallbacksPendingAtDeactivationNeverReachTheirCaller) {
    StartReady();
    bool loaded = false;
    manager->RequestAdvert(AdType::VideoReward, [&] { loaded = true; });
    // Deactivating while the load is pending cuts the callback off. The count stays at 1, since
    // the request is never settled.
    manager->OnDeactivate();
    RunFor(1);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(manager->RequestCount(), 1);
}

TEST_F(AdvertManagerTest, AWrapperDeliversOnlyItsLatestCallAndNothingOnceDeactivated) {
    StartManager();
    Strings calls;
    auto wrapper = std::make_shared<AdvertManager::SafeAction<std::string>>(
        *manager, [&](std::string value) { calls.push_back(value); });
    // A call is held until the next frame and a newer one replaces it, so `second` is all that
    // arrives.
    wrapper->Invoke("first");
    wrapper->Invoke("second");
    Frame();
    EXPECT_EQ(calls, Strings{"second"});
    wrapper->Invoke("third");
    // Deactivate drops the waiting `third` and makes the wrapper ignore the later `fourth`.
    wrapper->Deactivate();
    wrapper->Invoke("fourth");
    Frame();
    EXPECT_EQ(calls, Strings{"second"});
}

TEST_F(AdvertManagerTest, TheAdvertisingIdentifierIsAnsweredLaterAndAgainOnEveryResume) {
    StartManager();
    ASSERT_TRUE(RunUntil([&] { return manager->IdentifierReady(); }, 1));
    EXPECT_EQ(manager->Identifier(), advertisingId);
    EXPECT_TRUE(manager->TrackingEnabled());
    int calls = 0;
    manager->RegisterIdentifierReadyAction([&] { ++calls; });
    EXPECT_EQ(calls, 1); // registered after the answer: at once
    // Resuming asks for the identifier again: it is not ready until the new answer arrives, and
    // the action registered once runs a second time with it.
    app.SetPaused(true);
    app.SetPaused(false);
    EXPECT_FALSE(manager->IdentifierReady());
    RunUntil([&] { return manager->IdentifierReady(); }, 1);
    EXPECT_EQ(calls, 2);
}

} // namespace
