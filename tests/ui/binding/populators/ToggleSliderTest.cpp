/*
 * Binds toggles, a toggle group, a slider, onboarding anchors and an outlined label to their nodes
 * and checks which side wins when both hold a value. Unset nodes leave the authored look in place.
 * A node value set by the test reaches the control at the next frame, while a change made on the
 * control goes back to the node and raises its event. The anchor test also clones list cells, to
 * see that each copy carries its own id.
 */
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/TextLabel.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/nodes/UiDataStorageNodeToggle.h"
#include "ui/binding/populators/UiListPopulator.h"
#include "ui/binding/populators/UiTogglePopulators.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// The name Anchor stands for two nodes, one of the panel and one inside the Row cell. Each clone
// of Row brings its own, which is how two rows can have different ids. The controls carry authored
// values such as isOn: true and value: 4, so that a test can tell an unset node from one that
// holds a default.
constexpr const char* SettingsPanel = R"(nodes:
  Music: UiDataStorageNodeToggle
  Modes: UiDataStorageNodeToggleGroup
  Volume: UiDataStorageNodeSlider
  Anchor: UiDataStorageNodeOnboarding
  Glow: UiDataStorageNodeOutline
  Rows: { class: UiDataStorageNodeList, element: Row }
  Row:
    class: UiDataStorageNodeCell
    nodes:
      Anchor: UiDataStorageNodeOnboarding
objects:
  - name: Music
    components:
      RectTransform: { anchoredPosition: [0, 600], sizeDelta: [200, 120] }
      UiImage: {}
      Toggle: { isOn: true }
      UiTogglePopulator: { toggleData: Music, toggleOnSceneObject: On }
    children:
      - name: On
        components: { RectTransform: {} }
  - name: Modes
    components:
      ToggleGroup: { allowSwitchOff: false }
      UiToggleGroupPopulator: { toggleGroupData: Modes }
  - name: Volume
    components:
      RectTransform: { sizeDelta: [600, 60] }
      Slider: { minValue: 0, maxValue: 10, value: 4 }
      UiSliderPopulator: { sliderData: Volume }
  - name: Anchor
    components:
      RectTransform: {}
      TextLabel: { text: "Upgrade", outlineColour: "#112233", outlineWidth: 2 }
      UiOnboardingPopulator: { onboardingData: Anchor, id: upgrade, selectedObject: ., selectedComponent: TextLabel }
      UiOutlinePopulator: { outlineData: Glow }
  - name: List
    components:
      RectTransform: {}
      UiListPopulator: { listData: Rows, element: Row }
    children:
      - name: Row
        components:
          RectTransform: {}
          UiCellPopulator: { cellData: Row }
          UiOnboardingPopulator: { onboardingData: Anchor, id: row }
)";

class ToggleSlider : public PanelFixture<> {
protected:
    ToggleSlider() {
        folder.Write("panels/settings.yaml", SettingsPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_settings");
        Frame();
    }

    // Identifies the subscriber in the manager's Listen call.
    Listener listener;
};

} // namespace

TEST_F(ToggleSlider, AToggleAndItsNodeFollowEachOtherAndUnheardChangesArePosted) {
    auto& music = Node<UiDataStorageNodeToggle>("Music");
    auto& toggle = *Find("Music").GetComponent<Engine::Toggle>();
    std::vector<bool> posted;
    manager->Listen<UiToggleNotification>(
        &listener, [&](const UiToggleNotification& note) { posted.push_back(note.Ticked); });
    EXPECT_TRUE(toggle.IsOn()); // unset: the authored look
    EXPECT_TRUE(Find("Music/On").ActiveSelf());

    music.ticked.SetValue(false); // game code's change comes back through the toggle
    Frame();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(Find("Music/On").ActiveSelf());
    // The node has no subscriber to tickedAction yet, so the change goes out as a notification
    // instead.
    EXPECT_EQ(posted, (std::vector<bool>{false}));

    std::vector<bool> heard;
    music.tickedAction.Subscribe([&](bool ticked) { heard.push_back(ticked); });
    Tap(CentreOf(Find("Music"))); // the player's change
    EXPECT_TRUE(music.ticked.Value());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    EXPECT_EQ(posted.size(), 1u); // a subscriber heard it, so nothing was posted
}

TEST_F(ToggleSlider, AGroupTakesItsSwitchOffFlagFromItsNode) {
    auto& group = *Find("Modes").GetComponent<Engine::ToggleGroup>();
    // The panel authors the flag as false, so a true can have come from the node alone.
    Node<UiDataStorageNodeToggleGroup>("Modes").allowSwitchOff.SetValue(true);
    Frame();
    EXPECT_TRUE(group.AllowSwitchOff());
}

TEST_F(ToggleSlider, TheValueGoesInBeforeTheNewRangeAndTheseWritesAreNotThePlayers) {
    auto& volume = Node<UiDataStorageNodeSlider>("Volume");
    auto& slider = *Find("Volume").GetComponent<Engine::Slider>();
    std::vector<float> heard;
    volume.valueChangedAction.Subscribe([&](float value) { heard.push_back(value); });
    // The node's value is unset, so the slider keeps the authored 4 and not zero.
    EXPECT_FLOAT_EQ(slider.Value(), 4);

    // A new value and a new range together: the old range limits the value in the first refresh.
    volume.value.SetValue(15);
    // Both limits are written before the next frame, so a single refresh meets the value 15 while
    // the slider still has the range 0 to 10.
    volume.minimumValue.SetValue(12);
    volume.maximumValue.SetValue(20);
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 12); // clamped to 10 by the old maximum, then raised to the new minimum
    Frame();
    // The second refresh writes 15 again, and now it fits between 12 and 20. A change of range may
    // therefore need two frames before the slider shows the node's value.
    EXPECT_FLOAT_EQ(slider.Value(), 15);
    EXPECT_FLOAT_EQ(volume.value.Value(), 15); // the clamps were not written back
    // The slider moved twice, to 12 and to 15, yet neither move was raised as a player's change.
    EXPECT_TRUE(heard.empty());

    // A write on the slider itself takes the path of a drag: it is stored in the node and raised
    // once.
    slider.SetValue(12); // the player
    EXPECT_EQ(heard, (std::vector<float>{12}));
    EXPECT_FLOAT_EQ(volume.value.Value(), 12);
}

TEST_F(ToggleSlider, AnAnchorKeepsItsAuthoredIdUnlessACopiedCellGivesOneAndHandsOutItsComponent) {
    auto& anchor = *Find("Anchor").GetComponent<UiOnboardingPopulator>();
    EXPECT_EQ(anchor.Id(), "upgrade"); // placed directly in the panel
    EXPECT_EQ(anchor.GetLinkedComponent<Engine::TextLabel>(),
              Find("Anchor").GetComponent<Engine::TextLabel>());
    // The anchor is linked to its TextLabel, so a request for another type throws instead of
    // returning null.
    EXPECT_THROW((void)anchor.GetLinkedComponent<Engine::Toggle>(), Engine::InvalidOperationError);
    EXPECT_EQ(&anchor.GetLinkedTransform(), &Find("Anchor").GetTransform());

    auto& rows = Node<UiDataStorageNodeList>("Rows");
    auto& named = manager->CloneListElement<UiDataStorageNodeCell>(*panel, rows, "named");
    (void)manager->CloneListElement<UiDataStorageNodeCell>(*panel, rows, "plain");
    // The node is looked up in the list's template cell, and the key found there leads to the
    // matching node in a clone.
    const auto rowAnchor =
        static_cast<UiDataStorageNodeCell*>(rows.Element())->FindNodes<UiDataStorageNodeOnboarding>();
    ASSERT_FALSE(rowAnchor.empty());
    // Set on one clone alone. "plain" keeps its node unset and so falls back to the id "row"
    // authored in the template.
    named.FindNode<UiDataStorageNodeOnboarding>(rowAnchor.front())->onboardingElementId.SetValue("first-row");
    // The clones have to become cells in the scene before the list can hand out their locators.
    Frames(2);

    auto& list = *Find("List").GetComponent<UiListPopulator>();
    const auto locators = list.GetLocators();
    ASSERT_EQ(locators.size(), 2u);
    std::vector<std::string> ids;
    for (const auto& [id, locator] : locators) {
        // A cast to a reference throws if a locator is no cell, so a wrong type cannot pass
        // unnoticed.
        auto& cell = dynamic_cast<UiCellPopulator&>(*locator);
        ids.push_back(id + ":" + cell.GetComponent<UiOnboardingPopulator>()->Id());
    }
    // "named" was cloned first and also sorts first, so this order holds for either way of listing
    // the locators.
    EXPECT_EQ(ids, (Strings{"named:first-row", "plain:row"}));
}

TEST_F(ToggleSlider, AnOutlineTakesItsNodesColourAndKeepsItsWidth) {
    auto& label = *Find("Anchor").GetComponent<Engine::TextLabel>();
    // The node's colour is still unset here, which leaves the authored #112233 on the label.
    EXPECT_EQ(label.OutlineColour(), Engine::Colour::FromBytes(0x11, 0x22, 0x33));
    Node<UiDataStorageNodeOutline>("Glow").colour.SetValue(Engine::Colour{1, 0, 0, 1});
    Frame();
    EXPECT_EQ(label.OutlineColour(), (Engine::Colour{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 2);
}

} // namespace BindingTest
