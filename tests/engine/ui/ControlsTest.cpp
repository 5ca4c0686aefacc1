/*
 * Drives scroll views, sliders, toggles and input fields through simulated input and checks both
 * their state and the events they raise. A test builds its controls, queues input on the
 * InputState and then calls Frame, which is when the controls get to see it. Setters called from
 * code act at once and notify as a user's action would, except for the WithoutNotify ones. The
 * subscribers gather what they hear in order, so that one comparison at the end covers missing,
 * extra and misplaced events.
 */
#include "SamplePanel.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

#include <cmath>

namespace Engine::Testing {

namespace {

using ScrollView = SamplePanel;
using Controls = UiFixture;

/// Drags finger 0 from `from` by `by` pixels in `steps` frames, then lifts it.
void Drag(UiFixture& ui, InputState& input, glm::vec2 from, glm::vec2 by, int steps,
          const std::function<void()>& frame) {
    // The touch takes steps + 2 frames: one for the press, one for each move and one for the lift.
    // The last move already reaches the end point, so the lift adds no movement; 300 pixels in 5
    // steps are 60 a frame.
    input.FingerDown(0, from);
    frame();
    for (int i = 1; i <= steps; ++i) {
        input.FingerMove(0, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
        frame();
    }
    input.FingerUp(0, from + by);
    frame();
    static_cast<void>(ui);
}

} // namespace

TEST_F(ScrollView, FlingGlidesOnAndSlowsDownThenStops) {
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1) << "the list starts at its top";
    Drag(*this, InputOf(), {540, 600}, {0, 300}, 5, [this] { Frame(); });
    const float released = content->AnchoredPosition().y;
    EXPECT_GT(released, 200);
    // The speed is read just after the lift, before a further frame can slow the glide.
    const float speed = list->Velocity().y;
    EXPECT_GT(speed, 1000) << "about 300 pixels in 5 frames";
    Frame();
    const float step1 = content->AnchoredPosition().y - released;
    Frame();
    const float step2 = content->AnchoredPosition().y - released - step1;
    EXPECT_GT(step1, 0) << "it glides on after the finger has gone";
    EXPECT_LT(step2, step1) << "and slows down";
    EXPECT_LT(list->Velocity().y, speed);
    // The cap of 600 frames ends the loop even if the list never comes to rest, and the check
    // after it then fails.
    for (int i = 0; i < 600 && list->Velocity() != glm::vec2(0); ++i)
        Frame();
    EXPECT_EQ(list->Velocity(), glm::vec2(0));
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0, 1e-3f) << "the fling carried it to the end";
}

TEST_F(ScrollView, PulledPastTheEndStretchesLessAndSpringsBack) {
    Frame();
    Frame();
    // The list is at its top, so dragging down by 400 pulls the content past its edge, where its
    // position turns negative.
    Drag(*this, InputOf(), {540, 1200}, {0, -400}, 4, [this] { Frame(); }); // pull the top down
    const float pulled = content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -400) << "elastic: it follows the finger only part of the way";
    for (int i = 0; i < 120; ++i)
        Frame();
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 1e-3f);
}

TEST_F(ScrollView, AxisWithNoRangeReadsZeroAndDoesNotMove) {
    Frame();
    Frame();
    list->SetHorizontal(true); // the content is exactly as wide as the view
    // With the content as wide as the view the scroll range is zero, and dividing by it would give
    // NaN. The position must read 0 instead, and neither setting it nor dragging sideways may move
    // the content for good.
    EXPECT_FALSE(list->HorizontalScrollingNeeded());
    EXPECT_EQ(list->HorizontalNormalizedPosition(), 0);
    list->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_EQ(content->AnchoredPosition().x, 0);
    Drag(*this, InputOf(), {540, 1000}, {-300, 0}, 5, [this] { Frame(); });
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 0.5f);
    EXPECT_FALSE(std::isnan(list->NormalizedPosition().x));
    EXPECT_FALSE(std::isnan(list->Velocity().x));
}

TEST_F(ScrollView, WheelOverTheListScrollsIt) {
    Frame();
    Frame();
    InputOf().MouseWheel(-2, {540, 1000});
    Frame();
    Frame();
    // Two steps down the wheel move the content up by twice the sensitivity. The list uses up the
    // wheel, so no pinch fingers appear.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 2 * list->ScrollSensitivity());
    EXPECT_TRUE(InputOf().Touches().empty()) << "no pinch over a list";
}

TEST_F(ScrollView, DraggingACardScrollsInsteadOfPressingItsButton) {
    Frame();
    Frame();
    auto* first = dynamic_cast<RectTransform*>(content->Find("Card/Price"));
    ASSERT_NE(first, nullptr);
    int clicks = 0;
    first->GetSceneObject().GetComponent<Button>()->onClick.Subscribe([&] { ++clicks; });
    // The press point is the button's middle, taken halfway between two opposite corners, so the
    // drag surely begins on the button.
    const glm::vec2 on =
        (glm::vec2(first->GetWorldCorners()[0]) + glm::vec2(first->GetWorldCorners()[2])) / 2.0f;
    Drag(*this, InputOf(), on, {0, 200}, 4, [this] { Frame(); });
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content->AnchoredPosition().y, 100);
}

TEST_F(Controls, SliderReportsEveryChangeButTheSilentOne) {
    RectTransform& track = AddRect("Track", nullptr, {600, 60});
    track.GetSceneObject().AddComponent<UiImage>();
    auto& slider = track.GetSceneObject().AddComponent<Slider>();
    RectTransform& fill = AddRect("Fill", &track);
    slider.SetFillRect(&fill);
    std::vector<float> heard;
    slider.onValueChanged.Subscribe([&](float v) { heard.push_back(v); });
    slider.SetMaxValue(10);
    slider.SetValue(4);
    slider.SetValue(4);
    slider.SetValueWithoutNotify(6);
    slider.SetValue(12); // clamped
    slider.SetWholeNumbers(true);
    slider.SetValue(3.4f);
    slider.SetMaxValue(2); // the value follows the range
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 3, 2}));
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 1);
    // Raising the maximum leaves the value at 2, so the fill shrinks to 2 / 4 = 0.5 of the track.
    slider.SetMaxValue(4);
    EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.5f);

    Frame();
    // The track is 600 wide about x = 540, so it starts at 240 and this press lies 150 along it. A
    // quarter of the range 0 to 4 is 1, and the press alone sets it, before any lift.
    InputOf().FingerDown(0, {540 - 300 + 150, 960}); // a quarter along the track
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    EXPECT_EQ(heard.back(), 1);
}

TEST_F(Controls, TogglesInAGroupKeepOneOnAndReportCodeChanges) {
    auto& groupObject = AddRect("Group").GetSceneObject();
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        RectTransform& rect = AddRect("Toggle", nullptr, {100, 100});
        // The toggles stand at -200, 0 and 200 from the middle, which the taps below reach at x =
        // 540 and 540 + 200.
        rect.SetAnchoredPosition({static_cast<float>(i) * 200 - 200, 0});
        rect.GetSceneObject().AddComponent<UiImage>();
        auto& toggle = rect.GetSceneObject().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        toggle.onValueChanged.Subscribe(
            [&heard, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    Frame();
    EXPECT_TRUE(toggles[0]->IsOn()) << "a group that may not be empty turns its first toggle on";
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->IsOn());
    Tap({540 + 200, 960}); // tapping the one that is on leaves it on
    EXPECT_TRUE(toggles[2]->IsOn());
    Tap({540, 960});
    EXPECT_TRUE(toggles[1]->IsOn());
    // The toggle that loses its place reports before the one that takes it, whether code or a tap
    // made the change. The tap on the toggle already on left no entry.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+", "2-", "1+"}));
    // None of these changes may be heard, so the count stays at the five entries above.
    toggles[1]->SetIsOnWithoutNotify(false);
    group.SetAllowSwitchOff(true);
    toggles[2]->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(Controls, InputFieldTakesTypingWhileSelected) {
    RectTransform& rect = AddRect("Name", nullptr, {600, 120});
    rect.GetSceneObject().AddComponent<UiImage>();
    auto& field = rect.GetSceneObject().AddComponent<InputField>();
    RectTransform& textRect = AddRect("Text", &rect, {600, 120});
    auto& label = textRect.GetSceneObject().AddComponent<TextLabel>();
    field.SetTextComponent(&label);
    field.SetCharacterLimit(6);
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
    Frame();
    // Text typed while nothing is selected is lost, not saved up: once the field has the focus it
    // holds only what is typed after that.
    InputOf().TypeText("ignored");
    Frame();
    EXPECT_EQ(field.Text(), "") << "not selected yet";
    Tap({540, 960});
    EXPECT_TRUE(field.IsFocused());
    InputOf().TypeText("Zoë's plane");
    Frame();
    // The third letter takes two bytes but counts as one character, so the limit of 6 falls after
    // the space. Backspace then removes that space.
    EXPECT_EQ(field.Text(), "Zoë's ") << "six characters, counted by code point";
    InputOf().KeyDown(Key::Backspace);
    Frame();
    EXPECT_EQ(field.Text(), "Zoë's");
    // While the field has the focus the label shows a caret after the text; the field's own Text
    // leaves it out.
    EXPECT_EQ(label.Text(), "Zoë's|");
    InputOf().KeyDown(Key::Return);
    Frame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zoë's"}));
}

// Return breaks the line while the field has one to spare and ends the edit on its last; a text set
// from outside keeps its characters but loses the line breaks beyond the limit. A password field
// shows a star for each character, never the characters.
TEST_F(Controls, AFieldOfSeveralLinesBreaksThemOnReturnUpToItsLimit) {
    RectTransform& rect = AddRect("Note", nullptr, {600, 240});
    rect.GetSceneObject().AddComponent<UiImage>();
    auto& field = rect.GetSceneObject().AddComponent<InputField>();
    auto& label = AddRect("Text", &rect, {600, 240}).GetSceneObject().AddComponent<TextLabel>();
    field.SetTextComponent(&label);
    field.SetLineLimit(2);
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe([&](const std::string& text) { ended.push_back(text); });
    Frame();
    Tap({540, 960});
    // The first Return finds one line of two in use and adds a break. After "c" both lines are in
    // use, so the second Return ends the edit and reports "ab" and "c" with the break between
    // them.
    InputOf().TypeText("ab");
    Frame();
    InputOf().KeyDown(Key::Return);
    Frame();
    EXPECT_EQ(field.Text(), "ab\n");
    EXPECT_TRUE(field.IsFocused());
    InputOf().KeyUp(Key::Return);
    InputOf().TypeText("c");
    Frame();
    InputOf().KeyDown(Key::Return);
    Frame();
    EXPECT_FALSE(field.IsFocused()) << "no third line";
    EXPECT_EQ(ended, (std::vector<std::string>{"ab\nc"}));

    struct Case {
        int limit;
        const char* kept;
    };
    // Breaks are kept from the front: a limit of 2 keeps the first and drops the second, which
    // joins "2" and "3". A limit of 0 means no limit.
    for (const Case& c : {Case{1, "123"}, Case{2, "1\n23"}, Case{3, "1\n2\n3"}, Case{0, "1\n2\n3"}}) {
        field.SetLineLimit(c.limit);
        field.SetText("1\n2\n3");
        EXPECT_EQ(field.Text(), c.kept) << "a limit of " << c.limit;
    }

    field.SetContentType(InputField::ContentType::Password);
    field.SetLineLimit(1);
    // Four characters in five bytes: the stars count characters, so there are four.
    field.SetText("Zoë7");
    EXPECT_EQ(label.Text(), "****");
}

} // namespace Engine::Testing
