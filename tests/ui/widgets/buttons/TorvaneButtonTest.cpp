/*
 * Plays finger input against a button and checks its looks, its start, repeat and end reports and
 * its clicks. The fixture builds the button with its look children and gathers what it raises into
 * one record, which the tests compare with expected values and times. Finger calls take effect
 * when a frame runs, so they are followed by Frame or Hold. Time is counted in frames of 1/60 s,
 * and the schedule of repeats is checked to within one such frame.
 */
#include "ui/widgets/buttons/TorvaneButton.h"

#include "engine/ui/UiFixture.h"
#include "engine/ui/graphics/UiImage.h"

#include <vector>

namespace Torvane::Ui {

namespace {

/// What a button reported, with the unscaled time of each repeat.
struct Presses {
    // The values are those the events carried; the length of a list is the number of times its
    // event was raised.
    std::vector<bool> started, repeated, ended;
    // Runs parallel to repeated: entry i is the time of repeat i.
    std::vector<double> repeatTimes;
    int clicks = 0;
};

/// A 300 x 200 button in the middle of the screen with on, off and down looks.
class ButtonTest : public Engine::Testing::UiFixture {
protected:
    ButtonTest() {
        Engine::RectTransform& rect = AddRect("Buy", nullptr, {300, 200});
        rect.GetSceneObject().AddComponent<Engine::UiImage>();
        // The ending picks the look, not the full name: a later test uses Label_on and Label_off
        // in the same way. The children exist before the button component is added.
        for (const char* look : {"Icon_on", "Icon_off", "Icon_down"})
            AddRect(look, &rect, {300, 200});
        button = &rect.GetSceneObject().AddComponent<TorvaneButton>();
        button->PressHasStarted.Subscribe([this](bool v) { heard.started.push_back(v); });
        button->PressHasRepeated.Subscribe([this](bool v) {
            heard.repeated.push_back(v);
            heard.repeatTimes.push_back(app.GetTime().unscaledTime);
        });
        button->PressHasEnded.Subscribe([this](bool v) { heard.ended.push_back(v); });
        button->onClick.Subscribe([this] { ++heard.clicks; });
        Frame();
    }

    [[nodiscard]] bool Shown(const char* look) const {
        // Find's result is used unchecked, so the name must be that of an existing child.
        return button->GetSceneObject().GetTransform().Find(look)->GetSceneObject().ActiveSelf();
    }
    void Hold(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under a whole
        // number does not lose one. 2.3 s gives 138 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            Frame();
    }
    /// Puts the finger down on the button; the press is seen in the frame this runs.
    void PressDown() {
        InputOf().FingerDown(0, on);
        Frame();
    }

    // The middle of the button, which covers x 390 to 690 and y 860 to 1060. The point below lies
    // well clear of it.
    const glm::vec2 on{540, 960};
    const glm::vec2 off{100, 100};
    TorvaneButton* button = nullptr;
    Presses heard;
};

} // namespace

TEST_F(ButtonTest, LooksFollowTheButtonsState) {
    EXPECT_TRUE(Shown("Icon_on"));
    EXPECT_FALSE(Shown("Icon_off"));
    EXPECT_FALSE(Shown("Icon_down"));
    PressDown();
    EXPECT_FALSE(Shown("Icon_on"));
    EXPECT_FALSE(Shown("Icon_off"));
    EXPECT_TRUE(Shown("Icon_down"));
    InputOf().FingerUp(0, on);
    Frame();
    EXPECT_TRUE(Shown("Icon_on"));
    EXPECT_FALSE(Shown("Icon_down"));
    EXPECT_EQ(heard.clicks, 1) << "a tap still clicks";
    // The look changes inside the call; no frame runs before it is checked.
    button->SetInteractable(false);
    EXPECT_FALSE(Shown("Icon_on"));
    EXPECT_TRUE(Shown("Icon_off"));
}

TEST_F(ButtonTest, WithoutADownLookThePressKeepsTheOnLook) {
    Engine::RectTransform& rect = AddRect("Plain", nullptr, {300, 200});
    // 400 higher, this button starts at y = 1260, above the top of the fixture's button at 1060,
    // so the finger reaches this one alone.
    rect.SetAnchoredPosition({0, 400});
    rect.GetSceneObject().AddComponent<Engine::UiImage>();
    AddRect("Label_on", &rect);
    AddRect("Label_off", &rect);
    auto& plain = rect.GetSceneObject().AddComponent<TorvaneButton>();
    Frame();
    InputOf().FingerDown(0, on + glm::vec2(0, 400));
    Frame();
    EXPECT_TRUE(plain.IsHeld());
    EXPECT_TRUE(rect.Find("Label_on")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(rect.Find("Label_off")->GetSceneObject().ActiveSelf());
    InputOf().FingerUp(0, on + glm::vec2(0, 400));
    Frame();
}

TEST_F(ButtonTest, HeldPressRepeatsFasterAndFasterOnSchedule) {
    const double pressed = app.GetTime().unscaledTime; // the press frame's whole step counts as held
    PressDown();
    // Runs past the last expected time of 2.1841 s. More repeats than listed may come, so the size
    // is checked as a minimum.
    Hold(2.3);
    InputOf().FingerUp(0, on);
    Frame();
    // Times since the press. The gaps shrink from 0.25 to 0.2, 0.175, 0.155 and so on until they
    // settle at 0.05, as the last two show.
    const double expected[] = {0.5,    0.75,  0.95,   1.125,  1.28,   1.4175, 1.5395, 1.6477,
                               1.7438, 1.829, 1.9046, 1.9717, 2.0313, 2.0841, 2.1341, 2.1841};
    // An assertion, not an expectation, because the loop below indexes the recorded times.
    ASSERT_GE(heard.repeatTimes.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const double at = heard.repeatTimes[i] - pressed;
        // Repeats are raised from frames, so one can come up to a frame late but not early; the
        // 1e-3 absorbs rounding.
        EXPECT_GE(at, expected[i] - 1e-3) << "repeat " << i;
        EXPECT_LE(at, expected[i] + 1.0 / 60 + 1e-3) << "repeat " << i << ": within a frame";
    }
    EXPECT_EQ(heard.started, std::vector<bool>{true});
    EXPECT_EQ(heard.ended, std::vector<bool>{true});
    EXPECT_EQ(heard.repeated, std::vector<bool>(heard.repeated.size(), true));
}

TEST_F(ButtonTest, ALongFrameRaisesOneRepeatAndCarriesTheRest) {
    PressDown();
    // A single step of one second passes the due times 0.5 and 0.75, yet a frame raises at most
    // one repeat.
    app.RunFrame(1.0);
    EXPECT_EQ(heard.repeated.size(), 1u) << "one, not four";
    Frame();
    EXPECT_EQ(heard.repeated.size(), 2u) << "the 0.5 s left over is more than the next interval";
    InputOf().FingerUp(0, on);
    Frame();
}

TEST_F(ButtonTest, InteractabilityDecidesWhatEachReportCarries) {
    struct Case {
        bool atPress;
        bool afterFirstRepeat;
        bool started;
        bool laterRepeats;
        bool ended;
    };
    // A press reports true while the button has been interactable since it began. The last row
    // shows that enabling it midway does not turn a dead press into a live one.
    const Case cases[] = {
        {true, true, true, true, true},
        {true, false, true, false, false},
        {false, false, false, false, false},
        {false, true, false, false, false},
    };
    for (const Case& c : cases) {
        // Clears the reports of the previous case, so that the counts below belong to this press.
        heard = {};
        button->SetInteractable(c.atPress);
        PressDown();
        // With the press frame that is 34 frames, about 0.57 s: past the first repeat at 0.5 and
        // short of the second at 0.75.
        Hold(0.55);
        ASSERT_EQ(heard.repeated.size(), 1u);
        button->SetInteractable(c.afterFirstRepeat);
        // Brings the hold to about 1.07 s. Repeats at 0.75 and 0.95 fall within it and the one at
        // 1.125 does not, which makes three in all.
        Hold(0.5);
        InputOf().FingerUp(0, on);
        Frame();
        EXPECT_EQ(heard.started, std::vector<bool>{c.started});
        EXPECT_EQ(heard.repeated.size(), 3u) << "repeats keep their times whatever they carry";
        EXPECT_EQ(heard.repeated[0], c.started);
        EXPECT_EQ(heard.repeated.back(), c.laterRepeats);
        EXPECT_EQ(heard.ended, std::vector<bool>{c.ended});
    }
}

TEST_F(ButtonTest, DraggingOffPausesTheCountdownAndReleasingOffEndsWithFalse) {
    PressDown();
    // About 0.42 s are counted when the finger leaves, so less than 0.1 s is missing to the first
    // repeat.
    Hold(0.4);
    InputOf().FingerMove(0, off);
    Hold(1.0);
    EXPECT_TRUE(heard.repeated.empty()) << "the countdown waits while the finger is off the button";
    InputOf().FingerMove(0, on);
    Frame();
    // Back on the button the count reaches about 0.48 s, still short of 0.5. The next 0.1 s
    // carries it over.
    Hold(0.05);
    EXPECT_TRUE(heard.repeated.empty());
    Hold(0.1);
    EXPECT_EQ(heard.repeated.size(), 1u) << "it resumed from about 0.4 s";
    // Leaves again before lifting, so the press ends with false and no click is made.
    InputOf().FingerMove(0, off);
    Frame();
    InputOf().FingerUp(0, off);
    Frame();
    EXPECT_EQ(heard.ended, std::vector<bool>{false});
    EXPECT_EQ(heard.clicks, 0);
}

TEST_F(ButtonTest, ReleaseFromCodeEndsTheHoldOnce) {
    PressDown();
    Hold(0.6);
    ASSERT_EQ(heard.repeated.size(), 1u);
    // Ends the press within the call while the finger is still down, so the finger's later lift
    // must not end it a second time.
    button->Release();
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(heard.ended, std::vector<bool>{true});
    Hold(1.0);
    EXPECT_EQ(heard.repeated.size(), 1u) << "no repeats after the release";
    InputOf().FingerUp(0, on);
    Frame();
    EXPECT_EQ(heard.ended.size(), 1u) << "the finger's own release finds no press to end";
    PressDown();
    EXPECT_EQ(heard.started.size(), 2u) << "a new press starts again";
    InputOf().FingerUp(0, on);
    Frame();
}

TEST_F(ButtonTest, APressThatClosesItsOwnScreenHoldsNothingAndBreaksNothing) {
    // Subscribed after the fixture's recorder, this closes the screen while the event is still
    // being raised. The start is recorded all the same.
    button->PressHasStarted.Subscribe([this](bool) { button->GetSceneObject().SetActive(false); });
    PressDown();
    EXPECT_EQ(heard.started.size(), 1u);
    EXPECT_FALSE(button->IsHeld());
    // The message after << is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(app.Errors().empty()) << app.Errors().front().message;
    Hold(1.0);
    EXPECT_TRUE(heard.repeated.empty());
    InputOf().FingerUp(0, on);
    Frame();
}

} // namespace Torvane::Ui
