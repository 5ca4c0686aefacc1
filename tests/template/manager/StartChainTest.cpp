#include "core/logging/DebugManager.h"
#include "engine/content/Resources.h"
#include "template/initialiser/BaseTemplateInitialiser.h"
#include "template/save/TemplateSaveGameManager.h"
#include "template/support/RunningGame.h"

namespace {

using Template::BaseTemplateInitialiser;
using TemplateSupport::RunningGame;

class StartChainTest : public RunningGame {};

TEST_F(StartChainTest, WithAnAdvertPlatformTheGameStartsOnceTheAdvertLayerHasActivated) {
    ASSERT_TRUE(StartGame());
    EXPECT_TRUE(Adverts().Available());
    EXPECT_TRUE(Adverts().Activated()) << "the chain waits for the stand-in, which answers within a second";
    EXPECT_FALSE(Game().ShowingGdpr()) << "outside a GDPR region no consent panel opens";
}

// The advert manager outlives a restart: what the old game manager registered with it must go with it.
TEST_F(StartChainTest, ARestartLeavesNoIdentifierActionOfTheOldManagerBehind) {
    ASSERT_TRUE(StartGame());
    Game().SetCompletedGdpr(true); // so that a GDPR start opens no panel
    Relaunch();
    // Set between the relaunch and the start, so that the new start already sees a GDPR region.
    UseLocale("de_DE");
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(Game().GdprApplicable());
    // The baseline is taken after a complete start. If each restart left one action behind, the
    // count would be two higher after the two below.
    const std::size_t actions = Adverts().IdentifierReadyActionCount();
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Adverts().IdentifierReadyActionCount(), actions);
    // A resume re-reads the identifier and runs every action left registered.
    Adverts().OnPaused(true);
    Adverts().OnPaused(false);
    // Gives the re-read time to run its actions; one still bound to a destroyed manager would be
    // called here.
    Frames(3);
}

TEST_F(StartChainTest, QuittingAFirstSessionBeforeItsDocumentWritesNoLaunchedMark) {
    Begin(3);
    ASSERT_TRUE(store->Has(BaseTemplateInitialiser::LaunchedKey));
    // Takes the store back to the moment when the launched mark is set but no document exists.
    // Flushing then would make the next launch look like a later session without a save.
    store->Delete(Template::TemplateSaveGameManager::ContentsKey);
    EXPECT_FALSE(BaseTemplateInitialiser::MayFlushPreferences(*app))
        << "on a first session nothing is written before the document";
    store->Set(Template::TemplateSaveGameManager::ContentsKey, "{}");
    EXPECT_TRUE(BaseTemplateInitialiser::MayFlushPreferences(*app));
}

TEST_F(StartChainTest, TheManagersDebugSwitchesAreOfferedWhileTheyRunAndGoWithThem) {
    ASSERT_TRUE(StartGame());
    auto* debug = Current()->GetManager<Torvane::DebugManager>();
    ASSERT_NE(debug, nullptr);
    for (const char* name :
         {"Advert Manager/Force GDPR", "Advert Manager/Force Non GDPR", "Advert Manager/Force CCPA",
          "Advert Manager/Force ATT", "Advert Manager/Request Tracking", "Advert Manager/Show Debugger",
          "Template/Save Game/Fake Load", "Template/Save Game/Size", "Template/Initialiser/Offset Days",
          "Template/Game Manager/Show Test Message", "Template/Game Manager/Show Changelog"})
        EXPECT_NE(debug->FindOption(name), nullptr) << name;

    // SetOption is given only the last part of the name here, while FindOption above takes the
    // full path. The value is passed as text and arrives as the number 3.
    EXPECT_TRUE(debug->SetOption("Offset Days", "3"));
    EXPECT_EQ(Current()->DebugOffsetDays(), 3);
    ASSERT_TRUE(Restart());
    // Fetched again because the earlier pointer belongs to the session that the restart ended.
    auto* next = Current()->GetManager<Torvane::DebugManager>();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->FindOption("Advert Manager/Force GDPR"), nullptr)
        << "the advert manager offers its switches to the debug manager of the session now running";
    EXPECT_NE(next->FindOption("Template/Game Manager/Show Test Message"), nullptr);
}

} // namespace
