// Selector nodes: the state names, the order of their events, flags; and the populators that
// switch objects and slide panels by state, played in a panel.

#include "engine/types/Register.h"
#include "ui/binding/BindingFixture.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"
#include "ui/binding/selectors/UiSelectorPopulator.h"

namespace BindingTest {

enum class Flag : std::uint32_t { A = 1, B = 2, C = 4, D = 8 };

// Gives the bitmask template a concrete, registered type, which the panel further down names as
// the class of its Menu node.
class FlagSelector final : public Torvane::Ui::UiDataStorageNodeSelectorBitmaskEnumeration<Flag> {
    VANTREL_TYPE(FlagSelector, Torvane::Ui::UiDataStorageNodeSelector)
    static void Describe(Engine::TypeBuilder<FlagSelector>& type) { DescribeState(type); }
};

} // namespace BindingTest

// The macros stand outside the namespaces and so take qualified names. The names listed for Flag
// are those used in state strings and in the panel's stateList.
VANTREL_REGISTER(BindingTest::FlagSelector)
VANTREL_ENUM(BindingTest::Flag, A, B, C, D)

namespace BindingTest {

namespace {

using Torvane::Ui::UiDataStorageNodeEnable;
using Torvane::Ui::UiDataStorageNodeSelector;
using Torvane::Ui::UiDataStorageNodeSelectorToggle;

class Selectors : public BindingFixture {
protected:
    /// Writes every event of `selector` into `events`.
    void Listen(UiDataStorageNodeSelector& selector) {
        // Two pairs of events are easily mixed up: started and ended are the selector's change
        // events, shown and complete the actions of a state on display. One list for all of them
        // shows how they interleave.
        selector.stateSetAction.Subscribe([this] { events.push_back("set"); });
        selector.StateChangeHasStarted.Subscribe(
            [this](const std::string& s) { events.push_back("started " + s); });
        selector.StateChangeHasEnded.Subscribe(
            [this](const std::string& s) { events.push_back("ended " + s); });
        selector.stateStartedAction.Subscribe(
            [this](const std::string& s) { events.push_back("shown " + s); });
        selector.stateCompleteAction.Subscribe(
            [this](const std::string& s) { events.push_back("complete " + s); });
    }
    Strings events;
};

} // namespace

// With no populator to play the change, its end follows its start at once and set comes last.
// Setting the value it already has still raises set, which lets a listener hear a repeated
// setting.
TEST_F(Selectors, AChangeRaisesStartedEndedAndSetInOrderAndTheSameValueOnlySet) {
    auto& toggle = Engine::DataAsset::Create<UiDataStorageNodeSelectorToggle>();
    EXPECT_EQ(toggle.CurrentStateString(), "On");
    Listen(toggle);
    toggle.SetCurrentBooleanState(true);
    EXPECT_EQ(events, Strings({"set"}));
    events.clear();
    toggle.SetCurrentBooleanState(false);
    EXPECT_EQ(events, Strings({"started Off", "ended Off", "set"}));
    EXPECT_EQ(toggle.CurrentStateString(), "Off");
    // A toggle is set by its boolean; its text is only for reading. GetState matches case too, so
    // a lower-case on is no state.
    EXPECT_THROW(toggle.SetCurrentStateString("On"), Engine::InvalidOperationError);
    EXPECT_THROW((void)UiDataStorageNodeSelectorToggle::GetState("on"), Engine::ArgumentError);
}

TEST_F(Selectors, TheNotchIsTheDevicesToSayAndQuadrantsFollowTheirSides) {
    using Torvane::Ui::UiDataStorageNodeSelectorNotch;
    using Torvane::Ui::UiDataStorageNodeSelectorQuadrant;
    auto& notch = Engine::DataAsset::Create<UiDataStorageNodeSelectorNotch>();
    notch.SetCurrentState(UiDataStorageNodeSelectorNotch::State::IPhoneX); // stored, but not read
    EXPECT_EQ(notch.CurrentStateString(), "None");
    EXPECT_THROW(notch.SetCurrentStateString("IPhoneX"), Engine::InvalidOperationError);

    using Q = UiDataStorageNodeSelectorQuadrant::Quadrant;
    struct Case {
        bool bottom, left;
        Q quadrant;
        const char* name;
    };
    auto& quadrant = Engine::DataAsset::Create<UiDataStorageNodeSelectorQuadrant>();
    for (const Case& c :
         {Case{true, true, Q::BottomLeft, "BottomLeft"}, Case{false, true, Q::TopLeft, "TopLeft"},
          Case{false, false, Q::TopRight, "TopRight"}, Case{true, false, Q::BottomRight, "BottomRight"}}) {
        EXPECT_EQ(UiDataStorageNodeSelectorQuadrant::GetQuadrant(c.bottom, c.left), c.quadrant);
        quadrant.SetCurrentState(c.quadrant);
        EXPECT_EQ(quadrant.CurrentStateString(), c.name);
    }
}

TEST_F(Selectors, FlagsNameTheLowestBitFirstAndUnchangedMasksRaiseNothing) {
    auto& flags = Engine::DataAsset::Create<FlagSelector>();
    Listen(flags);
    EXPECT_TRUE(flags.SetState(Flag::D));
    // The flag set later has the lower bit, so A,D shows that the text goes by bit value and not
    // by the order of setting.
    EXPECT_TRUE(flags.SetState(Flag::A));
    EXPECT_EQ(flags.CurrentStateString(), "A,D");
    EXPECT_FALSE(flags.SetState(Flag::A));
    EXPECT_FALSE(flags.UnsetState(Flag::B));
    EXPECT_EQ(events.size(), 2u);
    // 9 is A and D, both set; 3 is A and B, of which only A is set. HasState wants the whole mask,
    // while UnsetState is content with one bit to clear: taking 3 out of 9 leaves 8, which is D.
    EXPECT_TRUE(flags.HasState(static_cast<Flag>(9)));
    EXPECT_FALSE(flags.HasState(static_cast<Flag>(3)));
    EXPECT_TRUE(flags.UnsetState(static_cast<Flag>(3)));
    EXPECT_EQ(flags.CurrentStateString(), "D");
    flags.ClearState();
    flags.ClearState(); // an empty mask cleared again still tells
    EXPECT_EQ(flags.CurrentStateString(), "");
    // Two settings, one unsetting and two clearings raised one event apiece; the two calls that
    // returned false raised none.
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(Selectors, AnEnableNodeTellsWhetherItsFlagIsSetAndToWhat) {
    // Authoring has to be closed before the asset is initialised. This test initialises it by hand
    // and so shuts it down by hand.
    auto& asset = MakeAsset();
    auto& enable = MakeNode<UiDataStorageNodeEnable>(asset, "Badge");
    asset.EndAuthoring();
    TestUiManager& manager = StartManager();
    asset.Initialise(&manager);
    EXPECT_EQ(enable.CurrentStateString(), "Default");
    enable.SetEnabled(false); // a first set to the default value raises no change, but counts
    EXPECT_EQ(enable.CurrentStateString(), "Disabled");
    enable.SetEnabled(true);
    EXPECT_EQ(enable.CurrentStateString(), "Enabled");
    enable.enabledSelf.Unset();
    EXPECT_EQ(enable.CurrentStateString(), "Default");
    asset.Shutdown();
}

TEST_F(Selectors, PanelsSwitchObjectsByStateAndSlideInReportingTheirCompletion) {
    // Shared stands in three entries, so one match is enough to keep it on. Slide has an entry for
    // Off alone and its toggle starts On, so Sheet starts hidden. Sheet rests at y 200, and the
    // offset puts the far end of its slide at 200 - 1000 = -800.
    Write("panels/menus.yaml", R"(
nodes:
  Menu: FlagSelector
  Slide: UiDataStorageNodeSelectorToggle
  Badge: UiDataStorageNodeEnable
objects:
  - name: Switcher
    components:
      RectTransform: {}
      UiSelectorPopulatorEnable:
        selectorData: Menu
        stateList:
          - { state: A, enableList: [First, Shared] }
          - { state: B, enableList: [Second, Shared] }
          - { state: C, enableList: [Shared] }
      UiSelectorPopulatorSlide:
        selectorData: Slide
        duration: 0.5
        offset: [0, -1000, 0]
        stateList: [{ state: Off, transform: Sheet }]
      UiEnablePopulator: { enableData: Badge, enableSceneObject: Dot }
    children:
      - { name: First, components: { RectTransform: {} } }
      - { name: Second, components: { RectTransform: {} } }
      - { name: Shared, components: { RectTransform: {} } }
      - { name: Sheet, components: { RectTransform: { anchoredPosition: [0, 200] } } }
      - { name: Dot, components: { RectTransform: {} } }
)");
    TestUiManager& manager = StartManager();
    auto panel = LoadPanel<TestPanel>(manager, "uiscene_menus");
    ASSERT_NE(panel, nullptr);
    auto& root = *panel->Scene().RootSceneObjectList().front();
    auto find = [&](const std::string& name) -> Engine::SceneObject& {
        return root.GetTransform().Find("Switcher/" + name)->GetSceneObject();
    };
    auto* menu = panel->FindDataStorageNode<FlagSelector>("Menu");
    menu->SetState(Flag::B);
    Frame();
    EXPECT_FALSE(find("First").ActiveSelf());
    EXPECT_TRUE(find("Second").ActiveSelf());
    EXPECT_TRUE(find("Shared").ActiveSelf());
    menu->ClearState();
    Frame();
    EXPECT_FALSE(find("Shared").ActiveSelf());

    EXPECT_TRUE(find("Dot").ActiveSelf());
    panel->FindDataStorageNode<UiDataStorageNodeEnable>("Badge")->SetEnabled(false);
    // No frame is played before this check: the enable populator follows its node at once.
    EXPECT_FALSE(find("Dot").ActiveSelf());

    auto* slide = panel->FindDataStorageNode<UiDataStorageNodeSelectorToggle>("Slide");
    Listen(*slide);
    EXPECT_FALSE(find("Sheet").ActiveSelf());
    slide->SetCurrentBooleanState(false);
    // Drops what the setting itself raised, so that the list holds only what the populator's frame
    // adds.
    events.clear();
    Frame();
    EXPECT_EQ(events, Strings({"shown Off", "started Off"}));
    EXPECT_TRUE(find("Sheet").ActiveSelf());
    EXPECT_LT(find("Sheet").GetTransform().LocalPosition().y, 200.0f);
    // Forty frames outlast the slide of 0.5 seconds. The change ends only now, because a populator
    // is there to play it.
    Frames(40);
    EXPECT_EQ(events, Strings({"shown Off", "started Off", "complete Off", "ended Off"}));
    EXPECT_FLOAT_EQ(find("Sheet").GetTransform().LocalPosition().y, 200.0f);
    slide->SetCurrentBooleanState(true); // no panel for On: the sheet slides out and goes
    Frames(40);
    EXPECT_FALSE(find("Sheet").ActiveSelf());
    // Once hidden, the sheet is back at its authored place and not at the far end of the slide.
    EXPECT_FLOAT_EQ(find("Sheet").GetTransform().LocalPosition().y, 200.0f);
}

} // namespace BindingTest
