/*
 * Drives loading screens through a real scene initialiser, UI manager and panel file, and checks
 * the order of what they announce. The fixture writes a curtain panel, creates an initialiser that
 * acquires both managers, and steps frames until it is active. Notifications and the callers'
 * callbacks go into one shared list, so a single comparison covers their order as well as their
 * number. Tests that show the default screen first call LoadDefault, which waits for the panel and
 * shortens its transition, then display, hide or swap screens and step frames.
 */
#include "ui/binding/loading/LoadingScreen.h"

#include "core/scenes/SceneInitialiser.h"
#include "engine/types/Register.h"
#include "ui/binding/BindingFixture.h"

namespace BindingTest {

using Torvane::Ui::LoadingScreen;
using Torvane::Ui::LoadingScreenManager;
using Torvane::Ui::UiDataStorageNodeAnimate;
using Flags = LoadingScreen::DisplayFlags;

/// The game's part of the loading-screen manager: the panel of its default screen.
class TestLoadingScreenManager final : public LoadingScreenManager {
    VANTREL_TYPE(TestLoadingScreenManager, LoadingScreenManager)
public:
    [[nodiscard]] std::string LoadingScreenSceneName() const override { return "uiscene_loading"; }

protected:
    // Uses the UI manager of the same initialiser, so panels opened for a loading screen can be
    // found through the fixture's `ui`. The result is dereferenced unchecked, so that manager has
    // to exist by the time this is called.
    Torvane::Ui::UiManager& AcquireUiManager() override {
        return *GetInitialiser()->GetManager<TestUiManager>();
    }
};

class LoadingInitialiser final : public Torvane::Hierarchy::SceneInitialiser {
    VANTREL_TYPE(LoadingInitialiser, Torvane::Hierarchy::SceneInitialiser)
public:
    // These tests have no saved game, so there is no manager to return.
    [[nodiscard]] Torvane::BaseManager* GetSaveGameManager() const override { return nullptr; }

protected:
    void OnInitialise() override {
        SceneInitialiser::OnInitialise();
        // The UI manager comes first because the loading-screen manager fetches it from this
        // initialiser in AcquireUiManager.
        AcquireManager<TestUiManager>();
        AcquireManager<TestLoadingScreenManager>();
    }
};

} // namespace BindingTest

VANTREL_REGISTER(BindingTest::TestLoadingScreenManager)
VANTREL_REGISTER(BindingTest::LoadingInitialiser)

namespace BindingTest {

namespace {

// A curtain that covers the screen in a tenth of a second.
constexpr const char* LoadingPanel = R"(sortingOrder: 90
nodes:
  Data: UiDataPanelLoadingScreen
  MainLoadingTransition: UiDataStorageNodeAnimate
  Canvas: UiDataStorageNodeCanvas
  TipText: { class: UiDataStorageNodeText, text: "Tip" }
objects:
  - name: Curtain
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
      UiCanvasPopulator: { canvasData: Canvas }
)";

// Holds the two managers and the record of events shared by the tests. The default screen is not
// loaded here, so a test can also try the manager without one.
class LoadingScreens : public BindingFixture {
protected:
    LoadingScreens() {
        Write("panels/loading.yaml", LoadingPanel);
        Engine::Scene& scene = app.CreateScene("Main");
        app.SetActiveScene(scene);
        auto& made = Engine::SceneObject::Create("Initialiser").AddComponent<LoadingInitialiser>();
        // Activation may take several frames. The limit of ten turns an initialiser that never
        // activates into a failed check instead of an endless loop.
        for (int frame = 0; frame < 10 && !made.Activated(); ++frame)
            Frame();
        EXPECT_TRUE(made.Activated());
        // The managers are acquired during the initialiser's own start, so they are looked up
        // after it has activated.
        loading = made.GetManager<TestLoadingScreenManager>();
        ui = made.GetManager<TestUiManager>();
        ui->Listen<Torvane::Ui::NotificationLoadingScreenStart>(
            &listener, [this](const auto&) { notes.push_back("start"); });
        ui->Listen<Torvane::Ui::NotificationOnLoadingScreenFullyVisible>(
            &listener, [this](const auto&) { notes.push_back("visible"); });
        ui->Listen<Torvane::Ui::NotificationOnLoadingScreenFullyHidden>(
            &listener, [this](const auto&) { notes.push_back("hidden"); });
    }

    // Call it once in a test, because a second Initialise on the same manager throws. With
    // `displayWhenLoaded` the screen is already the current one when this returns.
    LoadingScreen& LoadDefault(bool displayWhenLoaded = false) {
        loading->Initialise(displayWhenLoaded);
        for (int frame = 0; frame < 10 && !loading->Ready(); ++frame)
            Frame();
        EXPECT_TRUE(loading->Ready());
        LoadingScreen& screen = *loading->DefaultScreen();
        // With a transition of a tenth of a second, three frames leave it still playing and
        // thirteen are enough to finish it. The tests choose their frame counts by that.
        Data(screen).mainLoadingTransition->SetAnimationTimeValues(0.1f);
        return screen;
    }
    // Needs a screen whose panel is loaded, since both the panel and its data are dereferenced
    // unchecked.
    static Torvane::Ui::UiDataPanelLoadingScreen& Data(LoadingScreen& screen) {
        return *screen.GetPanel()->GetPanelData<Torvane::Ui::UiDataPanelLoadingScreen>();
    }
    static bool CanvasHidden(LoadingScreen& screen) { return Data(screen).canvas->disabled.Value(); }
    // The text is captured by value because the callback may run many frames after the caller's
    // string is gone. A null screen is written into the note, which is how hiding with nothing
    // shown is told apart.
    LoadingScreen::Callback Note(const std::string& what) {
        return [this, what](LoadingScreen* screen) {
            notes.push_back(what + (screen ? "" : " without a screen"));
        };
    }

    TestLoadingScreenManager* loading = nullptr;
    TestUiManager* ui = nullptr;
    Listener listener;
    Strings notes;
};

} // namespace

TEST_F(LoadingScreens, ATransitionCoversAndUncoversTheScreenCallingEachCallbackOnceAndCanPlayAgain) {
    LoadingScreen& screen = LoadDefault();
    EXPECT_TRUE(CanvasHidden(screen));
    EXPECT_TRUE(ui->HasPanel("uiscene_loading"));

    loading->Display(Flags::None, Note("covered"));
    // The canvas is enabled and "start" is sent inside Display itself, before a frame has passed.
    EXPECT_FALSE(CanvasHidden(screen));
    EXPECT_EQ(notes, (Strings{"start"}));
    Frames(3);
    EXPECT_EQ(notes, (Strings{"start"})); // still playing
    Frames(10);
    // The caller's callback runs before the general notification, and hiding keeps the same order.
    EXPECT_EQ(notes, (Strings{"start", "covered", "visible"}));
    EXPECT_EQ(loading->CurrentScreen(), &screen);

    loading->Hide(Note("uncovered"));
    Frames(13);
    EXPECT_EQ(notes, (Strings{"start", "covered", "visible", "uncovered", "hidden"}));
    EXPECT_TRUE(CanvasHidden(screen));
    EXPECT_EQ(loading->CurrentScreen(), nullptr);

    // Without DisposeWhenHidden it stays loaded, and the old callbacks do not run again.
    notes.clear();
    loading->Display(Flags::None, {});
    Frames(13);
    EXPECT_EQ(notes, (Strings{"start", "visible"}));
    EXPECT_TRUE(ui->HasPanel("uiscene_loading"));
}

TEST_F(LoadingScreens, AnInstantDisplayIsFullyVisibleAtOnce) {
    LoadingScreen& screen = LoadDefault();
    loading->Display(Flags::Instant, Note("covered"));
    EXPECT_EQ(Data(screen).mainLoadingTransition->AnimateState(), UiDataStorageNodeAnimate::State::End);
    // All three notes are there without a single frame, so an instant display sends its callback
    // and notifications before it returns.
    EXPECT_EQ(notes, (Strings{"start", "covered", "visible"}));
    // Frames enough for a whole transition follow, to show that nothing is announced a second
    // time.
    Frames(13);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(LoadingScreens, AScreenShownToBeDisposedClosesItsPanelOnceHidden) {
    LoadingScreen& screen = LoadDefault();
    loading->Display(Flags::Instant | Flags::DisposeWhenHidden, {});
    loading->Hide(Note("uncovered"));
    Frames(13);
    EXPECT_EQ(notes, (Strings{"start", "visible", "uncovered", "hidden"}));
    // The screen object is still usable after its panel has closed. It merely reports that it is
    // not ready.
    EXPECT_FALSE(screen.Ready());
    EXPECT_FALSE(ui->HasPanel("uiscene_loading"));
}

TEST_F(LoadingScreens, TheManagerSwapsScreensHidesNothingAtOnceAndLoadsItsDefaultOnlyOnce) {
    // No screen exists yet, so the callback runs immediately and receives null.
    loading->Hide(Note("uncovered"));
    EXPECT_EQ(notes, (Strings{"uncovered without a screen"}));
    notes.clear();

    LoadingScreen& first = LoadDefault(true); // shown as soon as it has loaded
    EXPECT_EQ(loading->CurrentScreen(), &first);
    EXPECT_THROW(loading->Initialise(false), Engine::InvalidOperationError);
    Frames(13);

    // A second screen of the same panel file, loaded by hand.
    Write("panels/other.yaml", LoadingPanel);
    LoadingScreen* second = nullptr;
    // The success action writes to the local `second`, which stays null until the panel has
    // loaded. The loop below uses that as its signal.
    auto result = std::make_shared<Torvane::DefaultAsynchronousOperationOf<LoadingScreen*>>(
        [&](LoadingScreen* made) { second = made; });
    LoadingScreen::Create<LoadingScreen>(*loading->GetInitialiser(), *ui, "uiscene_other", result);
    for (int frame = 0; frame < 10 && !second; ++frame)
        Frame();
    ASSERT_NE(second, nullptr);
    Data(*second).mainLoadingTransition->SetAnimationTimeValues(0.1f);

    notes.clear();
    loading->Show(*second, Flags::None, Note("second covered"));
    Frames(13);
    EXPECT_EQ(loading->CurrentScreen(), second);
    // One "start" stands for the whole swap. The first screen is reported hidden before the second
    // calls back as covered.
    EXPECT_EQ(notes, (Strings{"start", "hidden", "second covered", "visible"}));
    EXPECT_TRUE(CanvasHidden(first));
    EXPECT_FALSE(CanvasHidden(*second));
}

TEST_F(LoadingScreens, APanelThatCannotLoadReachesTheCallersFailureAndTheScreenStaysNotReady) {
    bool failed = false;
    auto result = std::make_shared<Torvane::DefaultAsynchronousOperationOf<LoadingScreen*>>(
        [](LoadingScreen*) { ADD_FAILURE() << "loaded a panel that does not exist"; });
    result->failedAction.Add([&](const Torvane::IError&) { failed = true; });
    // Create hands back a screen even though its panel cannot load. The failure arrives through
    // the operation's failedAction.
    LoadingScreen& screen =
        LoadingScreen::Create<LoadingScreen>(*loading->GetInitialiser(), *ui, "uiscene_missing", result);
    Frames(5);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(screen.Ready());
    EXPECT_THROW(screen.Display(Flags::None, {}), Engine::InvalidOperationError);
}

} // namespace BindingTest
