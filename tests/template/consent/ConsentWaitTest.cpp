#include "data/device/ServiceSdk.h"
#include "platform/adverts/AdvertisingIdentifierService.h"
#include "platform/adverts/LocalAdvertMediation.h"
#include "template/analytics/TemplateAnalyticsManager.h"
#include "template/consent/GdprPanel.h"
#include "template/support/RunningGame.h"

namespace {

using Mode = Template::BaseTemplateGameManager::GdprMode;

/// The device's advertising identifier, with tracking allowed or not as the test says.
class HandIdentifiers final : public Platform::IAdvertisingIdentifierService {
public:
    // Answers inside the call, with the permission as it is at that moment; changing tracking
    // later affects only later requests.
    void Request(Answer answer) override { answer("38400000-8cf0-11bd-b23e-10b96e40000d", tracking, ""); }
    bool tracking = true;
};

class ConsentWaitTest : public TemplateSupport::RunningGame {
protected:
    ConsentWaitTest() {
        // A German locale puts the tests in a GDPR region unless they choose another one before
        // Begin.
        UseLocale("de_DE");
        // The game's own consent screen, with the sprites and texts it shows.
        const std::filesystem::path game = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
        for (const char* each : {"panels/gdpr.yaml", "sprites", "texts", "data_template_localisation.yaml"}) {
            // The copy does not create missing parent folders, so panels has to exist before its
            // file is copied. The recursive option is needed for sprites and texts, which are
            // folders.
            std::filesystem::create_directories((ContentRoot() / each).parent_path());
            std::filesystem::copy(game / each, ContentRoot() / each,
                                  std::filesystem::copy_options::recursive);
        }
        app->UseContent(ContentRoot());
    }
    // Registers the service with the current application, so a test that relaunches the game has
    // to call this again.
    void UseTracking(bool allowed) {
        identifiers->tracking = allowed;
        app->GetServices().Set<Platform::IAdvertisingIdentifierService>(identifiers);
    }
    Template::BasicTemplateGameManager::GdprPanel* Panel() const { return Game().CurrentGdprPanel(); }
    // Checks the condition before each frame and once more at the end, so a condition that already
    // holds costs no frame and one met by the last frame still counts.
    bool FramesUntil(const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames && !done(); ++frame)
            Frame();
        return done();
    }
    /// Runs until the panel is there and its opening look has ended.
    bool PanelOpened() {
        if (!FramesUntil([&] { return Panel() != nullptr; }))
            return false;
        // Gives the opening look time to end, then checks again that the panel has not closed by
        // itself.
        Frames(240);
        return Panel() != nullptr;
    }
    /// Closes the open panel and runs until it has gone.
    bool CloseAndWait() {
        // Needs an open panel. The result is false when the panel stays, as it does when it moves
        // on to a confirmation.
        Panel()->OnClose();
        return FramesUntil([&] { return Panel() == nullptr; });
    }
    // Sets only the switch's state and does not call the panel's toggle handler; a test that wants
    // the handler calls it itself. A failed assertion here leaves this function but not the test.
    static void Turn(const Engine::Ref<Torvane::Ui::UiDataStorageNodeSwitch>& node, bool on) {
        ASSERT_TRUE(node);
        node->state.SetValue(on);
    }
    [[nodiscard]] Platform::LocalAdvertMediation& Mediation() const {
        // The cast to a reference throws if another kind of mediation is registered.
        return dynamic_cast<Platform::LocalAdvertMediation&>(
            *app->GetServices().Find<Platform::IAdvertMediation>());
    }
    [[nodiscard]] bool CrashReportsCollected() const {
        const auto* reporter = app->GetServices().Find<Torvane::ICrashReporter>();
        // Without a reporter the answer is false, the same as with collection turned off.
        return reporter && reporter->CrashCollectionEnabled();
    }

    std::shared_ptr<HandIdentifiers> identifiers = std::make_shared<HandIdentifiers>();
};

TEST_F(ConsentWaitTest, AGdprStartWaitsForTheConsentPanelAndItsModesFollowTheButtons) {
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    ASSERT_TRUE(Game().GdprApplicable());
    // The age is not confirmed yet: the panel opens on the basic welcome, and the game waits.
    EXPECT_EQ(Panel()->Mode(), Mode::BasicWelcome);
    Frames(240);
    EXPECT_FALSE(Game().GameStarted()) << "the game starts only once consent is settled";

    // The steps build on one another: each expected mode follows from the one before, so their
    // order matters. Reject leads from the welcome to the confirmation, where Back and a second
    // Reject change nothing. Information opens from there, and Back then leads to the settings,
    // not to the confirmation it came from.
    const struct {
        void (Template::BasicTemplateGameManager::GdprPanel::*press)();
        Mode next;
    } steps[] = {
        {&Template::BasicTemplateGameManager::GdprPanel::OnReject, Mode::BasicConfirm},
        {&Template::BasicTemplateGameManager::GdprPanel::OnBack, Mode::BasicConfirm}, // ignored here
        {&Template::BasicTemplateGameManager::GdprPanel::OnReject,
         Mode::BasicConfirm}, // only from the welcome
        {&Template::BasicTemplateGameManager::GdprPanel::OnInformation, Mode::Information},
        {&Template::BasicTemplateGameManager::GdprPanel::OnBack, Mode::Settings}, // GDPR applies
        {&Template::BasicTemplateGameManager::GdprPanel::OnSettings, Mode::Settings},
    };
    for (const auto& step : steps) {
        (Panel()->*step.press)();
        EXPECT_EQ(Panel()->Mode(), step.next);
    }
    EXPECT_FALSE(Game().GameStarted());

    Panel()->OnClose();
    // The panel may be gone at once or still be playing its closing look; both count as closed.
    EXPECT_EQ(Panel() ? Panel()->Mode() : Mode::None, Mode::None);
    ASSERT_TRUE(FramesUntil([&] { return Panel() == nullptr; }))
        << "the panel closes once its look has ended";
    EXPECT_TRUE(Game().CompletedGdpr());
    EXPECT_TRUE(RunUntilLoaded(600)) << "closing the panel lets the game start";
}

TEST_F(ConsentWaitTest, ASwitchTurnedOffWithdrawsItsConsentWhenThePanelCloses) {
    UseTracking(true);
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(PanelOpened());
    // Confirms the player's age before closing, the step the basic welcome was still waiting for.
    Panel()->OnAgeToggled(true);
    // Only analytics is refused. The advert switch is left alone, so its consent and the
    // mediation's must come out as given, which shows that the two are kept apart.
    Turn(Panel()->PanelData->analyticsSwitch, false);
    ASSERT_TRUE(CloseAndWait());
    ASSERT_TRUE(RunUntilLoaded(600));
    EXPECT_TRUE(Game().CompletedGdpr());
    EXPECT_FALSE(Game().AcceptedGdprAnalytics());
    EXPECT_TRUE(Game().AcceptedGdprAds());
    EXPECT_FALSE(Game().AnalyticsManager().Activated()) << "no reports leave without consent";
    EXPECT_FALSE(CrashReportsCollected());
    EXPECT_TRUE(Mediation().HasUserConsent());

    // From the settings later: analytics back on, adverts off.
    ASSERT_TRUE(Game().ShowGdprSettings({}));
    ASSERT_TRUE(PanelOpened());
    EXPECT_EQ(Panel()->Mode(), Mode::Settings);
    // Swaps both choices while the game is running, so the services have to be switched over
    // without a restart. The extra frame after closing lets the change reach them.
    Turn(Panel()->PanelData->analyticsSwitch, true);
    Turn(Panel()->PanelData->adsSwitch, false);
    ASSERT_TRUE(CloseAndWait()) << "not everything is accepted, but the settings close";
    Frame();
    EXPECT_TRUE(Game().AcceptedGdprAnalytics());
    EXPECT_FALSE(Game().AcceptedGdprAds());
    EXPECT_TRUE(Game().AnalyticsManager().Activated());
    EXPECT_TRUE(CrashReportsCollected());
    EXPECT_FALSE(Mediation().HasUserConsent());
}

TEST_F(ConsentWaitTest, TheWelcomeAsksForConfirmationWhenNotEverythingIsAccepted) {
    UseTracking(true);
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(PanelOpened());
    Panel()->OnAgeToggled(true);
    ASSERT_TRUE(CloseAndWait());
    ASSERT_TRUE(RunUntilLoaded(600));
    ASSERT_TRUE(Game().AcceptedAllGdpr());

    // Everything was accepted before, so the refusal made next is the only reason for the panel to
    // ask again.
    Game().ShowGdpr(Mode::Welcome, {});
    ASSERT_TRUE(PanelOpened());
    ASSERT_EQ(Panel()->Mode(), Mode::Welcome);
    Turn(Panel()->PanelData->adsSwitch, false);
    // Closed directly instead of with CloseAndWait, which would run all its frames waiting for a
    // panel that is meant to stay.
    Panel()->OnClose();
    Frames(30);
    ASSERT_NE(Panel(), nullptr) << "the panel stays open to confirm";
    EXPECT_EQ(Panel()->Mode(), Mode::Confirm);
    EXPECT_FALSE(Game().AcceptedGdprAds()) << "the choice is stored already";
    EXPECT_TRUE(CloseAndWait()) << "from the confirmation the panel closes";
}

TEST_F(ConsentWaitTest, TrackingOffOnTheDeviceWithdrawsAdvertConsentAtEveryStart) {
    UseTracking(false);
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(PanelOpened());
    EXPECT_FALSE(Game().AcceptedGdprAds()) << "stored when the identifier was read";
    // Turning adverts on where the device forbids tracking sends the player to its settings.
    Turn(Panel()->PanelData->adsSwitch, true);
    // The switch alone does not run the handler, so the toggle is reported by hand. The consent is
    // stored right away, before the panel closes.
    Panel()->OnAdsToggled(true);
    EXPECT_TRUE(Game().AcceptedGdprAds());
    Panel()->OnAgeToggled(true);
    ASSERT_TRUE(CloseAndWait());
    ASSERT_TRUE(RunUntilLoaded(600));

    Relaunch();
    // The relaunched game starts without the service of the earlier run. The player had turned
    // adverts on before, so the false that follows comes from the device's setting and not from a
    // stored refusal.
    UseTracking(false);
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(RunUntilLoaded(600)) << "consent was given once: no panel";
    EXPECT_FALSE(Game().AcceptedGdprAds()) << "tracking is still off";
    EXPECT_FALSE(Mediation().HasUserConsent());
}

TEST_F(ConsentWaitTest, TurningTheSaleOffInACcpaRegionIsStoredAndPassedOn) {
    // Replaces the locale set by the constructor, in time for Begin.
    UseLocale("en_US");
    UseTracking(true);
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(RunUntilLoaded(600)) << "no consent panel outside the GDPR regions";
    // A false result means only that the GDPR settings did not open; a panel appears all the same,
    // in its CCPA mode.
    EXPECT_FALSE(Game().ShowGdprSettings({})) << "the CCPA settings open in their place";
    ASSERT_TRUE(PanelOpened());
    EXPECT_EQ(Panel()->Mode(), Mode::CcpaSettings);
    // The switch and the stored value are opposites: allowing the sale turned off becomes
    // CcpaDoNotSell turned on.
    Turn(Panel()->PanelData->ccpaAllowSaleSwitch, false);
    ASSERT_TRUE(CloseAndWait());
    Frame();
    EXPECT_TRUE(Game().CcpaDoNotSell());
    EXPECT_TRUE(Mediation().DoNotSell());
    EXPECT_FALSE(Game().CompletedGdpr()) << "the GDPR choices are not touched";
}

} // namespace
