/*
 * Checks how touches, mouse and keys become events on UI objects, and which object gets them when
 * several overlap. Most tests lay a button on a panel, both with a recorder that writes each event
 * it gets to a shared journal. Input is queued on the InputState, a Frame delivers it, and Take
 * hands over the journal and empties it, so each comparison covers only what came since the last
 * Take. Drawing is checked beside input because both must follow the same order. The mouse gesture
 * test needs no scene and drives an InputState alone.
 */
#include "UiFixture.h"
#include "engine/base/Errors.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/SortingGroup.h"
#include "engine/ui/draw/UiRenderer.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/graphics/UiImage.h"
#include "support/HeadlessDevice.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Points at the running test's log, since recorders are made by AddComponent and are not handed
// one. It is null outside a PointerEvents fixture, and recorders then write nothing.
std::vector<std::string>* journal = nullptr;

/// Writes every pointer event it gets into the test's journal, as "object:event".
class PointerRecorder : public Engine::Component,
                        public Engine::IPointerEnterHandler,
                        public Engine::IPointerExitHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
    VANTREL_TYPE(PointerRecorder, Engine::Component)
public:
    // When set, the object switches itself off in the middle of its own press, to test what a
    // pressed object still hears.
    bool deactivateOnDown = false;

    void OnPointerEnter(Engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override {
        // The event is noted before the object goes inactive, so that the journal keeps the true
        // order.
        Note("down");
        if (deactivateOnDown)
            GetSceneObject().SetActive(false);
    }
    void OnPointerUp(Engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(Engine::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Note("begin drag"); }
    void OnDrag(Engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Note("end drag"); }

private:
    void Note(const char* what) const {
        if (journal)
            journal->push_back(GetSceneObject().Name() + ":" + what);
    }
};

} // namespace

VANTREL_REGISTER(PointerRecorder)

namespace Engine::Testing {

namespace {

using Strings = std::vector<std::string>;

/// A panel filling the screen's middle, holding a 300 x 150 button at the centre.
class PointerEvents : public UiFixture {
protected:
    // The journal is set before any recorder exists. The closing Frame lets the new objects
    // settle, so that a test can send input straight away.
    PointerEvents() {
        journal = &log;
        panel = &AddRect("Panel", nullptr, {800, 800});
        panel->GetSceneObject().AddComponent<UiImage>();
        panel->GetSceneObject().AddComponent<PointerRecorder>();
        button = &AddRect("Button", panel, {300, 150});
        button->GetSceneObject().AddComponent<UiImage>();
        recorder = &button->GetSceneObject().AddComponent<PointerRecorder>();
        Frame();
    }
    // The log dies before the base class takes the scene down, so the pointer is cleared first: a
    // recorder that hears an event during the teardown would otherwise write to a dead vector.
    ~PointerEvents() override { journal = nullptr; }

    Strings Take() { return std::exchange(log, {}); }

    Strings log;
    RectTransform* panel = nullptr;
    RectTransform* button = nullptr;
    PointerRecorder* recorder = nullptr;
    // The middle of a screen of 1080 by 1920. The button covers x from 390 to 690 around it, the
    // panel x from 140 to 940.
    const glm::vec2 centre{540, 960};
};

} // namespace

// Enter and exit go to the object hit and then to its ancestors, innermost first. Down, up and
// click go to the button alone, although the panel listens for them too. A lifted finger is over
// nothing, hence the exits at the end.
TEST_F(PointerEvents, TapSendsEnterToAncestorsBeforeDownAndExitAfterUp) {
    Tap(centre);
    EXPECT_EQ(Take(), (Strings{"Button:enter", "Panel:enter", "Button:down", "Button:up", "Button:click",
                               "Button:exit", "Panel:exit"}));
}

TEST_F(PointerEvents, DownUpAndClickGoToTheFirstObjectUpwardWithAHandler) {
    // Only the recorder goes; the button's image stays and is still what the finger hits. The
    // search for a handler then climbs from there to the panel.
    app.DestroyImmediate(*recorder);
    Tap(centre);
    EXPECT_EQ(Take(), (Strings{"Panel:enter", "Panel:down", "Panel:up", "Panel:click", "Panel:exit"}))
        << "the button has no handler, so its panel takes the press";
}

TEST_F(PointerEvents, PressedObjectGetsItsUpEvenWhenDeactivatedMeanwhile) {
    // The button is gone from under the finger by the time of the lift, yet it took the press and
    // must hear the matching up, or a held control would stay held.
    recorder->deactivateOnDown = true;
    Tap(centre);
    EXPECT_EQ(Take(), (Strings{"Button:enter", "Panel:enter", "Button:down", "Button:up", "Button:exit",
                               "Panel:exit"}))
        << "no click: the release landed on the panel";
}

TEST_F(PointerEvents, MovingOffWhileHeldExitsAndReleasingElsewhereDoesNotClick) {
    InputOf().FingerDown(0, centre);
    Frame();
    // Drops the enter and down events, which other tests cover.
    Take();
    // 250 to the right is x = 790, past the button's edge at 690 but within the panel's at 940.
    // The panel was entered along with the button, so it gets no second enter, and the drag stays
    // with the button that took the press.
    InputOf().FingerMove(0, centre + glm::vec2(250, 0)); // onto the panel beside the button
    Frame();
    InputOf().FingerUp(0, centre + glm::vec2(250, 0));
    Frame();
    EXPECT_EQ(Take(), (Strings{"Button:exit", "Button:begin drag", "Button:drag", "Button:up",
                               "Button:end drag", "Panel:exit"}));
}

TEST_F(PointerEvents, HigherSortOrderCanvasTakesThePressAndASwitchedOffRaycasterNone) {
    SceneObject& top = SceneObject::Create("Popup");
    top.AddComponent<RectTransform>();
    auto& popup = top.AddComponent<Canvas>();
    auto& raycaster = top.AddComponent<Raycaster>();
    popup.SetSortingOrder(10);
    SceneObject& cover = SceneObject::Create("Cover");
    auto& rect = cover.AddComponent<RectTransform>();
    rect.SetParent(&top.GetTransform(), false);
    // Larger than the screen, so the cover lies over the button wherever the popup's canvas is
    // placed.
    rect.SetSizeDelta({2000, 3000});
    cover.AddComponent<UiImage>();
    cover.AddComponent<PointerRecorder>();
    Frame();
    Tap(centre);
    EXPECT_EQ(Take(), (Strings{"Cover:enter", "Cover:down", "Cover:up", "Cover:click", "Cover:exit"}));
    // The popup is still there and in front, but without its raycaster it can no longer be hit,
    // and the press reaches the canvas below.
    raycaster.SetEnabled(false);
    Tap(centre);
    EXPECT_EQ(Take().at(0), "Button:enter");
}

TEST_F(PointerEvents, CanvasGroupThatDoesNotBlockLetsPressesThrough) {
    auto& group = button->GetSceneObject().AddComponent<CanvasGroup>();
    // The button is skipped altogether, not merely denied the press: the first enter goes to the
    // panel behind it.
    group.SetBlocksRaycasts(false);
    Tap(centre);
    EXPECT_EQ(Take().at(0), "Panel:enter");
}

// A cover laid over the button later in the hierarchy is drawn over it and takes its presses,
// until the button's panel is a sorting group of a higher order; a lower order, or the group
// switched off, puts the cover back on top.
TEST_F(PointerEvents, ASortingGroupDrawsAndTakesPressesInItsOrder) {
    RectTransform& cover = AddRect("Cover", nullptr, {400, 400});
    cover.GetSceneObject().AddComponent<UiImage>();
    cover.GetSceneObject().AddComponent<PointerRecorder>();
    Frame();
    // Taps the middle and returns the name of the graphic drawn last. The first enter must name
    // the same object, so each call checks that input and drawing agree. The Take at the start
    // drops events left from before.
    const auto onTop = [&] {
        Take();
        Tap(centre);
        const Strings heard = Take();
        const Graphic* last = canvas->Graphics().back();
        EXPECT_EQ(heard.at(0), last->GetSceneObject().Name() + ":enter") << "presses follow the drawing";
        return last->GetSceneObject().Name();
    };
    EXPECT_EQ(onTop(), "Cover");
    auto& group = panel->GetSceneObject().AddComponent<SortingGroup>();
    group.SetSortingOrder(1);
    EXPECT_EQ(onTop(), "Button");
    // Panel and button now both have order -1 and the cover has 0. The two are drawn first, the
    // panel before its button, which is why the panel is at the front of the list.
    group.SetSortingOrder(-1);
    EXPECT_EQ(onTop(), "Cover");
    EXPECT_EQ(canvas->Graphics().front()->GetSceneObject().Name(), "Panel")
        << "hierarchy order within one order";
    // Order 2 would put the button on top, but a disabled group has no say, so the hierarchy
    // decides until it is enabled again.
    group.SetSortingOrder(2);
    group.SetEnabled(false);
    EXPECT_EQ(onTop(), "Cover");
    group.SetEnabled(true);
    EXPECT_EQ(onTop(), "Button");
}

// Two nested canvases, red and blue, overlap in the middle of the screen, over a green cover that
// comes after both in the hierarchy. Overriding sorting, they draw and take presses in their own
// orders, above the root's green (order 0), whatever the hierarchy says.
TEST_F(PointerEvents, NestedCanvasesThatOverrideSortingDrawAndTakePressesInTheirOrder) {
    const std::unique_ptr<GraphicsDevice> device = TestSupport::HeadlessDevice(540, 960);
    if (!device)
        GTEST_SKIP() << "this machine cannot draw";
    // The UI takes the device's size, so that one point serves both for reading a pixel and for
    // tapping.
    ui.SetScreenSize(glm::vec2(device->Size()));
    const glm::vec2 middle = glm::vec2(device->Size()) * 0.5f;
    const auto addNested = [&](const char* name, float x, Colour colour) -> Canvas& {
        RectTransform& rect = AddRect(name, nullptr, {500, 500});
        rect.SetAnchoredPosition({x, 0});
        auto& nested = rect.GetSceneObject().AddComponent<Canvas>();
        nested.SetOverrideSorting(true);
        rect.GetSceneObject().AddComponent<Raycaster>();
        rect.GetSceneObject().AddComponent<UiImage>().SetColour(colour);
        rect.GetSceneObject().AddComponent<PointerRecorder>();
        return nested;
    };
    Canvas& red = addNested("Red", -150, Colour{1, 0, 0, 1});
    Canvas& blue = addNested("Blue", 150, Colour{0, 0, 1, 1});
    RectTransform& cover = AddRect("Green", nullptr, {2000, 3000});
    cover.GetSceneObject().AddComponent<UiImage>().SetColour(Colour{0, 1, 0, 1});
    UiRenderer renderer(app, *device);
    // The Frame comes first so that changed sorting orders reach the draw lists. Clearing to black
    // keeps the last picture from showing through where nothing is drawn.
    const auto shot = [&] {
        Frame();
        device->BeginFrame();
        device->Bind(nullptr);
        device->Clear({0, 0, 0, 1});
        renderer.Draw(ui.BuildDrawLists(), glm::vec2(device->Size()));
        return device->ReadPixels();
    };
    // Gives the first event that the tap caused, or an empty string if no recorder heard one, as
    // happens over the green cover.
    const auto tapped = [&](glm::vec2 at) {
        Take();
        Tap(at);
        const Strings heard = Take();
        return heard.empty() ? std::string() : heard.front();
    };
    const auto pixel = [](const Image& image, glm::vec2 at) {
        return image.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // The red and blue squares overlap at the middle; 120 pixels to either side only one of them
    // is left. The corner lies outside both and shows the cover alone.
    const glm::vec2 leftOnly = middle - glm::vec2(120, 0), rightOnly = middle + glm::vec2(120, 0);
    const glm::vec2 corner{20, 20};

    // With orders 2 and 1 the middle must be red and the press must go to Red; with 1 and 2 both
    // turn to blue. Swapping the numbers while the hierarchy stays the same shows that the order
    // decides.
    struct Case {
        int redOrder, blueOrder;
        Rgba8 middleColour;
        const char* takesTheMiddle;
    };
    // The root's raycaster sees the nested canvases' graphics too; without it their own raycasters
    // must agree on which of them is nearer.
    for (const bool rootRaycaster : {true, false})
        for (const Case& c :
             {Case{2, 1, {255, 0, 0, 255}, "Red:enter"}, Case{1, 2, {0, 0, 255, 255}, "Blue:enter"}}) {
            SCOPED_TRACE(std::string(c.takesTheMiddle) + (rootRaycaster ? " with" : " without") +
                         " the root's raycaster");
            canvas->GetComponent<Raycaster>()->SetEnabled(rootRaycaster);
            red.SetSortingOrder(c.redOrder);
            blue.SetSortingOrder(c.blueOrder);
            const Image picture = shot();
            EXPECT_EQ(pixel(picture, middle), c.middleColour);
            EXPECT_EQ(pixel(picture, leftOnly), (Rgba8{255, 0, 0, 255})) << "the root's green is under both";
            EXPECT_EQ(pixel(picture, rightOnly), (Rgba8{0, 0, 255, 255}));
            EXPECT_EQ(pixel(picture, corner), (Rgba8{0, 255, 0, 255}));
            EXPECT_EQ(tapped(middle), c.takesTheMiddle);
            EXPECT_EQ(tapped(leftOnly), "Red:enter");
            EXPECT_EQ(tapped(corner), "") << "the green cover, with no handler, takes it";
        }

    // Without the override the hierarchy decides again: the green cover, last, is over both.
    red.SetOverrideSorting(false);
    blue.SetOverrideSorting(false);
    const Image plain = shot();
    EXPECT_EQ(pixel(plain, middle), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(pixel(plain, leftOnly), (Rgba8{0, 255, 0, 255}));
}

TEST_F(PointerEvents, GraphicWithNothingToDrawStillTakesPresses) {
    auto* image = button->GetSceneObject().GetComponent<UiImage>();
    // An alpha of 0 leaves nothing to see, but the image keeps its area for presses, so an
    // invisible image can serve as a touch target.
    image->SetColour(Colour{1, 1, 1, 0});
    Tap(centre);
    EXPECT_EQ(Take().at(0), "Button:enter");
}

TEST_F(PointerEvents, ButtonClicksOnlyWhileInteractableButAlwaysHearsDownAndUp) {
    auto& control = button->GetSceneObject().AddComponent<Button>();
    int clicks = 0;
    control.onClick.Subscribe([&] { ++clicks; });
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    control.SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 1);
    // Nothing was taken since the start, so the log holds two taps of seven events each: two
    // enters, down, up, click and two exits.
    EXPECT_EQ(Take().size(), 14u) << "the recorder beside the button heard every event both times";
    EXPECT_EQ(control.CurrentSelectionState(), Selectable::SelectionState::Disabled);

    control.SetInteractable(true);
    auto& group = panel->GetSceneObject().AddComponent<CanvasGroup>();
    // The control's own flag is still on; the group on its parent is enough to switch it off.
    group.SetInteractable(false);
    EXPECT_FALSE(control.IsInteractable()) << "a group above switches controls off";
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, ButtonTintsItsGraphicWhilePressed) {
    auto& control = button->GetSceneObject().AddComponent<Button>();
    auto* image = button->GetSceneObject().GetComponent<UiImage>();
    InputOf().FingerDown(0, centre);
    Frame();
    EXPECT_EQ(image->Tint(), control.Colours().pressedColour);
    InputOf().FingerUp(0, centre);
    Frame();
    // The press also selected the button, and the selection outlasts the lift, so the tint goes to
    // the selected colour and not back to the normal one.
    EXPECT_EQ(image->Tint(), control.Colours().selectedColour);
}

TEST_F(PointerEvents, WheelOverNothingScrollableBecomesAPinch) {
    InputOf().MouseWheel(2, centre);
    // Nothing under the pointer scrolls, so the wheel turns into two synthetic fingers. They are
    // down after the second frame, and the third moves them apart by 2 * 0.1 * 1080 = 216 pixels.
    Frame();
    Frame();
    ASSERT_EQ(InputOf().Touches().size(), 2u);
    EXPECT_TRUE(InputOf().Touches()[0].synthetic);
    const auto apart = [&] {
        return glm::distance(InputOf().Touches()[0].position, InputOf().Touches()[1].position);
    };
    const float before = apart();
    Frame();
    EXPECT_NEAR(apart() - before, 2 * 0.1f * 1080, 1e-2f) << "a tenth of the screen's width a step";
    EXPECT_TRUE(Take().empty()) << "pinch fingers do not press the screen";
}

/// The two fingers' spread and direction after each frame of a mouse gesture.
struct FingerPair {
    float apart;
    float radians;
};

// Measures the line from the first finger to the second, its angle lying between -pi and pi. A
// missing finger gives zeros, which a caller cannot tell from two fingers on one spot.
FingerPair PairOf(const InputState& input, int first, int second) {
    const Touch* a = input.FindTouch(first);
    const Touch* b = input.FindTouch(second);
    if (!a || !b)
        return {0, 0};
    const glm::vec2 v = b->position - a->position;
    return {glm::length(v), std::atan2(v.y, v.x)};
}

// The mouse's gestures are measured against the screen, as a hand's are: the same wheel step or
// drag does the same on a small window as on a large one.
TEST(MouseGestures, AreSizedToTheScreen) {
    for (const float width : {540.0f, 1080.0f}) {
        SCOPED_TRACE(width);
        InputState input;
        input.SetScreenWidth(width);

        // A right-button drag across the whole screen turns the two fingers half a turn.
        input.MouseButton(1, true, {0, 500});
        input.BeginFrame();
        const FingerPair start = PairOf(input, 11, 12);
        // Ten moves of a tenth of the width each. After the fifth the drag is half way across and
        // the fingers have made a quarter turn, on either width.
        for (int i = 1; i <= 10; ++i) {
            input.MouseMove({width * static_cast<float>(i) / 10, 500});
            input.BeginFrame();
            if (i == 5) {
                EXPECT_NEAR(PairOf(input, 11, 12).radians - start.radians, 3.14159265f / 2, 1e-3f);
            }
        }
        // Half a turn may read as pi or as -pi, and rounding decides which. The cosine is -1 for
        // both, so it is compared in place of the angle.
        EXPECT_NEAR(std::cos(PairOf(input, 11, 12).radians - start.radians), -1, 1e-3f);
        input.MouseButton(1, false, {width, 500});
        // One frame still shows the fingers as lifted; the next drops them from the list.
        input.BeginFrame();
        input.BeginFrame();
        EXPECT_TRUE(input.Touches().empty());

        // Wheel steps, one or many at once, spread or close the fingers by a tenth of the width
        // each, and never bring them together or past each other.
        for (const float steps : {1.0f, -1.0f, -12.0f}) {
            SCOPED_TRACE(steps);
            input.WheelPinch({270, 500}, steps);
            input.BeginFrame();
            // The first frame puts the fingers down at their starting distance and the second
            // moves them the whole way, so the difference between the two is the full gesture.
            const float before = PairOf(input, 21, 22).apart;
            input.BeginFrame();
            const float after = PairOf(input, 21, 22).apart;
            EXPECT_NEAR(after - before, steps * 0.1f * width, 1e-2f);
            EXPECT_GT(after, 0);
            input.BeginFrame();
            input.BeginFrame();
            EXPECT_TRUE(input.Touches().empty());
        }
    }
}

// A window that loses the mouse mid-press may never hear the release: the press is cancelled, so
// that a held button hears its release and stops, and the late release changes nothing.
TEST_F(PointerEvents, ACancelledMouseLiftsItsFingersAndIgnoresTheLateRelease) {
    // The left button makes one finger and the right button a pair, hence three touches.
    InputOf().MouseButton(0, true, centre);
    InputOf().MouseButton(1, true, centre);
    Frame();
    ASSERT_EQ(InputOf().Touches().size(), 3u);
    Frame();
    Take();
    InputOf().CancelMouse();
    Frame();
    // The cancelled touches stay listed for one frame, so that whoever follows them can see how
    // they ended; the frame after that has none.
    for (const Touch& touch : InputOf().Touches())
        EXPECT_EQ(touch.phase, TouchPhase::Cancelled) << touch.fingerId;
    const Strings lifted = Take();
    // Only the presence of the up is checked, since other events may come with it.
    EXPECT_NE(std::find(lifted.begin(), lifted.end(), "Button:up"), lifted.end());
    Frame();
    EXPECT_TRUE(InputOf().Touches().empty());
    InputOf().MouseButton(0, false, centre);
    InputOf().MouseButton(1, false, centre);
    Frame();
    Frame();
    EXPECT_TRUE(InputOf().Touches().empty());

    // The next press is an ordinary one.
    Take();
    InputOf().MouseButton(0, true, centre);
    Frame();
    InputOf().MouseButton(0, false, centre);
    Frame();
    Frame();
    // The full sequence of an ordinary tap shows that the cancelled press left nothing behind: no
    // missing enter, no lost click and no drag carried over.
    EXPECT_EQ(Take(), (Strings{"Button:enter", "Panel:enter", "Button:down", "Button:up", "Button:click",
                               "Button:exit", "Panel:exit"}));
}

TEST_F(PointerEvents, EscapeIsBack) {
    int backs = 0;
    eventSystem->Back.Subscribe([&] { ++backs; });
    // The key goes down and is not let go over two frames, yet Back is raised once: it answers the
    // press, not the key being held.
    InputOf().KeyDown(Key::Back);
    Frame();
    Frame();
    EXPECT_EQ(backs, 1);
}

} // namespace Engine::Testing
