/*
 * Checks that layout components take their values from data nodes and keep their own where a node
 * leaves one unset. The tests write a node and read the component found in the loaded panel, at
 * once where the change itself applies the value and after frames where an animation has to run.
 * The drawer also reports back to its node, so the order of its event and its state is checked
 * too.
 */
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/layout/UiLayoutBinding.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// Card has two preferred heights, 140 on its node and 100 on its element, so a test can tell which
// one wins. Photo starts with a mode and ratio that differ from those written later.
constexpr const char* LayoutPanel = R"(nodes:
  Card: { class: UiDataStorageNodeLayoutElement, preferredHeight: 140 }
  Drawer: UiDataStorageNodeResizableLayoutElement
  Column: { class: UiDataStorageNodeLayoutGroup, childAlignment: LowerRight }
  Photo: UiDataStorageNodeAspectRatioFitter
  Wheel: UiDataStorageNodeRadialLayoutGroup
objects:
  - name: Column
    components:
      RectTransform: { sizeDelta: [600, 1200] }
      VerticalLayoutGroup: { childControlHeight: true, childForceExpandHeight: false }
      UiLayoutGroupPopulator: { layoutGroupData: Column }
    children:
      - name: Card
        components:
          RectTransform: {}
          LayoutElement: { preferredHeight: 100, minWidth: 20 }
          UiLayoutElementPopulator: { layoutElementData: Card }
      - name: Drawer
        components:
          RectTransform: {}
          ResizableLayoutElement: { preferredHeight: 300 }
          UiResizableLayoutElementPopulator: { layoutElementData: Drawer }
  - name: Photo
    components:
      RectTransform: { sizeDelta: [300, 300] }
      AspectRatioFitter: { aspectMode: WidthControlsHeight, aspectRatio: 1 }
      UiAspectRatioFitterPopulator: { aspectRatioFitterData: Photo }
  - name: Wheel
    components:
      RectTransform: {}
      RadialLayoutGroup: {}
      UiRadialLayoutGroupPopulator: { radialLayoutGroupData: Wheel }
)";

class LayoutBinding : public PanelFixture<> {
protected:
    LayoutBinding() {
        folder.Write("panels/layout.yaml", LayoutPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_layout");
        Frame();
    }
};

} // namespace

TEST_F(LayoutBinding, ALayoutElementTakesItsNodesSizesAtOnceEvenWhileDisabled) {
    auto& element = *Find("Column/Card").GetComponent<Engine::LayoutElement>();
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 140); // the authored constant
    EXPECT_FLOAT_EQ(element.MinWidth(), 20);         // unset: the element's own
    Find("Column/Card").SetActive(false);
    // No frame runs after the object is made inactive, so the 2 has to arrive through the change
    // itself and not through an update that an inactive object could miss.
    Node<UiDataStorageNodeLayoutElement>("Card").flexibleWidth.SetValue(2);
    EXPECT_FLOAT_EQ(element.FlexibleWidth(), 2);
}

TEST_F(LayoutBinding, ADrawerExpandsAndContractsInUiTimeAndItsStateFollowsTheAnimation) {
    auto& drawer = Node<UiDataStorageNodeResizableLayoutElement>("Drawer");
    auto& element = *Find("Column/Drawer").GetComponent<ResizableLayoutElement>();
    std::vector<std::string> heard;
    // Each entry joins the flag to the state as it stands during the event, which is how the list
    // shows whether the event or the state change came first.
    drawer.ElementHasResized.Subscribe([&](bool expanded) {
        heard.push_back(std::string(expanded ? "expanded " : "contracted ") + drawer.CurrentStateString());
    });
    EXPECT_FALSE(element.Expanded()); // unassigned: as authored

    drawer.expanded.SetValue(true);
    // Five frames leave the drawer between its ends. The state already reads Uncontracted, so that
    // word does not mean fully expanded.
    Frames(5);
    EXPECT_EQ(drawer.CurrentStateString(), "Uncontracted");
    const float partway = element.Expansion();
    EXPECT_GT(partway, 0);
    drawer.expanded.SetValue(true); // the same value again leaves the animation alone
    Frame();
    // Had the repeated value restarted the animation, one frame from the start would be less than
    // the five frames behind partway.
    EXPECT_GT(element.Expansion(), partway);
    // With these, the expansion has had 36 frames, 0.6 s of UI time, and must stand at exactly 1.
    Frames(30);
    EXPECT_FLOAT_EQ(element.Expansion(), 1);

    drawer.expanded.SetValue(false);
    Frames(30);
    EXPECT_FLOAT_EQ(element.Expansion(), 0);
    // The contraction's end is heard before the state turns, and only once.
    EXPECT_EQ(heard, (Strings{"expanded Uncontracted", "contracted Uncontracted"}));
    EXPECT_EQ(drawer.CurrentStateString(), "Contracted");
}

TEST_F(LayoutBinding, AGroupsAlignmentAndAFittersModeAndRatioComeFromTheirNodes) {
    EXPECT_EQ(Find("Column").GetComponent<Engine::VerticalLayoutGroup>()->ChildAlignment(),
              Engine::TextAnchor::LowerRight);
    // Both values differ from the authored WidthControlsHeight and 1, so reading them back proves
    // that they came from the node.
    auto& photo = Node<UiDataStorageNodeAspectRatioFitter>("Photo");
    photo.aspectMode.SetValue(Engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    photo.aspectRatio.SetValue(2);
    Frame();
    auto& fitter = *Find("Photo").GetComponent<Engine::AspectRatioFitter>();
    EXPECT_EQ(fitter.GetAspectMode(), Engine::AspectRatioFitter::AspectMode::HeightControlsWidth);
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 2);
    // For Wheel only the setup is checked, since the panel gives neither its node nor its group
    // any settings.
    EXPECT_TRUE(Find("Wheel").GetComponent<UiRadialLayoutGroupPopulator>()->WasSetup());
}

} // namespace BindingTest
