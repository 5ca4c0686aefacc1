/*
 * Proves that a game still starts when its advert layer never becomes ready. A mediation stub that
 * stays uninitialised for ever takes the place of the service before the game begins, and the test
 * then moves a manual clock and runs frames until loading completes. The time that passed is
 * compared with the limit the game itself reports.
 */
#include "engine/app/ManualClock.h"
#include "platform/adverts/LocalAdvertMediation.h"
#include "template/support/RunningGame.h"

namespace {

using Platform::AdvertFormat;

/// A mediation service that never finishes starting.
class SilentMediation final : public Platform::IAdvertMediation {
public:
    // The listener is dropped, so no callback can announce readiness; IsInitialised is fixed at
    // false, so polling cannot find it either.
    void SetListener(Platform::IAdvertMediationListener*) override {}
    void Initialise(const std::string&) override { ++initialiseCalls; }
    [[nodiscard]] bool IsInitialised() const override { return false; }
    [[nodiscard]] std::optional<bool> ConsentDialogApplies() const override { return std::nullopt; }
    void SetAgeRestrictedUser(bool) override {}
    [[nodiscard]] bool AgeRestrictedUser() const override { return false; }
    void SetHasUserConsent(bool) override {}
    [[nodiscard]] bool HasUserConsent() const override { return false; }
    void SetDoNotSell(bool) override {}
    [[nodiscard]] bool DoNotSell() const override { return false; }
    void SetUserId(const std::string&) override {}
    void SetUserSegment(const std::string&) override {}
    void ShowMediationDebugger() override {}
    void Load(AdvertFormat, const std::string&) override {}
    void Show(AdvertFormat, const std::string&, const std::string&) override {}
    void CreateBanner(const std::string&, Platform::ScreenPosition) override {}
    void SetBannerPlacement(const std::string&, const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    [[nodiscard]] float AdaptiveBannerHeight() const override { return 0; }

    int initialiseCalls = 0;
};

class AdvertWaitTest : public TemplateSupport::RunningGame {};

TEST_F(AdvertWaitTest, TheGameStartsAfterTheLongestAdvertWaitWhenTheAdvertLayerNeverAnswers) {
    auto silent = std::make_shared<SilentMediation>();
    // Must come before Begin, so that the start meets the stub from its first frame.
    app->GetServices().Set<Platform::IAdvertMediation>(silent);
    auto& clock = dynamic_cast<Engine::ManualClock&>(app->GetClock());
    ASSERT_NE(Begin(), nullptr);
    const double start = app->GetTime().realTime;
    const float wait = Game().MaximumAdvertWaitTime();
    // The wait is measured on the real clock, which goes on while frames stall.
    for (int frame = 0; frame < 1200 && !Game().LoadCompleted(); ++frame) {
        // 1200 steps of 1/60 s add 20 s, so a start that never completes fails the assertion below
        // instead of hanging the run.
        clock.Advance(1.0 / 60);
        Frame();
    }
    const double waited = app->GetTime().realTime - start;
    ASSERT_TRUE(Game().LoadCompleted()) << "the start must not wait for adverts for ever";
    // A count of one shows that the start did ask for adverts and did not simply skip them.
    EXPECT_EQ(silent->initialiseCalls, 1);
    EXPECT_FALSE(Adverts().Activated());
    // It gave the advert layer its full time, and not much more.
    EXPECT_GE(waited, wait);
    EXPECT_LE(waited, wait + 1.0);
}

} // namespace
