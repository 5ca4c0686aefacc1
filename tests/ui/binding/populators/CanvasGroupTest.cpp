#include "engine/ui/core/CanvasGroup.h"

#include "ui/binding/BindingFixture.h"
#include "ui/binding/populators/UiCanvasGroupPopulator.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// An outer group G with a nested group N that keeps its taps, and a picture loose in G.
constexpr const char* GroupPanel = R"(nodes:
  Outer: { class: UiDataStorageNodeCanvasGroup, alphaChangeDuration: 0.5 }
  Nested: UiDataStorageNodeCanvasGroup
  Popups: UiDataStorageNodeCombinedCanvasGroup
objects:
  - name: Outer
    components:
      RectTransform: {}
      CanvasGroup: { alpha: 0 }
      UiCanvasGroupPopulator: { canvasGroupData: Outer }
    children:
      - name: Picture
        components: { RectTransform: {} }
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
      RectTransform: {}
      CanvasGroup: {}
      UiCanvasGroupCombinedPopulator: { canvasGroupCombinedData: Popups, combinedCanvasGroup: [../Outer/Nested, .] }
    children:
      - name: Note
        components: { RectTransform: {} }
)";

class CanvasGroups : public BindingFixture {
protected:
    CanvasGroups() {
        folder.Write("panels/groups.yaml", GroupPanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_groups");
        Frame();
    }
    [[nodiscard]] Engine::SceneObject& Find(const std::string& path) const {
        return panel->Scene().RootSceneObjectList().front()->GetTransform().Find(path)->GetSceneObject();
    }
    UiDataStorageNodeCanvasGroup& Node(const std::string& name) const {
        return *panel->FindDataStorageNode<UiDataStorageNodeCanvasGroup>(name);
    }
    float AlphaOf(const std::string& path) const {
        return Find(path).GetComponent<Engine::CanvasGroup>()->Alpha();
    }

    TestUiManager* manager = nullptr;
    std::shared_ptr<UiManager::Panel> panel;
};

} // namespace

TEST_F(CanvasGroups, AlphaFadesAtAConstantRateAndLandsOnItsTarget) {
    Node("Outer").alpha.SetValue(1);
    Frames(15); // a quarter second of UI time
    EXPECT_NEAR(AlphaOf("Outer"), 0.5f, 0.001f);
    Node("Outer").alpha.SetValue(0); // back the other way, at the same rate
    Frames(6);
    EXPECT_NEAR(AlphaOf("Outer"), 0.3f, 0.001f);
    Node("Outer").alpha.SetValue(1);
    Frames(30);
    EXPECT_EQ(AlphaOf("Outer"), 1.0f);

    Node("Nested").alpha.SetValue(0.25f); // no duration: at once
    Frame();
    EXPECT_EQ(AlphaOf("Outer/Nested"), 0.25f);
    Node("Nested").interactable.SetValue(false);
    Frame();
    EXPECT_FALSE(Find("Outer/Nested").GetComponent<Engine::CanvasGroup>()->Interactable());
}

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
    Node("Outer").OnValidUiTap(Find("Outer/Picture")); // nobody listens: nothing happens
    Node("Outer").validUiTapAction.Subscribe(
        [&](bool inside, Engine::SceneObject&) { heard.push_back(inside); });
    Node("Outer").OnValidUiTap(Find("Outer/Picture"));
    Node("Outer").OnValidUiTap(Find("Outer/Nested/Inner"));
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(CanvasGroups, SeveralGroupsTakenAsOneAreaTellTapsInsideFromTapsOutside) {
    auto& popups = *panel->FindDataStorageNode<UiDataStorageNodeCombinedCanvasGroup>("Popups");
    Strings heard;
    popups.onCanvasGroupCombinedClicked.Subscribe([&] { heard.push_back("inside"); });
    popups.onOutsideCanvasGroupClicked.Subscribe([&] { heard.push_back("outside"); });
    for (const char* tapped : {"Aside", "Aside/Note", "Outer/Nested/Inner", "Outer/Picture"})
        popups.OnValidUiTapOnObject(Find(tapped));
    EXPECT_EQ(heard, (Strings{"inside", "inside", "inside", "outside"}));
}

} // namespace BindingTest
