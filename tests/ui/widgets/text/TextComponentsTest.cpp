/*
 * Checks text widgets that choose their own font or size: a font group that picks a font by size,
 * a label that fits its box, mesh text with a replaceable material or a mirrored source, and text
 * scaled by a reference rectangle. The tests build rectangles, set text and properties, and read
 * back the font, size or measured layout. Fitted sizes can be read straight after the text is set,
 * while scaled sizes are read after a frame.
 */
#include "engine/render/Material.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "ui/widgets/text/FontGroup.h"
#include "ui/widgets/text/ScaledText.h"
#include "ui/widgets/text/TextElement.h"
#include "ui/widgets/text/TorvaneMeshText.h"

namespace Torvane::Ui {

namespace {

using Texts = Engine::Testing::UiFixture;

// Each call creates a new asset. Black appears at two sizes, so its name alone does not tell which
// entry was picked.
FontGroup& Group() {
    auto& group = Engine::DataAsset::Create<FontGroup>();
    group.SetFonts({{"Black", 12}, {"Bold", 18}, {"Black", 24}});
    return group;
}

} // namespace

TEST_F(Texts, BestFontForSizeIsExactOrTheNextLarger) {
    const FontGroup& group = Group();
    // 20 lies between 18 and 24 and takes 24; 30 is beyond the largest entry and falls back to it.
    const std::pair<int, int> cases[] = {{10, 12}, {12, 12}, {18, 18}, {20, 24}, {30, 24}};
    for (const auto& [asked, size] : cases)
        EXPECT_EQ(group.GetBestFontForSize(asked).size, size) << asked;
}

TEST_F(Texts, TextElementFitsTheLargestSizeThatShowsEverything) {
    Engine::RectTransform& rect = AddRect("Title", nullptr, {300, 60});
    auto& text = rect.GetSceneObject().AddComponent<TextElement>();
    text.SetBestFitSizes(10, 80);
    text.SetBestFitFontGroup(&Group());
    text.SetText("Recruits");
    text.SetText("Recruits arrive");
    const float fitted = text.FontSize();
    EXPECT_GE(fitted, 10);
    EXPECT_LT(fitted, 80);
    EXPECT_LE(text.Metrics().height, 60.5f);
    EXPECT_LE(text.Metrics().width, 300.5f);
    EXPECT_EQ(text.FontName(), "Black") << "every font fits at its own size, so the largest is taken";
    // One size up must break a limit, which proves that the fitted size is the largest and not
    // merely one that fits.
    text.SetFontSize(fitted + 1);
    EXPECT_TRUE(text.Metrics().height > 60.5f || text.Metrics().width > 300.5f) << "one more would not fit";
    text.SetFontSize(fitted);

    const int layouts = text.LayoutCount();
    text.SetText("Recruits arrive");
    EXPECT_EQ(text.LayoutCount(), layouts) << "the same text does no fitting";
}

TEST_F(Texts, TextElementThatCannotFitGoesBelowItsMinimumOrKeepsItsSize) {
    struct Case {
        int minimum;
        glm::vec2 box;
        float size;
        const char* font;
    };
    const Case cases[] = {
        {5, {40, 4}, 4, "Black"},     // nothing fits at 5: one below it, with the chosen (first failing) font
        {1, {40, 0.5f}, 33, "Black"}, // 0 is no size: the size it had, with the group's font for that size
        {5, {40, 0}, 33, "Black"},    // no height at all: the group's font for its present size
    };
    for (const Case& c : cases) {
        Engine::RectTransform& rect = AddRect("Tiny", nullptr, c.box);
        auto& text = rect.GetSceneObject().AddComponent<TextElement>();
        // The fits here would not arrive at 33, so finding it afterwards means the old size was
        // kept. It is beyond the group's largest entry, so its font is the 24 one, Black.
        text.SetFontSize(33);
        text.SetBestFitSizes(c.minimum, 60);
        text.SetBestFitFontGroup(&Group());
        text.SetText("A long line of text");
        text.SetText("A longer line of text");
        EXPECT_EQ(text.FontSize(), c.size) << c.minimum << " in " << c.box.y;
        EXPECT_EQ(text.FontName(), c.font);
        app.DestroyImmediate(rect.GetSceneObject());
    }
}

TEST_F(Texts, TextElementLaysOutAtItsAuthoredSize) {
    Engine::RectTransform& rect = AddRect("Label", nullptr, {200, 40});
    rect.GetSceneObject().SetActive(false); // authored: the font is captured when it first goes live
    auto& text = rect.GetSceneObject().AddComponent<TextElement>();
    text.SetFontSize(60);
    text.SetBestFitFontGroup(&Group());
    rect.GetSceneObject().SetActive(true);
    auto& plain = AddRect("Plain", nullptr, {200, 40}).GetSceneObject().AddComponent<Engine::TextLabel>();
    plain.SetFontSize(60);
    plain.SetText("Hangar");
    text.SetText("Hangar");
    // The label must really have shrunk to fit the box; otherwise the equal widths below would
    // prove nothing.
    ASSERT_LT(text.FontSize(), 60);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), plain.PreferredWidth());
}

TEST_F(Texts, OverrideMaterialReplacesTheRenderingMaterialUntilCleared) {
    auto& text = AddRect("Price").GetSceneObject().AddComponent<TorvaneMeshText>();
    auto disabled = std::make_shared<Engine::Material>("Disabled");
    const Engine::Material* original = text.OriginalMaterial();
    text.SetOverrideMaterial(disabled);
    EXPECT_EQ(text.MaterialForRendering(), disabled.get());
    // The first override left the material dirty. Updating clears that mark, so one seen below
    // could come only from the repeated call.
    ui.Update();
    text.SetOverrideMaterial(disabled);
    EXPECT_FALSE(text.MaterialDirty()) << "the same override marks nothing";
    text.SetOverrideMaterial(nullptr);
    EXPECT_EQ(text.MaterialForRendering(), original);
    EXPECT_EQ(text.OriginalMaterial(), original);
}

TEST_F(Texts, AMirrorFollowsEveryChangeOfItsSource) {
    auto& source = AddRect("Name").GetSceneObject().AddComponent<TorvaneMeshText>();
    source.SetText("Ferry");
    int marks = 0;
    source.OnLayoutDirty.Subscribe([&] { ++marks; });
    auto& shadow = AddRect("Shadow").GetSceneObject().AddComponent<TorvaneMeshText>();
    shadow.SetMirrorText(&source);
    EXPECT_EQ(shadow.Text(), "Ferry") << "copied at once";
    source.SetText("Bus");
    EXPECT_EQ(shadow.Text(), "Bus");
    EXPECT_GE(marks, 1);
    // The mirror goes while its source lives on, so a subscription left behind would reach a
    // destroyed object at the next change.
    app.DestroyImmediate(shadow.GetSceneObject());
    source.SetText("Pier"); // the mirror has gone and hears nothing
    EXPECT_EQ(source.Text(), "Pier");
}

TEST_F(Texts, PreferredHeightAtAWidthLeavesTheTextAsItWas) {
    Engine::RectTransform& rect = AddRect("Story", nullptr, {600, 100});
    auto& text = rect.GetSceneObject().AddComponent<TorvaneMeshText>();
    text.SetText("Recruits arrive by bus and queue at the gates before their training begins.");
    const float own = text.PreferredHeight();
    // 200 is a width for measuring only: the checks below show that neither the text's own height
    // nor its rectangle has taken it over.
    const float narrow = text.GetPreferredHeight(200);
    EXPECT_GT(narrow, own) << "more lines at a third of the width";
    EXPECT_EQ(text.PreferredHeight(), own);
    EXPECT_EQ(rect.GetRect().width, 600);
}

TEST_F(Texts, ScaledMeshTextFollowsItsReference) {
    Engine::RectTransform& reference = AddRect("Screen", nullptr, {540, 960});
    struct Case {
        bool autoSize;
        float size, minimum, maximum;
    };
    for (const Case& c : {Case{false, 20, 0, 0}, Case{true, 40, 10, 30}}) {
        auto& text = AddRect("Heading").GetSceneObject().AddComponent<ScaledMeshText>();
        text.SetText("Hangars");
        text.SetAutoSize(c.autoSize, 1, 100);
        text.SetTargetFontSizes(40, 20, 61);
        // Width mode gives 540 / 1080 = 0.5, so the fixed size 40 becomes 20 and the limits 20 and
        // 61 become 10 and 30.5.
        text.SetReference(&reference, ScaledMeshText::Mode::Width, 1080);
        EXPECT_FLOAT_EQ(text.Scale(), 0.5f);
        Frame();
        // With auto size on, FontSize() stays at 40 and the scale shows in the limits instead.
        EXPECT_FLOAT_EQ(text.FontSize(), c.size);
        if (c.autoSize) {
            // Overwrites the limits with 0, so the range below holds only if the next frame
            // applies the scaled ones again.
            text.SetAutoSize(true, 0, 0);
            text.SetVerticesDirty();
            Frame();
            EXPECT_LE(text.Metrics().fontSize, 30) << "the limits were 10 to 30 (30.5 rounds to 30)";
            EXPECT_GE(text.Metrics().fontSize, 10);
        }
    }
}

TEST_F(Texts, ScaledTextTruncatesItsScaledSizeAtEachLayout) {
    Engine::RectTransform& reference = AddRect("Half", nullptr, {100, 540});
    Engine::RectTransform& column = AddRect("Column", nullptr, {400, 400});
    column.GetSceneObject().AddComponent<Engine::VerticalLayoutGroup>();
    auto& text = AddRect("Label", &column).GetSceneObject().AddComponent<ScaledText>();
    text.SetText("Gems");
    text.SetTargetFontSize(33);
    // Height mode gives 540 / 1080 = 0.5, and 33 * 0.5 = 16.5 is cut to 16. Using the reference's
    // width of 100 would give about 3, so a mix-up of the sides would show.
    text.SetReference(&reference, ScaledText::Mode::Height, 1080);
    Frame();
    EXPECT_EQ(text.FontSize(), 16);
}

} // namespace Torvane::Ui
