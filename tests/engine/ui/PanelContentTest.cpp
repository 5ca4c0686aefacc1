#include "UiFixture.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine::Testing {

namespace {

class PanelContent : public UiFixture {
protected:
    PanelContent() {
        folder.Write("scenes/Shop.yaml", R"(objects:
  - name: Screen
    components:
      RectTransform: {}
      Canvas: { sortingOrder: 5 }
      CanvasScaler: { referenceResolution: [1080, 1920], matchWidthOrHeight: 0 }
      Raycaster: {}
    children:
      - name: Panel
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 0.5], sizeDelta: [-48, -48] }
          UiImage: { colour: panel }
          VerticalLayoutGroup: { spacing: 24, padding: { left: 24, right: 24, top: 24 }, childForceExpandHeight: false }
        children:
          - repeat: 3
            name: "Row{n}"
            components:
              RectTransform: {}
              UiImage: { colour: card }
              LayoutElement: { preferredHeight: 120 }
              Button: { colours: { pressed: "#C0C0C0" } }
)");
        app.UseContent(folder.root);
    }

    ContentFolder folder{"vantrel-ui-panel"};
};

} // namespace

TEST_F(PanelContent, PanelFromContentLaysOutAndTakesTaps) {
    Scene& scene = app.GetResources().LoadScene("Shop");
    Frame();
    SceneObject& screen = *scene.Roots().at(0);
    EXPECT_EQ(screen.GetComponent<Canvas>()->SortingOrder(), 5);
    auto* panel = dynamic_cast<RectTransform*>(screen.GetTransform().Find("Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetRect().Size(), glm::vec2(1080 - 48, 960 - 48));
    EXPECT_EQ(panel->GetSceneObject().GetComponent<UiImage>()->GetColour(), *Colour::Parse("panel"));

    auto* second = dynamic_cast<RectTransform*>(panel->Find("Row2"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetRect().Size(), glm::vec2(1080 - 48 - 48, 120));
    const float panelTop = panel->GetWorldCorners()[1].y;
    EXPECT_FLOAT_EQ(panelTop - second->GetWorldCorners()[1].y, 24 + 120 + 24);

    auto* button = second->GetSceneObject().GetComponent<Button>();
    EXPECT_EQ(button->Colours().pressedColour, *Colour::Parse("#C0C0C0"));
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    const glm::vec2 centre =
        (glm::vec2(second->GetWorldCorners()[0]) + glm::vec2(second->GetWorldCorners()[2])) / 2.0f;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

} // namespace Engine::Testing
