/*
 * Loads one authored panel through the panel manager and checks how canvas groups, sorting groups
 * and nested canvases follow their data nodes. The tests write node values or send taps, run
 * frames where a change needs them, and read back the engine component or the events raised. Tap
 * judgement is tested at two levels: by calling the nodes directly, and through the input module,
 * whose event carries screen touches to the groups. The listeners capture locals of the test by
 * reference, so those locals must outlive the last tap.
 */
#include "engine/ui/core/CanvasGroup.h"

#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/SortingGroup.h"
#include "engine/ui/graphics/Graphic.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/input/StandaloneInputModuleExtended.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"
#include "ui/binding/populators/UiCanvasGroupPopulator.h"
#include "ui/binding/populators/UiSortingGroupPopulator.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// An outer group G over the screen with a nested group N that keeps its taps, a picture loose in G
// and a button in its lower left corner; a note in the upper right corner, outside G.
constexpr const char* GroupPanel = R"(nodes:
  Outer: { class: UiDataStorageNodeCanvasGroup, alphaChangeDuration: 0.5 }
  Nested: UiDataStorageNodeCanvasGroup
  Popups: UiDataStorageNodeCombinedCanvasGroup
  Lift: UiDataStorageNodeSortingGroup
  LeftCard: UiDataStorageNodeCanvas
objects:
  - name: Outer
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
      CanvasGroup: { alpha: 0 }
      UiCanvasGroupPopulator: { canvasGroupData: Outer }
    children:
      - name: Picture
        components: { RectTransform: {} }
      - name: Buy
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [300, 300] }
          UiImage: {}
          Button: {}
        children:
          - name: Icon
            components:
              RectTransform: { anchorMin: [0.25, 0.25], anchorMax: [0.75, 0.75] }
              UiImage: {}
      - name: Nested
        components:
          RectTransform: {}
          CanvasGroup: {}
          UiCanvasGroupPopulator: { canvasGroupData: Nested, allowTouchTraverse: false }
        children:
          - name: Inner
            components: { RectTransform: {} }
  - name: Aside
    components:
      RectTransform: { anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], sizeDelta: [300, 300] }
      CanvasGroup: {}
      UiCanvasGroupCombinedPopulator: { canvasGroupCombinedData: Popups, combinedCanvasGroup: [../Outer/Nested, .] }
    children:
      - name: Note
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          UiImage: {}
  - name: Stack
    components:
      RectTransform: { anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], sizeDelta: [300, 300] }
    children:
      - name: Back
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          UiImage: {}
          SortingGroup: {}
          UiSortingGroupPopulator: { sortingGroupData: Lift }
      - name: Front
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          UiImage: {}
  - name: Cards
    components:
      RectTransform: { anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [300, 300] }
    children:
      - name: Left
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          Canvas: {}
          UiImage: {}
          UiCanvasPopulator: { canvasData: LeftCard }
      - name: Right
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          Canvas: {}
          UiImage: {}
)";

// The 300 by 300 blocks sit in separate corners: Buy lower left, Aside upper right, Stack lower
// right and Cards upper left. A tap at the centre of one is therefore meant for that one alone;
// keep this when adding objects. The template argument is the node type that a plain Node("...")
// returns, and other types are named at the call.
class CanvasGroups : public PanelFixture<UiDataStorageNodeCanvasGroup> {
protected:
    // The panel is written before the content folder is handed over and the manager starts, so it
    // is there when LoadPanel asks for it. The closing frame gives the loaded panel one update
    // before a test reads anything.
    CanvasGroups() {
        folder.Write("panels/groups.yaml", GroupPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_groups");
        Frame();
    }
    // Reads the component and not the node, so a test sees what the populator made of the value.
    // The path must lead to an object with a CanvasGroup, since the pointer is used directly.
    float AlphaOf(const std::string& path) const {
        return Find(path).GetComponent<Engine::CanvasGroup>()->Alpha();
    }
};

} // namespace

TEST_F(CanvasGroups, AlphaFadesAtAConstantRateAndLandsOnItsTarget) {
    // Outer starts at its authored 0, and its duration of 0.5 s covers the full range from 0 to 1,
    // so the rate is 2 per second. 15 frames are 0.25 s and give 0.5.
    Node("Outer").alpha.SetValue(1);
    Frames(15); // a quarter second of UI time
    EXPECT_NEAR(AlphaOf("Outer"), 0.5f, 0.001f);
    Node("Outer").alpha.SetValue(0); // back the other way, at the same rate
    // Six frames are 0.1 s, so alpha drops by 0.2, from 0.5 to 0.3. If the duration were spent on
    // each change instead of the full range, the rate would be 1 per second here and the result
    // 0.4.
    Frames(6);
    EXPECT_NEAR(AlphaOf("Outer"), 0.3f, 0.001f);
    Node("Outer").alpha.SetValue(1);
    // The remaining 0.7 takes 0.35 s, or 21 frames; the other nine show that the fade stops at its
    // target. The exact comparison needs the last step to land on 1 itself, not a rounding error
    // away.
    Frames(30);
    EXPECT_EQ(AlphaOf("Outer"), 1.0f);

    Node("Nested").alpha.SetValue(0.25f); // no duration: at once
    Frame();
    EXPECT_EQ(AlphaOf("Outer/Nested"), 0.25f);
    Node("Nested").interactable.SetValue(false);
    Frame();
    EXPECT_FALSE(Find("Outer/Nested").GetComponent<Engine::CanvasGroup>()->Interactable());
}

// Both nodes are asked about the same object, because allowTouchTraverse: false on Nested changes
// the answer of the group around it as well as its own. Nested itself counts for both groups,
// while Inner, one level deeper, counts for neither.
TEST_F(CanvasGroups, ANestedGroupThatKeepsItsTapsTakesOnlyThoseOnItsOwnObject) {
    struct Case {
        const char* tapped;
        bool outer;
        bool nested;
    };
    for (const Case& each : {Case{"Outer", true, false}, Case{"Outer/Picture", true, false},
                             Case{"Outer/Nested", true, true}, Case{"Outer/Nested/Inner", false, false}}) {
        EXPECT_EQ(Node("Outer").CheckValidUiTapOnChild(Find(each.tapped)), each.outer) << each.tapped;
        EXPECT_EQ(Node("Nested").CheckValidUiTapOnChild(Find(each.tapped)), each.nested) << each.tapped;
    }
}

TEST_F(CanvasGroups, ATapIsHeardOnlyByAListenerWithWhetherItLandedInside) {
    std::vector<bool> heard;
    // This tap precedes the subscription, and the list ends with two entries, not three: a tap
    // without a listener is dropped, not kept for a later one.
    Node("Outer").OnValidUiTap(Find("Outer/Picture")); // nobody listens: nothing happens
    Node("Outer").validUiTapAction.Subscribe(
        [&](bool inside, Engine::SceneObject&) { heard.push_back(inside); });
    Node("Outer").OnValidUiTap(Find("Outer/Picture"));
    // Inner lies under Nested, which keeps its taps, so Outer's listener is still called, but with
    // false.
    Node("Outer").OnValidUiTap(Find("Outer/Nested/Inner"));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(CanvasGroups, SeveralGroupsTakenAsOneAreaTellTapsInsideFromTapsOutside) {
    // The paths in combinedCanvasGroup start at the populator's own object: "../Outer/Nested"
    // reaches into the other tree and "." is Aside itself.
    auto& popups = *panel->FindDataStorageNode<UiDataStorageNodeCombinedCanvasGroup>("Popups");
    Strings heard;
    popups.onCanvasGroupCombinedClicked.Subscribe([&] { heard.push_back("inside"); });
    popups.onOutsideCanvasGroupClicked.Subscribe([&] { heard.push_back("outside"); });
    for (const char* tapped : {"Aside", "Aside/Note", "Outer/Nested/Inner", "Outer/Picture"})
        popups.OnValidUiTapOnObject(Find(tapped));
    // Inner counts as inside here, although neither Outer nor Nested accepts it when asked alone.
    // Picture is in Outer but not under Nested, so it is outside. One event per tap gives four
    // entries.
    EXPECT_EQ(heard, (Strings{"inside", "inside", "inside", "outside"}));
}

// The sorting node brings the card behind in front, for the eye and the finger; unset, the card
// goes back to the order it was authored with.
TEST_F(CanvasGroups, ASortingNodeBringsItsGroupInFront) {
    Strings tapped;
    manager->InputModule()->validTapOnUiObjectEvent.Subscribe(
        [&](const StandaloneInputModuleExtended::TouchedObjectInfo& info) {
            tapped.push_back(info.touchedObject->Name());
        });
    auto& lift = *panel->FindDataStorageNode<UiDataStorageNodeSortingGroup>("Lift");
    // Back and Front fill the same square, so this one point lies on both, and the name heard
    // tells which is on top. With no order set, Front wins as the later sibling.
    const glm::vec2 stack = CentreOf(Find("Stack"));
    Tap(stack);
    lift.sortingOrder.SetValue(1);
    Frame();
    EXPECT_EQ(Find("Stack/Back").GetComponent<Engine::SortingGroup>()->SortingOrder(), 1);
    Tap(stack);
    lift.sortingOrder.Unset();
    Frame();
    Tap(stack);
    EXPECT_EQ(tapped, (Strings{"Front", "Back", "Front"}));
}

// Of two nested canvases over each other, the later one is in front until the canvas node makes the
// other sort by its own order: above the root's (0) it comes in front for the eye and the finger,
// below it goes back; unset, the canvas is as authored again.
TEST_F(CanvasGroups, ACanvasNodeSortsANestedCanvasByItsOwnOrder) {
    Strings tapped;
    manager->InputModule()->validTapOnUiObjectEvent.Subscribe(
        [&](const StandaloneInputModuleExtended::TouchedObjectInfo& info) {
            tapped.push_back(info.touchedObject->Name());
        });
    auto& node = Node<UiDataStorageNodeCanvas>("LeftCard");
    Engine::Canvas& left = *Find("Cards/Left").GetComponent<Engine::Canvas>();
    // Makes one tap and returns both views of the pile: the last graphic in the root canvas's
    // list, which is the one drawn on top, and the newest name heard. The list is taken from the
    // root because the nested canvases' graphics are ordered against each other there.
    const auto front = [&] {
        const std::vector<Engine::Graphic*>& drawn = left.RootCanvas().Graphics();
        Tap(CentreOf(Find("Cards")));
        return drawn.back()->GetSceneObject().Name() + " drawn, " + tapped.back() + " tapped";
    };
    EXPECT_EQ(front(), "Right drawn, Right tapped");
    node.enableSorting.SetValue(true);
    node.sortOrder.SetValue(1);
    // Read with no frame in between: the node's values reach the Canvas as they are set.
    EXPECT_TRUE(left.OverrideSorting());
    EXPECT_EQ(left.SortingOrder(), 1);
    EXPECT_EQ(front(), "Left drawn, Left tapped");
    // Left still sorts by its own order, but -1 is below the root's 0, so Right is on top again.
    node.sortOrder.SetValue(-1);
    EXPECT_EQ(front(), "Right drawn, Right tapped");
    // Order 3 and the disabled state give the three Unset calls something to undo. Afterwards the
    // canvas must be enabled, without an override and at order 0.
    node.sortOrder.SetValue(3);
    node.disabled.SetValue(true);
    EXPECT_FALSE(left.Enabled());
    node.enableSorting.Unset();
    node.sortOrder.Unset();
    node.disabled.Unset();
    EXPECT_TRUE(left.Enabled());
    EXPECT_FALSE(left.OverrideSorting());
    EXPECT_EQ(left.SortingOrder(), 0);
    EXPECT_EQ(front(), "Right drawn, Right tapped");
}

// Touches on the screen reach the groups as the object tapped, which is the button when the finger
// lands on a part of one, until the panel closes.
TEST_F(CanvasGroups, TapsOnTheScreenReachTheGroupsAsTheObjectTapped) {
    Strings outer, popups;
    // The name is copied into a string during the event, so the test holds on to no object of the
    // panel that it later closes.
    Node("Outer").validUiTapAction.Subscribe([&](bool inside, Engine::SceneObject& tapped) {
        outer.push_back(tapped.Name() + (inside ? " inside" : " outside"));
    });
    auto& combined = *panel->FindDataStorageNode<UiDataStorageNodeCombinedCanvasGroup>("Popups");
    combined.onCanvasGroupCombinedClicked.Subscribe([&] { popups.push_back("inside"); });
    combined.onOutsideCanvasGroupClicked.Subscribe([&] { popups.push_back("outside"); });
    // Icon is centred in Buy, which carries the Button, so Buy is the name heard. Outer still
    // stands at its authored alpha of 0, which does not stop the tap from landing.
    Tap(CentreOf(Find("Outer/Buy/Icon")));
    Tap(CentreOf(Find("Aside/Note")));
    // Both nodes hear both taps and judge them by their own areas: Buy is in Outer but in neither
    // Nested nor Aside, and Note is in Aside but not in Outer.
    EXPECT_EQ(outer, (Strings{"Buy inside", "Note outside"}));
    EXPECT_EQ(popups, (Strings{"outside", "inside"}));

    const auto& taps = manager->InputModule()->validTapOnUiObjectEvent;
    // Without this check, the Empty() after closing could pass because nobody had listened in the
    // first place.
    EXPECT_FALSE(taps.Empty());
    // Taken while the panel is open, as the object may no longer be found afterwards.
    const glm::vec2 note = CentreOf(Find("Aside/Note"));
    manager->Close(*panel);
    Frames(3);
    EXPECT_TRUE(taps.Empty()) << "a closed panel's groups stop listening";
    // No expectation follows: the tap only has to run through with nobody listening.
    Tap(note);
}

} // namespace BindingTest
