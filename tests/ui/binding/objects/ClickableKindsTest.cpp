/*
 * Tests clickable nodes with simulated fingers, and the trimming of template copies. The fixture
 * loads one popup panel; its tests tap or drag, run frames, and look at what the nodes' actions
 * recorded. The trimmer tests use no panel: each builds its own content folder and application,
 * because loading and copying the template is what they check. A trimmed copy forgets the listed
 * parts at once but loses the objects themselves at the end of a frame, so the order of checks
 * around RunFrame matters.
 */
#include "engine/animation/AnimatorController.h"
#include "engine/content/Instantiate.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/objects/PrefabTrimmer.h"
#include "ui/binding/populators/UiAntiButtonPopulator.h"
#include "ui/binding/populators/UiListPopulator.h"
#include "ui/binding/populators/UiTextPopulator.h"
#include "ui/binding/selectors/UiSelectorPopulator.h"

#include <gmock/gmock.h>

namespace BindingTest {

namespace {

using Torvane::Ui::UiDataStorageNodeAntiButton;
using Torvane::Ui::UiDataStorageNodeDraggableButton;

// A popup with a card in it, and a handle that can be dragged.
constexpr const char* PopupPanel = R"(nodes:
  Outside: UiDataStorageNodeAntiButton
  Handle: UiDataStorageNodeDraggableButton
objects:
  - name: Popup
    components:
      RectTransform: { sizeDelta: [600, 600] }
      AntiButton: {}
      UiAntiButtonPopulator: { antiButtonData: Outside }
    children:
      - name: Card
        components:
          RectTransform: { sizeDelta: [500, 500] }
          UiImage: {}
  - name: Handle
    components:
      RectTransform: { anchoredPosition: [0, -700], sizeDelta: [300, 160] }
      UiImage: {}
      Button: {}
      UiButtonDraggablePopulator: { buttonData: Handle }
)";

class ClickableKinds : public PanelFixture<> {
protected:
    ClickableKinds() {
        folder.Write("panels/popup.yaml", PopupPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_popup");
        Frames(2); // input returns the frame after the hand-over
    }
};

} // namespace

TEST_F(ClickableKinds, AnAntiButtonNodeHearsPressesAndReleasesOutsideItsRegionOnly) {
    auto& outside = Node<UiDataStorageNodeAntiButton>("Outside");
    Strings heard;
    outside.pressedDownAction.Subscribe([&] { heard.push_back("down"); });
    outside.pressedUpAction.Subscribe([&] { heard.push_back("up"); });

    // The card covers 500 of the popup's 600 units, so this tap falls inside the region and must
    // stay unheard.
    Tap(CentreOf(Find("Popup/Card")));
    EXPECT_TRUE(heard.empty());
    Tap({100, 100});
    EXPECT_EQ(heard, (Strings{"down", "up"}));

    outside.ClearAllActions();
    Tap({100, 100});
    // Clearing removes both handlers; the same tap outside adds nothing to the two entries.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ClickableKinds, ADragOfSeveralMovesAFrameReachesTheNodeOnceAFrameWithTheLatestPosition) {
    auto& handle = Node<UiDataStorageNodeDraggableButton>("Handle");
    std::vector<glm::vec2> drags;
    handle.dragAction.Subscribe(
        [&](const Engine::PointerEventData& data) { drags.push_back(data.position); });
    Engine::InputState& input = Engine::Input::Of(app).State();
    const glm::vec2 start = CentreOf(Find("Handle"));

    input.FingerDown(0, start);
    Frame();
    for (int frame = 1; frame <= 3; ++frame) {
        // Two moves a frame: to 15 and 30, then 45 and 60, then 75 and 90. Six moves must become
        // three drags, and the last one reports 90, not 75.
        input.FingerMove(0, start + glm::vec2(30.0f * frame - 15, 0));
        input.FingerMove(0, start + glm::vec2(30.0f * frame, 0));
        Frame();
    }
    ASSERT_EQ(drags.size(), 3u);
    EXPECT_FLOAT_EQ(drags.back().x, start.x + 90);

    // While the button takes no presses, drags are dropped.
    handle.pressEnabled.SetValue(false);
    // The finger is still down from before. Neither its next move nor its release may add a fourth
    // drag.
    Frame();
    input.FingerMove(0, start + glm::vec2(150, 0));
    Frame();
    input.FingerUp(0, start + glm::vec2(150, 0));
    Frame();
    EXPECT_EQ(drags.size(), 3u);
}

TEST_F(ClickableKinds, ADraggablePopulatorBindsOnlyADraggableButton) {
    auto* populator = Find("Handle").GetComponent<Torvane::Ui::UiButtonDraggablePopulator>();
    auto& plain = MakeNode<Torvane::Ui::UiDataStorageNodeButton>(MakeAsset(), "Plain");
    // A node of the plain button class is refused with an exception when it is registered, so a
    // wrong binding shows at once.
    EXPECT_THROW(populator->Register(plain), Engine::InvalidOperationError);
}

// Makes two copies of one template. The second shows that trimming the first left the template
// whole. Entries of the destroy list may name an object, a component on an object, or an asset,
// and the asset has to survive.
TEST(PrefabTrimmer, EachCopyLosesTheListedPartsAndItsCellsAndSelectorsForgetThem) {
    ContentFolder folder{"vantrel-binding-trimmer"};
    // Extra is listed twice and its child once more: each object is collected once. Name loses
    // only its background image, and the shared animator stays.
    folder.Write("templates/TrimmedCard.yaml", R"(name: TrimmedCard
components:
  RectTransform: {}
  UiCellPopulator: { cellElementList: [Name, Extra, Extra/Inner] }
  UiSelectorPopulatorEnable: { stateList: [{ state: On, enableList: [Name, Extra, Extra/Inner] }] }
  PrefabTrimmer:
    destroyObjectList: [Extra, Extra/Inner, Extra, { object: Name, component: UiImage }, animations/Card]
    cellDereferenceList: [TrimmedCard]
    selectorDereferenceList: [TrimmedCard]
children:
  - name: Name
    components: { RectTransform: {}, UiImage: {}, TextLabel: {}, UiTextPopulator: {} }
  - name: Extra
    components: { RectTransform: {}, TextLabel: {}, UiTextPopulator: {} }
    children:
      - name: Inner
        components: { RectTransform: {}, TextLabel: {}, UiTextPopulator: {} }
)");
    folder.Write("animations/Card.yaml",
                 "class: AnimatorController\nlayers: [{ name: Base, states: [{ name: Idle }] }]\n");
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    app.UseContent(folder.root);
    app.SetActiveScene(app.CreateScene("Main"));
    Engine::SceneObject* original = app.GetResources().LoadTemplate("TrimmedCard");
    ASSERT_NE(original, nullptr);

    for (int copy = 0; copy < 2; ++copy) {
        Engine::SceneObject& made = Engine::Instantiate(*original);
        ASSERT_NE(made.GetTransform().Find("Name"), nullptr) << copy;
        const auto& cell = *made.GetComponent<Torvane::Ui::UiCellPopulator>();
        // No frame has run since the copy was made, and the cell has already gone from three
        // elements to Name alone. If the list still held Extra, the populators starting in the
        // next frame would reach parts that are going.
        ASSERT_EQ(cell.CellElementList().size(), 1u) << copy;
        EXPECT_EQ(&cell.CellElementList().front()->GetSceneObject().GetTransform(),
                  made.GetTransform().Find("Name"));
        const auto& selector = *made.GetComponent<Torvane::Ui::UiSelectorPopulatorEnable>();
        ASSERT_EQ(selector.StateList().front().enableList.size(), 1u) << copy;
        EXPECT_EQ(selector.StateList().front().enableList.front()->Name(), "Name");
        app.RunFrame(1.0 / 60); // the copy's populators start without touching what went
        EXPECT_EQ(made.GetTransform().Find("Extra"), nullptr) << copy; // gone at the frame's end
        const Engine::SceneObject& name = made.GetTransform().Find("Name")->GetSceneObject();
        EXPECT_EQ(name.GetComponent<Engine::UiImage>(), nullptr) << copy;
        EXPECT_NE(name.GetComponent<Engine::TextLabel>(), nullptr) << copy;
    }
    // The template keeps every part, and the game the asset.
    EXPECT_NE(original->GetTransform().Find("Extra"), nullptr);
    EXPECT_NE(original->GetTransform().Find("Name")->GetSceneObject().GetComponent<Engine::UiImage>(),
              nullptr);
    // animations/Card is on the destroy list too, but it is shared content, not a part of the
    // copy, so it still loads.
    EXPECT_NE(app.GetResources().Load<Engine::AnimatorController>("animations/Card"), nullptr);
    // Covers the whole run: an error recorded while either copy started would show here.
    EXPECT_TRUE(app.Errors().empty());
}

TEST(PrefabTrimmer, AComponentEntryNamesAClassOfComponent) {
    ContentFolder folder{"vantrel-binding-trimmer-wrong"};
    folder.Write("templates/Wrong.yaml", R"(name: Wrong
components:
  RectTransform: {}
  PrefabTrimmer: { destroyObjectList: [{ object: Wrong, component: AnimatorController }] }
)");
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    app.UseContent(folder.root);
    // A plain try block instead of a throw assertion, because the message is checked too. Reaching
    // the line after the load means no error came.
    try {
        app.GetResources().LoadTemplate("Wrong");
        ADD_FAILURE() << "a data asset's class was taken for a component";
    } catch (const Engine::FormatError& error) {
        // The message must point to the fourth line of the template text, where the trimmer's list
        // stands.
        EXPECT_THAT(error.what(), testing::HasSubstr("Wrong.yaml:4"));
        EXPECT_THAT(error.what(), testing::HasSubstr("'AnimatorController' is no class of component"));
    }
}

} // namespace BindingTest
