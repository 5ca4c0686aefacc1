/*
 * Runs a real game on a manual clock and checks when adverts may appear: the timing of
 * interstitials, the switch that disables adverts, the logged waits of reward buttons and the
 * visibility of the banner. The tests start the game, set experiment variables through
 * SetVariable, move time or frames forward and then ask the game what it allows. Adverts need some
 * frames to load, so a test that depends on one polls with FramesUntil first. Waits are read back
 * from the recorded analytics events rather than from the game.
 */
#include "engine/app/ManualClock.h"
#include "platform/adverts/LocalAdvertMediation.h"
#include "template/analytics/TemplateAnalyticsTest.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/support/RunningGame.h"

#include <string>

namespace {

using AdType = Template::BasicTemplateGameManager::AdType;
using Template::AdvertServedReason;

class AdvertRulesTest : public TemplateSupport::RunningGame {
protected:
    // ASSERT_TRUE needs a void function and leaves only this helper: a refused value marks the
    // test as failed, but the caller runs on.
    static void SetVariable(Template::IVariable& variable, const std::string& value) {
        ASSERT_TRUE(variable.Set(value)) << value;
    }
    [[nodiscard]] float Now() const { return static_cast<float>(app->GetTime().realTime); }
    [[nodiscard]] Template::BaseTemplateExperimentManager& Experiments() const {
        return Current()->BaseExperimentManager();
    }
    // The app hands out its clock as const, so the casts are needed to move it; they are unchecked
    // and rely on the app running on a ManualClock. The frame afterwards lets the game act on the
    // new time.
    void Pass(double seconds) {
        static_cast<Engine::ManualClock&>(const_cast<Engine::Clock&>(app->GetClock())).Advance(seconds);
        Frame();
    }
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last frame.
    bool FramesUntil(const std::function<bool()>& done, int frames = 300) {
        for (int frame = 0; frame < frames && !done(); ++frame)
            Frame();
        return done();
    }
    /// The placements whose wait for a rewarded video was logged, in order.
    [[nodiscard]] std::vector<std::string> LoggedWaits() const {
        std::vector<std::string> placements;
        // Only recording controllers keep their events. A wait is a Design event whose field "0"
        // is RV_Delayed; field "1" then names the placement and has to be present.
        for (const auto& controller : Game().AnalyticsManager().Controllers())
            if (auto* recorder = dynamic_cast<TemplateTest::RecordingController*>(controller.get()))
                for (const auto& event : recorder->events)
                    if (const auto* what = event.data.Find("0");
                        event.name == "Design" && what &&
                        Torvane::Analytics::EventValueText(*what) == "RV_Delayed")
                        placements.push_back(Torvane::Analytics::EventValueText(*event.data.Find("1")));
        return placements;
    }
};

// The first session, about 100 s after the game started.
TEST_F(AdvertRulesTest, AnInterstitialWaitsForTheBlockTimeAfterTheStartAndOneIntervalAfterTheLastAdvert) {
    ASSERT_TRUE(StartGame());
    static_cast<Engine::ManualClock&>(const_cast<Engine::Clock&>(app->GetClock())).Advance(100);
    Frame();
    // The cases below are built around 100 s of play, so the real figure is pinned down first.
    ASSERT_GT(Now() - Game().GameStartTime(), 99.0f);
    ASSERT_LT(Now() - Game().GameStartTime(), 105.0f);
    // shownAgo is how many seconds ago the last advert is said to have ended. 500 lies before the
    // start of the game, so in those rows the last advert is not what holds the interstitial back.
    struct Case {
        const char* interval;
        const char* block;
        const char* firstSessionBlock;
        float shownAgo;
        bool applicable;
        const char* why;
    };
    // With about 100 s played, a block of 120 still holds. In the first session the larger block
    // time counts: max(30, 180) = 180 has not passed, max(30, 50) = 50 has.
    const Case cases[] = {
        {"0.5", "0", "0", 500, false, "an interval below 1 switches interstitials off"},
        {"60", "0", "0", 70, true, "no block time: one interval after the start"},
        {"60", "0", "0", 30, false, "the last advert ended less than an interval ago"},
        {"60", "120", "0", 500, false, "the block time has not passed"},
        {"60", "30", "180", 500, false, "the first session blocks for the longer first-session time"},
        {"60", "30", "50", 500, true, "the longer of the two has passed"},
    };
    for (const Case& each : cases) {
        // Every case sets all three variables and the shown time, so none inherits a value from
        // the row before.
        SetVariable(Experiments().AdvertInterval(), each.interval);
        SetVariable(Experiments().AdvertBlockTime(), each.block);
        SetVariable(Experiments().FirstSessionAdvertBlockTime(), each.firstSessionBlock);
        Game().SetAdvertShownTime(Now() - each.shownAgo);
        EXPECT_EQ(Game().InterstitialApplicable(), each.applicable) << each.why;
    }
}

TEST_F(AdvertRulesTest, AdvertsDisabledBlocksEveryKindAndTheBypassStillRewards) {
    ASSERT_TRUE(StartGame());
    SetVariable(Experiments().AdvertsDisabled(), "true");
    for (const AdType type : {AdType::Interstitial, AdType::VideoReward, AdType::Banner, AdType::OfferWall})
        EXPECT_TRUE(Game().IsAdvertBlocked(type));
    EXPECT_FALSE(Game().ShowInterstitial(AdvertServedReason::CloseMenu, {}, {}));
    EXPECT_FALSE(Game().ShowVideoReward(AdvertServedReason::Bonus, {}, {}, {}, "p"));

    // Adverts stay disabled here, so the bypass has to win over the block that refused the same
    // call above.
    SetVariable(Experiments().BypassRewardedVideos(), "true");
    int completed = 0;
    EXPECT_TRUE(Game().ShowVideoReward(
        AdvertServedReason::Bonus, [&] { ++completed; }, {}, {}, "p"));
    EXPECT_EQ(completed, 0) << "the bypass completes one frame later, never inside the call";
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Game().Busy()) << "a bypassed video shows nothing";
}

TEST_F(AdvertRulesTest, AButtonThatWaitedForAVideoHasItsWaitLoggedOnceAVideoCanBeShown) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(FramesUntil([&] { return Game().CanShowVideoReward("ready"); }));
    Game().RegisterVideoRewardButton("ready"); // a video is there: no wait
    // Puts the one loaded video on screen, which leaves the next button with nothing to show.
    ASSERT_TRUE(Game().ShowVideoReward(AdvertServedReason::Bonus, {}, {}, {}, "p"));
    Frame();
    ASSERT_FALSE(Game().CanShowVideoReward("slow")) << "the only video is on screen";
    Game().RegisterVideoRewardButton("slow");
    // The wait must be clearly long: LogRewardedAdvertButtonDelay logs nothing for a delay of 3 s.
    Pass(10);
    // Raised by hand with true although no video can be shown, so the listener has to check
    // availability itself instead of believing the argument.
    Game().VideoRewardAvailabilityHasChanged.Invoke(true);
    EXPECT_TRUE(LoggedWaits().empty()) << "still no video for the button";

    auto& mediation =
        dynamic_cast<Platform::LocalAdvertMediation&>(*app->GetServices().Find<Platform::IAdvertMediation>());
    ASSERT_TRUE(mediation.PressClose());
    // At most 100 steps of 0.1 s, which is 10 s on the game's clock.
    for (int step = 0; step < 100 && !Game().CanShowVideoReward("slow"); ++step)
        Pass(0.1); // the next video loads within a second; its arrival is the change the buttons hear
    ASSERT_TRUE(Game().CanShowVideoReward("slow"));
    EXPECT_EQ(LoggedWaits(), (std::vector<std::string>{"slow"}))
        << "the button that found a video waited for nothing";
    Game().VideoRewardAvailabilityHasChanged.Invoke(false); // whatever the argument says
    EXPECT_EQ(LoggedWaits(), (std::vector<std::string>{"slow"})) << "each wait is logged once";
}

TEST_F(AdvertRulesTest, TheBannerFollowsItsSwitchAndTheBlockAndEachChangeIsHeardOnce) {
    ASSERT_TRUE(StartGame());
    // Waiting until the banner is up before subscribing keeps its first appearance out of the
    // heard list.
    ASSERT_TRUE(FramesUntil([&] { return Game().BannerVisible(); })) << "the banner loads and shows";
    std::vector<bool> heard;
    Engine::Lifetime listening;
    Game().BannerVisibilityHasChanged.Subscribe(listening.Token(),
                                                [&](bool visible) { heard.push_back(visible); });
    // heard is the whole history up to that step, not just the news of the step. In the last two
    // rows the switch stays on and only the block changes, so the block alone must hide the banner
    // and bring it back.
    const struct {
        bool visible;
        const char* advertsDisabled;
        bool shown;
        std::vector<bool> heard;
    } steps[] = {
        {false, "false", false, {false}},
        {false, "false", false, {false}}, // the same again is not a change
        {true, "false", true, {false, true}},
        {true, "true", false, {false, true, false}}, // blocked adverts hide it, whatever the switch
        {true, "false", true, {false, true, false, true}},
    };
    // No frame runs inside this loop, so the change must be announced within the SetBannerVisible
    // call.
    for (const auto& step : steps) {
        SetVariable(Experiments().AdvertsDisabled(), step.advertsDisabled);
        Game().SetBannerVisible(step.visible);
        EXPECT_EQ(Game().BannerVisible(), step.shown);
        // The advert manager's own hidden flag must agree with what the game reports.
        EXPECT_EQ(Adverts().BannerAdvertHidden(), !step.shown);
        EXPECT_EQ(heard, step.heard);
    }
}

} // namespace
