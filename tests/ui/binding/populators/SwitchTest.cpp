/*
 * Loads a panel with two switches, runs it frame by frame and compares the knob position and fill
 * ratio with motion worked out by hand. The fixture spends two frames after the load, so every
 * test starts two frames into the slide of Music from off to on. Taps and direct clicks then go
 * in, and the node's state and its toggled event show what came of them.
 */
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/populators/UiSwitchPopulator.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// A switch 240 wide whose 108-wide knob travels 120 units, with a fill that widens to the track.
constexpr const char* SwitchPanel = R"(nodes:
  Music: { class: UiDataStorageNodeSwitch, defaultState: true }
  Sound: UiDataStorageNodeSwitch
objects:
  - name: Music
    components:
      RectTransform: { anchoredPosition: [0, 300], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiSwitchPopulator: { switchData: Music, slider: Knob, fillFitter: Fill, sliderOffset: [1.1111, 0], fillRatio: 2 }
    children:
      - name: Fill
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [0, 1], pivot: [0, 0.5] }
          UiImage: { raycastTarget: false }
          AspectRatioFitter: { aspectMode: HeightControlsWidth, aspectRatio: 0.01 }
      - name: Knob
        components:
          RectTransform: { anchorMin: [0, 0.5], anchorMax: [0, 0.5], pivot: [0, 0.5], anchoredPosition: [6, 0], sizeDelta: [108, 108] }
          UiImage: { raycastTarget: false }
  - name: Sound
    components:
      RectTransform: { anchoredPosition: [0, -300], sizeDelta: [240, 120] }
      UiImage: {}
      Button: {}
      UiSwitchPopulator: { switchData: Sound }
)";

class Switches : public PanelFixture<UiDataStorageNodeSwitch> {
protected:
    Switches() {
        folder.Write("panels/switches.yaml", SwitchPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_switches");
        Frames(2);
    }
    float KnobX() const {
        return static_cast<Engine::RectTransform&>(Find("Music/Knob").GetTransform()).AnchoredPosition().x;
    }
    float FillRatio() const {
        return Find("Music/Fill").GetComponent<Engine::AspectRatioFitter>()->AspectRatio();
    }
};

} // namespace

TEST_F(Switches, ASwitchStartsInItsDefaultStateAndSlidesThereFromOff) {
    EXPECT_TRUE(Node("Music").state.Value());
    EXPECT_FALSE(Node("Sound").state.Value());
    // Two frames of 1/60 s into a quarter-second slide.
    EXPECT_NEAR(KnobX(), 6 + 120 * (2.0f / 15), 0.5f);
    // The slide takes 15 frames, so 20 more go past its end. The knob rests at 6 + 120 = 126,
    // which leaves 240 - 126 - 108 = 6 units free on the right, the same gap as on the left.
    Frames(20);
    EXPECT_NEAR(KnobX(), 126, 0.01f);
    EXPECT_NEAR(FillRatio(), 2, 0.001f);
}

TEST_F(Switches, AClickFlipsTheStateOnceAFrameAndTheKnobSlidesBackAtTheSameRate) {
    // The opening slide has to finish first, so that the steps measured below start from rest at
    // 126.
    Frames(20);
    std::vector<bool> heard;
    Node("Music").toggledActionShared.Subscribe(
        [&](UiDataStorageNodeSwitch& flipped) { heard.push_back(flipped.state.Value()); });
    const glm::vec2 at = CentreOf(Find("Music"));
    Tap(at); // the press, and the first frame of the slide
    EXPECT_EQ(heard, (std::vector<bool>{false}));
    float previous = KnobX();
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        // 120 units in 15 frames is 8 a frame: the tap leaves the knob at 118, and this loop takes
        // it from there to 78.
        EXPECT_NEAR(previous - KnobX(), 120.0f / 15, 0.01f) << "at most a frame's share of the travel";
        previous = KnobX();
    }
    Frames(20);
    EXPECT_NEAR(KnobX(), 6, 0.01f);
    EXPECT_NEAR(FillRatio(), 0.01f, 0.001f);

    Node("Music").pressEnabled.SetValue(false); // a press while it takes none leaves nothing behind
    Frame();
    Tap(at);
    Node("Music").pressEnabled.SetValue(true);
    Frames(2);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(Node("Music").state.Value());

    // Two clicks that reach the switch in one frame flip it once.
    auto& populator = *Find("Music").GetComponent<UiSwitchPopulator>();
    // Calling the handler directly puts both clicks ahead of the same frame, whereas Tap runs the
    // slide's first frame itself.
    Engine::PointerEventData click(nullptr);
    populator.OnPointerClick(click);
    populator.OnPointerClick(click);
    Frame();
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

} // namespace BindingTest
