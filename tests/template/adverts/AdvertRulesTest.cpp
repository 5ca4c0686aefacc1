#include "engine/app/ManualClock.h"
#include "template/experiments/BaseTemplateExperimentManager.h"
#include "template/support/RunningGame.h"

#include <string>

namespace {

using AdType = Template::BasicTemplateGameManager::AdType;
using Template::AdvertServedReason;

class AdvertRulesTest : public TemplateSupport::RunningGame {
protected:
    static void SetVariable(Template::IVariable& variable, const std::string& value) {
        ASSERT_TRUE(variable.Set(value)) << value;
    }
    [[nodiscard]] float Now() const { return static_cast<float>(app->GetTime().realTime); }
    [[nodiscard]] Template::BaseTemplateExperimentManager& Experiments() const {
        return Current()->BaseExperimentManager();
    }
};

// The first session, about 100 s after the game started.
TEST_F(AdvertRulesTest, AnInterstitialWaitsForTheBlockTimeAfterTheStartAndOneIntervalAfterTheLastAdvert) {
    ASSERT_TRUE(StartGame());
    static_cast<Engine::ManualClock&>(const_cast<Engine::Clock&>(app->GetClock())).Advance(100);
    Frame();
    ASSERT_GT(Now() - Game().GameStartTime(), 99.0f);
    ASSERT_LT(Now() - Game().GameStartTime(), 105.0f);
    struct Case {
        const char* interval;
        const char* block;
        const char* firstSessionBlock;
        float shownAgo;
        bool applicable;
        const char* why;
    };
    const Case cases[] = {
        {"0.5", "0", "0", 500, false, "an interval below 1 switches interstitials off"},
        {"60", "0", "0", 70, true, "no block time: one interval after the start"},
        {"60", "0", "0", 30, false, "the last advert ended less than an interval ago"},
        {"60", "120", "0", 500, false, "the block time has not passed"},
        {"60", "30", "180", 500, false, "the first session blocks for the longer first-session time"},
        {"60", "30", "50", 500, true, "the longer of the two has passed"},
    };
    for (const Case& each : cases) {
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

    SetVariable(Experiments().BypassRewardedVideos(), "true");
    int completed = 0;
    EXPECT_TRUE(Game().ShowVideoReward(
        AdvertServedReason::Bonus, [&] { ++completed; }, {}, {}, "p"));
    EXPECT_EQ(completed, 0) << "the bypass completes one frame later, never inside the call";
    Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Game().Busy()) << "a bypassed video shows nothing";
}

} // namespace
