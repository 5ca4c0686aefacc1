/*
 * Loads whole screens from YAML written into a temporary content folder, then checks their layout
 * and works them by touch. The fixture writes both scenes and points the app at the folder before
 * a test begins; a test loads its scene by name, runs frames so that the layout is in place, and
 * finds objects by path. Values in the YAML and the expected numbers belong together, so a change
 * to one needs the other. The last test adds pictures to the same folder and compares the atlas
 * pages they land on.
 */
#include "UiFixture.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/UiImage.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine::Testing {

namespace {

class PanelContent : public UiFixture {
protected:
    PanelContent() {
        // The panel spans the screen's width and its lower half, less 48 each way. The names made
        // by repeat count from 1, so Row2 is the second row. Indentation carries the nesting, also
        // inside this string.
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
        // References are paths from the object that holds the component: Viewport/Content starts
        // at List, Handle at Bar. They name children described further down. The viewport gives up
        // 60 units on the right, narrower by 60 and shifted left by 30, which is the room the bar
        // takes. The content of 3000 is taller than the list's 960, so there is something to
        // scroll.
        folder.Write("scenes/List.yaml", R"(objects:
  - name: Screen
    components:
      RectTransform: {}
      Canvas: {}
      CanvasScaler: { referenceResolution: [1080, 1920], matchWidthOrHeight: 0 }
      Raycaster: {}
    children:
      - name: List
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 0.5], sizeDelta: [0, 0] }
          Engine.ScrollRect: { content: Viewport/Content, viewport: Viewport, verticalScrollbar: Bar, horizontal: false, movementType: clamped }
        children:
          - name: Viewport
            components:
              RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-60, 0], anchoredPosition: [-30, 0] }
              RectMask: {}
            children:
              - name: Content
                components:
                  RectTransform: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 3000] }
          - name: Bar
            components:
              RectTransform: { anchorMin: [1, 0], anchorMax: [1, 1], pivot: [1, 0.5], sizeDelta: [60, 0] }
              UiImage: { colour: card }
              Engine.Scrollbar: { handleRect: Handle, direction: bottomToTop }
            children:
              - name: Handle
                components:
                  RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
                  UiImage: { colour: panel }
)");
        // Comes after the writes, so both scenes are in the folder when the app takes it up.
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
    // Covers two failures at once: a path that finds nothing and an object whose transform is not
    // a RectTransform both end as null.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetRect().Size(), glm::vec2(1080 - 48, 960 - 48));
    EXPECT_EQ(panel->GetSceneObject().GetComponent<UiImage>()->GetColour(), *Colour::Parse("panel"));

    auto* second = dynamic_cast<RectTransform*>(panel->Find("Row2"));
    ASSERT_NE(second, nullptr);
    // The panel's width of 1032 less 24 of padding on either side leaves 984; the height is the
    // LayoutElement's 120.
    EXPECT_EQ(second->GetRect().Size(), glm::vec2(1080 - 48 - 48, 120));
    const float panelTop = panel->GetWorldCorners()[1].y;
    // Top padding, the first row and one spacing lie above Row2: 168 in all. A count from zero
    // would put Row2 at 312.
    EXPECT_FLOAT_EQ(panelTop - second->GetWorldCorners()[1].y, 24 + 120 + 24);

    auto* button = second->GetSceneObject().GetComponent<Button>();
    EXPECT_EQ(button->Colours().pressedColour, *Colour::Parse("#C0C0C0"));
    int clicks = 0;
    button->onClick.Subscribe([&] { ++clicks; });
    // The midpoint of two opposite corners, lower left and upper right, is the centre. World
    // positions serve directly as touch positions on this canvas.
    const glm::vec2 centre =
        (glm::vec2(second->GetWorldCorners()[0]) + glm::vec2(second->GetWorldCorners()[2])) / 2.0f;
    Tap(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PanelContent, AScrollbarNamedInContentMovesItsListWhenDragged) {
    Scene& scene = app.GetResources().LoadScene("List");
    Frame();
    Frame();
    SceneObject& screen = *scene.Roots().at(0);
    auto* list = screen.GetTransform().Find("List")->GetSceneObject().GetComponent<ScrollRect>();
    auto* bar = dynamic_cast<RectTransform*>(screen.GetTransform().Find("List/Bar"));
    ASSERT_TRUE(list && bar);
    // The normalized position runs from 1 at the top to 0 at the end.
    EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1) << "at the top";
    // The handle, dragged from the bar's top to its bottom, takes the list to its end.
    const glm::vec2 top =
        (glm::vec2(bar->GetWorldCorners()[1]) + glm::vec2(bar->GetWorldCorners()[2])) / 2.0f;
    const glm::vec2 bottom =
        (glm::vec2(bar->GetWorldCorners()[0]) + glm::vec2(bar->GetWorldCorners()[3])) / 2.0f;
    // The finger starts 20 below the bar's top, on the handle, and ends 100 past the bar's bottom.
    // It travels 960 + 80 = 1040, more than the whole bar, so the handle reaches its end whatever
    // its length.
    const glm::vec2 from = top + glm::vec2(0, -20), to = bottom + glm::vec2(0, -100);
    InputOf().FingerDown(0, from);
    Frame();
    for (int i = 1; i <= 10; ++i) {
        InputOf().FingerMove(0, from + (to - from) * (static_cast<float>(i) / 10));
        Frame();
    }
    InputOf().FingerUp(0, to);
    Frame();
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0, 0.01);
}

// A plain rectangle draws with the white sprite: on the page of the icons around it, it batches
// with them, even when a large picture has filled the first page.
TEST_F(PanelContent, PlainRectanglesDrawFromThePageOfTheSmallPictures) {
    // The large picture is written with a pixel height of 2000, although its own drawing area is
    // 10 x 10.
    folder.Write("sprites/backdrop.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"
    data-pixel-height="2000"><rect width="10" height="10" fill="#3A9FCC"/></svg>)");
    folder.Write("sprites/icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
    <circle cx="5" cy="5" r="5" fill="#E0A41C"/></svg>)");
    // The order matters: the backdrop is asked for first, so that it claims a page before the icon
    // needs room.
    const Sprite* backdrop = ui.FindSprite("backdrop");
    const Sprite* icon = ui.FindSprite("icon");
    EXPECT_NE(backdrop->page, icon->page) << "the backdrop leaves no room beside it";
    // Compared with the icon's page and not with a fixed number, since sharing a page is what lets
    // the two batch.
    EXPECT_EQ(ui.WhiteSprite().page, icon->page);
}

} // namespace Engine::Testing
