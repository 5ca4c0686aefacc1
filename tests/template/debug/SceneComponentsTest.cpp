/*
 * Exercises small scene components: a report entry, a component that sets an animator's keep-state
 * flag, a loader that replaces itself with a kit, and a promotion laid over a placeholder. The
 * entry is wired by hand in a fixture. The loader and the promotion come from template and scene
 * files written first, then loaded and given a few frames to act, so their checks hold only after
 * those frames.
 */
#include "template/debug/SceneComponents.h"

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "template/ScreenFixture.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

namespace TemplateTest {
namespace {

using Template::ReportEntry;

/// An entry with a background, an icon and a label, each on its own object.
class ReportEntryTest : public ScreenFixture {
protected:
    // Wires the three references by hand, as no template file is loaded here. Init is called only
    // after this, when the image and label references it fills are set.
    ReportEntryTest() {
        auto& root = Engine::SceneObject::Create("Entry");
        entry = &root.AddComponent<ReportEntry>();
        entry->m_BGImage =
            Engine::Ref<Engine::UiImage>(&Child(root, "Background").AddComponent<Engine::UiImage>());
        entry->m_IconImage =
            Engine::Ref<Engine::UiImage>(&Child(root, "Icon").AddComponent<Engine::UiImage>());
        entry->m_LabelTMP =
            Engine::Ref<Engine::TextLabel>(&Child(root, "Label").AddComponent<Engine::TextLabel>());
    }
    static Engine::SceneObject& Child(Engine::SceneObject& parent, const std::string& name) {
        auto& made = Engine::SceneObject::Create(name);
        made.GetTransform().SetParent(&parent.GetTransform());
        return made;
    }
    // Looks at the icon object's own active flag, so hiding means switching the whole object off,
    // not clearing its sprite.
    [[nodiscard]] bool IconShown() const { return entry->m_IconImage->GetSceneObject().ActiveSelf(); }

    ReportEntry* entry = nullptr;
};

TEST_F(ReportEntryTest, AnEntryWithoutIconHidesItAndShowsItsLabel) {
    const Engine::Colour blue{0, 0, 1, 1};
    // The first argument comes back from ReportedType through any_cast, which needs the exact
    // type. A bare literal would be held as a const char* and the cast to std::string would throw.
    entry->Init(std::string("texture"), nullptr, "12 textures", blue, {});
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(entry->Text(), "12 textures");
    EXPECT_EQ(entry->m_BGImage->GetColour(), blue);
    EXPECT_EQ(std::any_cast<std::string>(entry->ReportedType()), "texture");
    Engine::PointerEventData click(nullptr);
    entry->OnPointerClick(click); // no callback: nothing happens
}

TEST_F(ReportEntryTest, AnEntryWithASpriteShowsItAndReportsItsTaps) {
    Engine::Sprite sprite;
    sprite.name = "warning";
    std::vector<ReportEntry*> tapped;
    // This form also takes a sprite index, here 2, between the sprite and the label.
    entry->Init(Torvane::LogType::Warning, &sprite, 2, "low memory", Engine::Colour{1, 1, 0, 1},
                [&](ReportEntry& which) { tapped.push_back(&which); });
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(entry->m_IconImage->GetSprite(), &sprite);
    EXPECT_EQ(entry->SpriteIndex(), 2);
    EXPECT_EQ(std::any_cast<Torvane::LogType>(entry->ReportedType()), Torvane::LogType::Warning);
    Engine::PointerEventData click(nullptr);
    entry->OnPointerClick(click);
    EXPECT_EQ(tapped, std::vector<ReportEntry*>{entry});
    // The same entry is filled a second time: a null sprite has to hide the icon that the first
    // Init showed.
    entry->Init(Torvane::LogType::Log, nullptr, 0, "plain", Engine::Colour{}, {});
    EXPECT_FALSE(IconShown());
}

TEST_F(ScreenFixture, AnAnimatorKeepsItsStateWhenSwitchedOff) {
    auto& object = Engine::SceneObject::Create("Door");
    auto& animator = object.AddComponent<Engine::Animator>();
    object.AddComponent<Template::KeepAnimatorControllerStateOnDisable>();
    EXPECT_FALSE(animator.KeepStateOnDisable());
    // The flag is still off right after the component is added; it is the frame that lets the
    // component switch it on.
    Frame();
    EXPECT_TRUE(animator.KeepStateOnDisable());
}

TEST_F(ScreenFixture, TheKitLoaderMakesTheKitAndGoes) {
    Write("templates/Kit.yaml", "name: Kit\ncomponents:\n  RectTransform: {}\n");
    Write("scenes/Loader.yaml", "objects:\n  - name: Loader\n    components:\n"
                                "      BrindleKitLoader: { brindleKitPrefab: templates/Kit }\n");
    app.GetResources().LoadScene("Loader");
    // Leaves a few frames for the kit to be made and for the loader's object to be gone from the
    // scene.
    Frames(3);
    EXPECT_EQ(app.FindByName("Loader"), nullptr);
    EXPECT_NE(app.FindByName("Kit"), nullptr);
}

TEST_F(ScreenFixture, ThePromotionStaysOverItsPlaceholderOnACanvasOfAnotherScale) {
    // The promotion's canvas is scaled twice as much as the screen's: the same screen point lies at
    // other units in each.
    Write("templates/Promotion.yaml", R"(name: Promotion
components:
  RectTransform: {}
  Canvas: { sortingOrder: 50 }
  CanvasScaler: { uiScaleMode: ConstantPixelSize, scaleFactor: 2 }
children:
  - name: Banner
    components:
      RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], sizeDelta: [200, 60] }
)");
    // The placeholder's anchors and pivot are all at the upper right corner, so its
    // anchoredPosition is the offset of its pivot from that corner of the screen. On this canvas,
    // at scale 1, a unit is a pixel.
    Write("scenes/Promoted.yaml", R"(objects:
  - name: Screen
    components:
      RectTransform: {}
      Canvas: {}
      CanvasScaler: { uiScaleMode: ConstantPixelSize, scaleFactor: 1 }
    children:
      - name: Placeholder
        components:
          RectTransform: { anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-40, -100], sizeDelta: [400, 120] }
          BrindleCrossPromo: { canvas: Screen, rectTransform: Placeholder, canvasCrossPromoPrefab: templates/Promotion }
)");
    app.GetResources().LoadScene("Promoted");
    Frames(2);
    auto& promo = *app.FindByName("Placeholder")->GetComponent<Template::BrindleCrossPromo>();
    ASSERT_TRUE(promo.brindleCrossPromo);
    // The reference points at the child that is laid over the placeholder, not at the root that
    // carries the promotion's canvas.
    EXPECT_EQ(promo.brindleCrossPromo->GetSceneObject().Name(), "Banner");
    using Torvane::Ui::RectTransformExtensions;
    // A position has to be converted with the canvas the rectangle belongs to. At scale 2 the
    // screen point (1040, 1820) is (520, 910) in the promotion's units, so comparing raw positions
    // of the two would fail.
    const auto pivotOnScreen = [](const Engine::RectTransform& rect, const Engine::Canvas* canvas) {
        return RectTransformExtensions::GetScreenPosition(rect, canvas);
    };
    const auto& placeholder = *promo.rectTransform;
    const auto expectOver = [&](glm::vec2 screenPoint) {
        const glm::vec2 banner = pivotOnScreen(*promo.brindleCrossPromo, promo.canvasCrossPromo.Get());
        EXPECT_NEAR(banner.x, screenPoint.x, 0.5);
        EXPECT_NEAR(banner.y, screenPoint.y, 0.5);
        // Equal pivot points on screen mean the same placement only when the pivots agree as well;
        // the half pixel of tolerance above leaves room for rounding.
        EXPECT_EQ(promo.brindleCrossPromo->Pivot(), placeholder.Pivot());
    };
    // The placeholder's pivot is its upper right corner, 40 and 100 pixels in from the screen's.
    expectOver({1080 - 40, 1920 - 100});
    // Moving the placeholder after the promotion was made shows that the banner follows: one frame
    // later its pivot has to be at (780, 1220).
    promo.rectTransform->SetAnchoredPosition({-300, -700});
    Frame();
    expectOver({1080 - 300, 1920 - 700});
}

} // namespace
} // namespace TemplateTest
