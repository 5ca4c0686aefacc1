// The idle template's advert placements: the campaign boost's hours and gem bonus, and the availability
// each placement's button hears.

#include "idle/support/IdleManagerFixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

using Manager = Template::IdleTemplateGameManager;

class AdvertPlacementsTest : public IdleTest::IdleManagerFixture {};

TEST_F(AdvertPlacementsTest, EachCampaignVideoAddsAnHourUpToSixAndTheSixthHourPaysGemsOncePerDay) {
    constexpr double never = -1;
    struct Case {
        const char* name;
        int leftBefore;      // seconds of boost left
        double bonusPaidAgo; // seconds since the gem bonus was last paid, or never
        int videos;          // watched one after the other
        bool completes;      // the videos are watched to the end
        int leftAfter;
        double gems; // gems gained
    };
    const std::vector<Case> cases{
        {"one video", 0, never, 1, true, 3600, 0},
        {"six videos reach six hours and pay the bonus", 0, never, 6, true, 21600,
         Manager::CampaignBonusAward},
        {"a seventh adds nothing and pays no second bonus", 0, never, 7, true, 21600,
         Manager::CampaignBonusAward},
        {"five and a half hours left reach the cap", 19800, never, 1, true, 21600,
         Manager::CampaignBonusAward},
        {"four hours left make five, no bonus", 14400, never, 1, true, 18000, 0},
        {"the bonus is locked for a day after it was paid", 0, 86399, 6, true, 21600, 0},
        {"a day after, it is paid again", 0, 86400, 6, true, 21600, Manager::CampaignBonusAward},
        {"a video not watched changes nothing", 7200, never, 1, false, 7200, 0},
    };
    auto& game = Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double now = game.RealEpochSeconds();
        game.SetCampaignEndTime(c.leftBefore > 0 ? now + c.leftBefore : 0);
        game.SetCampaignBonusAwardTime(c.bonusPaidAgo == never ? 0 : now - c.bonusPaidAgo);
        game.videoCompletes = c.completes;
        const double gems = game.HardCurrency();
        std::vector<bool> outcomes;
        for (int i = 0; i < c.videos; ++i)
            game.CampaignAdvert([&](bool success) { outcomes.push_back(success); });
        EXPECT_EQ(outcomes, std::vector<bool>(c.videos, c.completes));
        EXPECT_NEAR(game.CampaignEndTime() - now, c.leftAfter, 1e-3);
        EXPECT_EQ(game.CampaignCount(), (c.leftAfter + 3599) / 3600);
        EXPECT_EQ(game.HardCurrency(), gems + c.gems);
    }
}

TEST_F(AdvertPlacementsTest, AvailabilityReachesEachPlacementUnlessItIsCapped) {
    auto& game = Launch();
    std::map<std::string, std::vector<bool>> heard;
    const std::vector<std::pair<std::string, Engine::Event<bool>*>> placements{
        {"offline_earnings", &game.OfflineEarningsAvailabilityHasChanged},
        {"ad_campaign", &game.CampaignAvailabilityHasChanged},
        {"spin_more_spins", &game.SpinAvailabilityHasChanged},
        {"spin_multiplier", &game.SpinMultiplierAvailabilityHasChanged},
    };
    for (const auto& [placement, event] : placements)
        event->Subscribe([&heard, name = placement](bool available) { heard[name].push_back(available); });
    game.videoReady = true;
    game.cappedPlacements["ad_campaign"] = {};
    game.VideoRewardAvailabilityHasChanged.Invoke(true);
    EXPECT_EQ(heard["offline_earnings"], std::vector<bool>{true});
    EXPECT_EQ(heard["spin_more_spins"], std::vector<bool>{true});
    EXPECT_EQ(heard["spin_multiplier"], std::vector<bool>{true});
    EXPECT_TRUE(heard["ad_campaign"].empty());
    EXPECT_TRUE(game.OfflineEarningsAdvertAvailable());
    EXPECT_FALSE(game.CampaignAdvertAvailable());

    // The cap lifts once no rewarded video is loaded any more: the button stays as it is.
    ASSERT_TRUE(game.cappedPlacements["ad_campaign"]);
    game.cappedPlacements["ad_campaign"]();
    EXPECT_TRUE(heard["ad_campaign"].empty());

    // Losing the video is heard by every placement, the capped one too.
    game.VideoRewardAvailabilityHasChanged.Invoke(false);
    for (const auto& [placement, event] : placements)
        EXPECT_EQ(heard[placement].back(), false) << placement;
    EXPECT_EQ(heard["ad_campaign"], std::vector<bool>{false});
}

} // namespace
