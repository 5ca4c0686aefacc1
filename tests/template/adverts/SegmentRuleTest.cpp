/*
 * Runs the game twice, first with an empty segment list and then with the player's own segment on
 * it, and checks that the second run still has rewarded videos but neither interstitial nor
 * banner. The segment is read from the first run, because the test does not choose it.
 */
#include "platform/adverts/LocalAdvertMediation.h"
#include "template/adverts/TemplateAdvertManager.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/support/RunningGame.h"

namespace {

using AdType = Torvane::Utilities::Adverts::AdType;

class SegmentRuleTest : public TemplateSupport::RunningGame {
protected:
    /// Starts with `segments` as the segments kept from interstitials and banners.
    void StartWith(const std::string& segments) {
        // The list is pasted into the YAML as it stands, so callers pass it with its brackets.
        WriteGame(
            "supportEmail: support@example.org\ndeepLinkSchemePrefix: Vantrel\ndeepLinkIdentifier: Base\n"
            "advertConfiguration:\n"
            "  advertisingIdAndroid: app\n  advertisingSecretAndroid: token\n  bannerIdAndroid: banner\n"
            "  interstitialIdAndroid: interstitial\n  rewardedIdAndroid: rewarded\n  mediationSdkKey: key\n"
            "  noInterstitialSegmentList: " +
            segments + "\n");
        ASSERT_TRUE(StartGame());
        // A rewarded video is expected with either list, so its arrival shows that loading works
        // before a test looks for adverts that must be absent.
        for (int frame = 0; frame < 240 && !Adverts().HasAdvert(AdType::VideoReward); ++frame)
            Frame();
        ASSERT_TRUE(Adverts().HasAdvert(AdType::VideoReward));
    }
    [[nodiscard]] Platform::LocalAdvertMediation& Mediation() const {
        return static_cast<Platform::LocalAdvertMediation&>(
            *app->GetServices().Find<Platform::IAdvertMediation>());
    }
};

TEST_F(SegmentRuleTest, TheListedSegmentGetsRewardedVideosButNoInterstitialOrBanner) {
    StartWith("[]");
    const std::string segment = Current()->Segment();
    ASSERT_FALSE(segment.empty());
    EXPECT_EQ(Mediation().UserSegment(), segment) << "the platform is told the player's segment";
    EXPECT_TRUE(Adverts().HasAdvert(AdType::Interstitial));
    EXPECT_EQ(Adverts().TransparencyTrackingVersion(), Torvane::VersionNumber("14.5"))
        << "att_ver without a remote value";

    Relaunch();
    // The segment comes second, so a match on the first entry alone would not be enough.
    StartWith("[other, " + segment + "]");
    // If the segment changed across the relaunch, the list would no longer name this player and
    // the checks below would prove nothing.
    ASSERT_EQ(Current()->Segment(), segment);
    EXPECT_FALSE(Adverts().HasAdvert(AdType::Interstitial));
    EXPECT_FALSE(Adverts().HasAdvert(AdType::Banner));
    EXPECT_TRUE(Adverts().HasAdvert(AdType::VideoReward));
}

} // namespace
