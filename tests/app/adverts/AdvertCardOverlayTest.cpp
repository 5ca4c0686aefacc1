/*
 * Runs the local advert service and the card drawn for it in an application on a manual clock, and
 * checks what a player sees and what the listener is told. Each test shows an advert, steps frames
 * by hand, reads the texts on the screen or taps one of them, and compares the recorder's lines.
 * Game time is stopped once an advert is shown, so the card's countdown, its button and its end
 * all have to work at a time scale of 0.
 */
#include "app/adverts/AdvertCardOverlay.h"

#include "app/drive/ScreenQuery.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerInputModule.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/input/Input.h"
#include "platform/adverts/LocalAdvertMediation.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Platform::AdvertFormat;
using Strings = std::vector<std::string>;

/// Writes what the service reports about full-screen adverts.
class Recorder final : public Platform::IAdvertMediationListener {
public:
    // The reports with empty bodies would only add noise: the tests compare the whole list of
    // lines, so it holds just display, reward and hiding.
    void OnInitialised() override {}
    void OnLoaded(AdvertFormat, const std::string&) override {}
    void OnLoadFailed(AdvertFormat, const std::string&, const std::string&) override {}
    void OnDisplayed(AdvertFormat, const std::string& unit) override { lines.push_back("displayed " + unit); }
    // Written down as well, so that an advert that fails to display breaks the comparison instead
    // of passing unseen.
    void OnDisplayFailed(AdvertFormat, const std::string& unit, const std::string&) override {
        lines.push_back("display failed " + unit);
    }
    void OnHidden(AdvertFormat, const std::string& unit) override { lines.push_back("hidden " + unit); }
    void OnClicked(AdvertFormat, const Platform::AdvertImpression&) override {}
    void OnRewardReceived(const std::string& unit, const std::string&, double) override {
        lines.push_back("reward " + unit);
    }
    void OnRevenuePaid(AdvertFormat, const Platform::AdvertImpression&) override {}
    Strings lines;
};

/// The local advert service and its drawn card on a phone-sized screen, with the event system the
/// game's screens bring.
class AdvertCardOverlayTest : public ::testing::Test {
protected:
    AdvertCardOverlayTest() {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content"); // the kit's sprites
        Engine::UiSystem::Of(app).SetScreenSize(Screen);
        // No game screen is loaded here, so the fixture has to make the objects that turn finger
        // input into presses.
        Engine::SceneObject& events = Engine::SceneObject::Create("EventSystem");
        events.AddComponent<Engine::EventSystem>();
        events.AddComponent<Engine::PointerInputModule>();
        // The listener is set before the service starts, so that no report can come too early for
        // it.
        mediation.SetListener(&recorder);
        mediation.Initialise("key");
        RunFor(0.6);
    }
    // Holds every test to a run without application errors. The message is built only when the
    // check fails, so `front()` is not called on an empty list.
    ~AdvertCardOverlayTest() override { EXPECT_TRUE(app.Errors().empty()) << app.Errors().front().message; }

    void RunFor(double seconds) {
        // Counts unscaled time, because scaled time stands still after `Show` and the loop would
        // never end. It runs whole frames, so it can go past the end by part of a frame: 0.04
        // seconds take three frames.
        for (double end = app.GetTime().unscaledTime + seconds; app.GetTime().unscaledTime < end;)
            app.RunFrame(1.0 / 60);
    }
    /// Loads and shows an advert of `unit` and stops time, as the game does, until its card is up.
    void Show(AdvertFormat format, const std::string& unit) {
        mediation.Load(format, unit);
        // Gives the load time to finish before the advert is shown.
        RunFor(0.6);
        mediation.Show(format, unit, "test");
        // Nothing in the fixture sets the scale back, so whatever a test does after this, even
        // loading a second advert, happens with game time stopped.
        app.SetTimeScale(0);
        RunFor(0.05);
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(mediation.Card().shown);
    }
    [[nodiscard]] Strings Texts() {
        Strings texts;
        for (const App::ScreenItem& item : App::ReadScreen(app, Screen))
            if (!item.text.empty())
                texts.push_back(item.text);
        return texts;
    }
    // Compares whole texts, so "3" is not found inside a longer text.
    [[nodiscard]] bool Shows(const std::string& text) {
        const Strings texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    /// Taps what the headless driver would find by `text`.
    void Tap(const std::string& text) {
        const auto at = App::FindOnScreen(app, Screen, text);
        ASSERT_TRUE(at) << text;
        // Screen items and fingers count y from opposite edges: an item at y 200 is touched at
        // 760.
        const glm::vec2 finger{at->x, Screen.y - at->y};
        Engine::InputState& input = Engine::Input::Of(app).State();
        input.FingerDown(0, finger);
        // The press must last at least one frame, so that the event system sees it before the
        // release.
        RunFor(0.02);
        input.FingerUp(0, finger);
        RunFor(0.04);
    }

    static constexpr glm::vec2 Screen{540, 960};
    // Members are built in this order and destroyed in reverse: the service and the overlay are
    // both given the application, so it has to be built first and go last.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Platform::LocalAdvertMediation mediation{app};
    App::AdvertCardOverlay overlay{app, mediation};
    Recorder recorder;
};

TEST_F(AdvertCardOverlayTest, EachKindOfCardIsDrawnOnTopWithItsCountdownUntilItHides) {
    struct Case {
        AdvertFormat format;
        const char* title;
        const char* button;
    };
    for (const Case& each : {Case{AdvertFormat::Interstitial, "Advert", "Close"},
                             Case{AdvertFormat::Rewarded, "Rewarded video", "Skip"}}) {
        SCOPED_TRACE(each.title);
        // The title doubles as the unit's name, which ties the hidden line checked at the end to
        // this round's card.
        Show(each.format, each.title);
        ASSERT_NE(overlay.Root(), nullptr);
        const auto canvases = Engine::UiSystem::Of(app).SortedCanvases();
        // The last canvas in the sorted list is the topmost one.
        EXPECT_EQ(&canvases.back()->GetSceneObject(), overlay.Root());
        EXPECT_TRUE(Shows(each.title));
        EXPECT_TRUE(Shows(each.button));
        // The number is the remaining time rounded up. The checks fall at about 0.05, 1.05 and
        // 2.05 seconds and read 3, 2 and 1; by 3.15 the card has gone.
        EXPECT_TRUE(Shows("3"));
        RunFor(1);
        EXPECT_TRUE(Shows("2"));
        RunFor(1);
        EXPECT_TRUE(Shows("1"));
        RunFor(1.1);
        EXPECT_EQ(overlay.Root(), nullptr);
        EXPECT_FALSE(Shows(each.title));
        // The recorder keeps the lines of both rounds, so only the last one is compared.
        EXPECT_EQ(recorder.lines.back(), std::string("hidden ") + each.title);
    }
}

TEST_F(AdvertCardOverlayTest, ARewardedVideoLeftToItsEndRewardsBeforeItHides) {
    Show(AdvertFormat::Rewarded, "r1");
    // Together with the 0.05 seconds in `Show` this stops just short of the card's three seconds;
    // the next 0.2 go past them.
    RunFor(2.9);
    EXPECT_TRUE(Shows("Skip"));
    EXPECT_EQ(recorder.lines, Strings{"displayed r1"});
    RunFor(0.2);
    // The order matters here: the reward has to be reported before the hiding.
    EXPECT_EQ(recorder.lines, (Strings{"displayed r1", "reward r1", "hidden r1"}));
    EXPECT_FALSE(Shows("Skip"));
}

TEST_F(AdvertCardOverlayTest, SkippingARewardedVideoOnItsButtonHidesItWithoutAReward) {
    Show(AdvertFormat::Rewarded, "r1");
    RunFor(1);
    Tap("Skip");
    EXPECT_EQ(recorder.lines, (Strings{"displayed r1", "hidden r1"}));
    EXPECT_EQ(overlay.Root(), nullptr);
    // Runs past the moment at which the card would have ended by itself, to show that no late
    // reward or second hiding follows.
    RunFor(3);
    EXPECT_EQ(recorder.lines, (Strings{"displayed r1", "hidden r1"}));
}

// The game's own screen lies under the card with a button that fills it and reads "Close" too: a tap
// finds the card's button, and the dimmed screen keeps the game's from being pressed.
TEST_F(AdvertCardOverlayTest, TheCardsCloseIsTheOneTappedAndNothingUnderItIsPressed) {
    Engine::SceneObject& game = Engine::SceneObject::Create("GameScreen");
    auto& screen = game.AddComponent<Engine::RectTransform>();
    // The card has to come out above this sorting order for its button to be the one tapped.
    game.AddComponent<Engine::Canvas>().SetSortingOrder(1100);
    game.AddComponent<Engine::Raycaster>();
    // Makes a child that covers its parent: anchors at opposite corners and a size delta of zero
    // leave no margin.
    const auto fill = [](Engine::RectTransform& parent, const char* name) -> Engine::SceneObject& {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        auto& rect = object.AddComponent<Engine::RectTransform>();
        rect.SetParent(&parent, false);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return object;
    };
    Engine::SceneObject& button = fill(screen, "GameButton");
    button.AddComponent<Engine::UiImage>();
    int gamePresses = 0;
    button.AddComponent<Engine::Button>().onClick.Subscribe([&] { ++gamePresses; });
    auto& label =
        fill(*button.GetComponent<Engine::RectTransform>(), "Label").AddComponent<Engine::TextLabel>();
    label.SetText("Close");
    // Lets a tap on the text go to the button's image beneath it.
    label.SetRaycastTarget(false);

    Show(AdvertFormat::Interstitial, "i1");
    Tap("Close");
    EXPECT_EQ(recorder.lines, (Strings{"displayed i1", "hidden i1"}));
    EXPECT_EQ(gamePresses, 0);
    // The same tap now reaches the game's button. This shows that the count of 0 before was due to
    // the card and not to a button that could not be pressed at all.
    Tap("Close");
    EXPECT_EQ(gamePresses, 1);
}

} // namespace
