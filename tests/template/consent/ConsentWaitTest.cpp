#include "template/consent/GdprPanel.h"
#include "template/support/RunningGame.h"

namespace {

using Mode = Template::BaseTemplateGameManager::GdprMode;

class ConsentWaitTest : public TemplateSupport::RunningGame {
protected:
    ConsentWaitTest() {
        UseLocale("de_DE");
        // The game's own consent screen, with the sprites and texts it shows.
        const std::filesystem::path game = std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
        for (const char* each : {"panels/gdpr.yaml", "sprites", "texts", "data_template_localisation.yaml"}) {
            std::filesystem::create_directories((ContentRoot() / each).parent_path());
            std::filesystem::copy(game / each, ContentRoot() / each,
                                  std::filesystem::copy_options::recursive);
        }
        app->UseContent(ContentRoot());
    }
    Template::BasicTemplateGameManager::GdprPanel* Panel() const { return Game().CurrentGdprPanel(); }
    bool FramesUntil(const std::function<bool()>& done, int frames = 600) {
        for (int frame = 0; frame < frames && !done(); ++frame)
            Frame();
        return done();
    }
};

TEST_F(ConsentWaitTest, AGdprStartWaitsForTheConsentPanelAndItsModesFollowTheButtons) {
    ASSERT_NE(Begin(), nullptr);
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    ASSERT_TRUE(Game().GdprApplicable());
    // The age is not confirmed yet: the panel opens on the basic welcome, and the game waits.
    EXPECT_EQ(Panel()->Mode(), Mode::BasicWelcome);
    Frames(240);
    EXPECT_FALSE(Game().GameStarted()) << "the game starts only once consent is settled";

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
    EXPECT_EQ(Panel() ? Panel()->Mode() : Mode::None, Mode::None);
    ASSERT_TRUE(FramesUntil([&] { return Panel() == nullptr; }))
        << "the panel closes once its look has ended";
    EXPECT_TRUE(Game().CompletedGdpr());
    EXPECT_TRUE(RunUntilLoaded(600)) << "closing the panel lets the game start";
}

} // namespace
