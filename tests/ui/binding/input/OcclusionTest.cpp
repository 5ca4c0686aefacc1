// Which part of the screen the panels cover, the panels' own raycasters, and valid taps.

#include "engine/render/Material.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/input/GraphicRaycaster.h"
#include "ui/binding/input/Occluder.h"
#include "ui/binding/input/StandaloneInputModuleExtended.h"
#include "ui/binding/manager/UiPanel.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;
using TapInfo = StandaloneInputModuleExtended::TouchedObjectInfo;

// The screen is 1080 x 1920 and the canvas keeps that size.
constexpr const char* CoverPanel = R"(objects:
  - name: Cover
    active: false
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
      UiImage: { colour: "#FFFFFF" }
      Occluder: {}
  - name: Faded
    active: false
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
      CanvasGroup: { alpha: 0.99 }
    children:
      - name: Image
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
          UiImage: { colour: "#FFFFFF" }
          Occluder: {}
  - name: Tinted
    active: false
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1] }
      UiImage: { colour: "#FFFFFF" }
      Occluder: { imageAlphaShaderProperty: Alpha }
  - name: Outside
    active: false
    components:
      RectTransform: { anchorMin: [1, 0], anchorMax: [1, 1], pivot: [0, 0.5], sizeDelta: [200, 0] }
      UiImage: { colour: "#FFFFFF" }
      Occluder: {}
  - name: Corner
    active: false
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [100, 100] }
      UiImage: { colour: "#FFFFFF" }
      Occluder: {}
  - name: Button
    components:
      RectTransform: { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], sizeDelta: [400, 200] }
      UiImage: { colour: "#FFFFFF" }
      Button: {}
    children:
      - name: Left
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [0.5, 1] }
          UiImage: { colour: "#FFFFFF" }
      - name: Right
        components:
          RectTransform: { anchorMin: [0.5, 0], anchorMax: [1, 1] }
          UiImage: { colour: "#FFFFFF" }
  - name: Plain
    components:
      RectTransform: { anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], sizeDelta: [400, 200] }
    children:
      - name: Left
        components:
          RectTransform: { anchorMin: [0, 0], anchorMax: [0.5, 1] }
          UiImage: { colour: "#FFFFFF" }
      - name: Right
        tag: InvisibleUI
        components:
          RectTransform: { anchorMin: [0.5, 0], anchorMax: [1, 1] }
          UiImage: { colour: "#FFFFFF" }
)";

// Loads the cover panel under a running manager and records in `notes` the order in which covering
// and uncovering are announced. The five objects that carry an Occluder start inactive, so a test
// decides which of them counts, while Button and Plain are active from the start.
class Occlusion : public PanelFixture<> {
protected:
    Occlusion() {
        Write("panels/cover.yaml", CoverPanel);
        manager = &StartManager();
        // Both listeners are added before the panel loads, so an announcement made while loading
        // would show up in `notes` as well.
        manager->Listen<ScreenHasBecomeOccludedByUiNotification>(
            &listener,
            [this](const ScreenHasBecomeOccludedByUiNotification&) { notes.push_back("covered"); });
        manager->Listen<ScreenHasStoppedBeingOccludedByUiNotification>(
            &listener,
            [this](const ScreenHasStoppedBeingOccludedByUiNotification&) { notes.push_back("uncovered"); });
        // The panel name is the file name with a prefix: uiscene_cover is read from
        // panels/cover.yaml, which has to be written before this call.
        panel = LoadPanel(*manager, "uiscene_cover");
        Frame();
    }
    /// A press on one point and its release on another, a frame each.
    void Swipe(glm::vec2 from, glm::vec2 to) {
        Engine::InputState& input = Engine::Input::Of(app).State();
        input.FingerDown(0, from);
        Frame();
        input.FingerMove(0, to);
        Frame();
        // Finger 0 is used again by the next swipe, so two frames pass after the lift to let this
        // touch finish first.
        input.FingerUp(0, to);
        Frames(2);
    }

    Listener listener;
    Strings notes;
};

} // namespace

TEST_F(Occlusion, OnlyALiveFullyOpaqueImageOnTheScreenOccludesIt) {
    Engine::Rect area;
    // Button and Plain already show opaque images here, but without an Occluder they cover
    // nothing, so no area is reported.
    EXPECT_FALSE(manager->GetOcclusionArea(area));
    // Tinted's Occluder names the property Alpha, and this new material has not been given one.
    // The image is opaque white, yet the table below expects it not to cover.
    Find("Tinted").GetComponent<Engine::UiImage>()->SetMaterial(std::make_shared<Engine::Material>());
    struct Case {
        const char* object;
        bool covers;
    };
    // Faded fails through the 0.99 alpha of its parent's CanvasGroup. Outside starts at the right
    // edge and runs from x = 1080 to 1280, so it merely touches the screen. Corner takes 100 x 100
    // units and is enough.
    for (const Case& each : {Case{"Cover", true}, Case{"Faded", false}, Case{"Tinted", false},
                             Case{"Outside", false}, Case{"Corner", true}}) {
        Find(each.object).SetActive(true);
        Frame();
        EXPECT_EQ(manager->IsScreenOccluded(), each.covers) << each.object;
        // Each object is switched off and given a frame before the next, so a case that covers
        // leaves a full covered and uncovered pair in `notes`.
        Find(each.object).SetActive(false);
        Frame();
    }
    // The material's property at exactly 1 counts. Any overlap with the screen occludes it.
    auto material = std::make_shared<Engine::Material>();
    material->SetFloat("Alpha", 1);
    Find("Tinted").GetComponent<Engine::UiImage>()->SetMaterial(material);
    Find("Tinted").SetActive(true);
    Frame();
    EXPECT_TRUE(manager->IsScreenOccluded());
    // Tinted goes and Corner comes within one frame. The screen is covered before and after it, so
    // no announcement is made for the swap.
    Find("Tinted").SetActive(false);
    Find("Corner").SetActive(true);
    Frame();
    ASSERT_TRUE(manager->GetOcclusionArea(area));
    EXPECT_FLOAT_EQ(area.width, 100);
    // Corner covers 0 to 100 on both axes. The rectangle from 50 to 60 lies inside it, while the
    // next one begins at x = 100, where the area ends.
    EXPECT_TRUE(manager->IsRectangleOccluded({50, 50, 10, 10}));
    EXPECT_FALSE(manager->IsRectangleOccluded({100, 0, 10, 10})); // touches the edge only
    EXPECT_TRUE(manager->IsScreenOccluded());
    // Cover gives the first pair, Corner in the loop the second, and Tinted with Alpha at 1 the
    // last "covered". The swap to Corner adds nothing.
    EXPECT_EQ(notes, (Strings{"covered", "uncovered", "covered", "uncovered", "covered"}));
}

TEST_F(Occlusion, ClosingACoveringPanelUncoversTheScreenOnce) {
    Find("Cover").SetActive(true);
    Frames(3);
    manager->Close(*panel);
    // Further frames after the close would reveal a second "uncovered". The object itself is never
    // switched off here, so the announcement comes from closing its panel.
    Frames(3);
    EXPECT_EQ(notes, (Strings{"covered", "uncovered"}));
    EXPECT_FALSE(manager->IsScreenOccluded());
}

TEST_F(Occlusion, APanelsRaycastersAnswerTouchesAndFollowItsInputBlock) {
    // The list belongs to the UiPanel on the first root object of the panel's scene. It is held by
    // reference, so the checks below see the raycaster's present state.
    const std::vector<Engine::Ref<Engine::Raycaster>>& raycasters =
        panel->Scene().RootSceneObjectList().front()->GetComponent<UiPanel>()->RaycasterList();
    ASSERT_EQ(raycasters.size(), 1u);
    const glm::vec2 button = CentreOf(Find("Button"));
    EXPECT_TRUE(panel->IsTouchOver(button));
    // Button spans x from 340 to 740 and Plain from 0 to 400, so nothing lies under x = 1000.
    EXPECT_FALSE(panel->IsTouchOver({1000, 20}));
    panel->BlockInput(true);
    EXPECT_FALSE(raycasters.front()->Enabled());
    panel->BlockInput(false);
    EXPECT_TRUE(raycasters.front()->Enabled());
}

TEST_F(Occlusion, ATapIsValidOverTheSameObjectOrAnotherPartOfTheSameButton) {
    std::vector<std::string> taps;
    manager->InputModule()->validTapOnUiObjectEvent.Subscribe([&](const TapInfo& tap) {
        // Records the object that the tap reports and whether it counts as pressable, so one
        // string checks both.
        taps.push_back(tap.touchedObject->Name() + (tap.IsPressable() ? " of a button" : ""));
    });
    const glm::vec2 buttonLeft = CentreOf(Find("Button/Left"));
    const glm::vec2 buttonRight = CentreOf(Find("Button/Right"));
    const glm::vec2 plainLeft = CentreOf(Find("Plain/Left"));
    const glm::vec2 plainRight = CentreOf(Find("Plain/Right"));
    // Left and Right are separate images under one Button, so the press still counts, and the
    // object reported is the one under the release.
    Swipe(buttonLeft, buttonRight); // one button
    Swipe(plainLeft, plainLeft);    // one image
    // Plain has the same two halves but no Button, so moving from one to the other is no tap.
    Swipe(plainLeft, plainRight);   // two images
    Swipe({1000, 20}, {1000, 20});  // nothing
    // Press and release hit the same place, but Right carries the InvisibleUI tag and gives no
    // tap.
    Swipe(plainRight, plainRight);  // over an invisible object
    EXPECT_EQ(taps, (Strings{"Right of a button", "Left"}));
    EXPECT_TRUE(manager->InputModule()->Touches().empty());
}

} // namespace BindingTest
