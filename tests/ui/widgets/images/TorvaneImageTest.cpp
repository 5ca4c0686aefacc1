/*
 * Checks the image widget and its frame-by-frame sheet variant by changing settings and reading
 * back the mesh, material and hit results. Most tests set values, call Settle() to bring the drawn
 * state up to date, then inspect vertices or dirty flags. Settings that belong to stored content
 * are written as a scene to a temporary folder and loaded from there, then moved under the canvas
 * where layout or drawing matters. Sprites come from generated textures, so texel alpha and
 * borders are chosen per test.
 */
#include "ui/widgets/images/TorvaneImage.h"

#include "ImageFixture.h"
#include "engine/content/ContentFolder.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/controls/Selectable.h"
#include "ui/widgets/images/TorvaneImageSheet.h"

#include <algorithm>

namespace Torvane::Ui {

namespace {

using Engine::Colour;
using Engine::Rgba8;

class ImageTest : public Testing::ImageFixture {
protected:
    // The folder member is constructed before this body runs, so its root already exists when the
    // app is pointed at it.
    ImageTest() { app.UseContent(folder.root); }

    TorvaneImage& AddImage(const char* name, glm::vec2 size = {200, 100}) {
        return AddRect(name, nullptr, size).GetSceneObject().AddComponent<TorvaneImage>();
    }
    // at(0) throws on an empty mesh, so a test that draws nothing fails instead of reading past
    // the end.
    static Rgba8 FirstColour(const TorvaneImage& image) { return image.Mesh().Vertices().at(0).colour; }

    /// Writes a scene to the content folder, which is read again.
    void WriteScene(const std::string& name, const std::string& yaml) {
        folder.Write("scenes/" + name + ".yaml", yaml);
        // Content has to be taken up again after each write, as LoadScene is called by name right
        // afterwards.
        app.UseContent(folder.root);
    }

    ContentFolder folder{"vantrel-widgets-images"};
};

} // namespace

TEST_F(ImageTest, SettersStoreWithinRangeAndMarkOnlyWhatChanged) {
    TorvaneImage& image = AddImage("Bar");
    // Starting from 0.5 makes the clamped write below a real change: 1.5 is stored as 1, and 0.5
    // to 1 marks the vertices.
    image.SetFillAmount(0.5f);
    Settle();
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1);
    EXPECT_TRUE(image.VerticesDirty());
    Settle();
    // Settle() has cleared the flag, so a dirty flag here could only come from this call.
    image.SetFillAmount(1);
    EXPECT_FALSE(image.VerticesDirty()) << "the stored value again marks nothing";

    // Zero is raised to 0.01, the lowest multiplier that is kept.
    image.SetPixelsPerUnitMultiplier(0);
    EXPECT_EQ(image.PixelsPerUnitMultiplier(), 0.01f);
    image.SetFillMethod(TorvaneImage::FillMethod::Vertical);
    // Origin 1 belongs to the Vertical method; changing the method must drop it, not carry it
    // over.
    image.SetFillOrigin(1);
    image.SetFillMethod(TorvaneImage::FillMethod::Horizontal);
    EXPECT_EQ(image.FillOrigin(), 0) << "a new method starts from its first origin";

    // Two equal sprites on one atlas page: swapping them changes the texture coordinates, so
    // vertices are rebuilt, but the texture stays the same.
    const Engine::Sprite& first = AddSprite("first", 8, 8);
    const Engine::Sprite& twin = AddSprite("twin", 8, 8);
    image.SetSprite(&first);
    Settle();
    image.SetSprite(&twin);
    EXPECT_TRUE(image.VerticesDirty());
    EXPECT_FALSE(image.MaterialDirty()) << "the same atlas page keeps the material";
    image.DisableSpriteOptimizations();
    EXPECT_TRUE(image.MaterialDirty());
    Settle();
    // The comparison with the stored sprite still applies after the optimisations are disabled.
    image.SetSprite(&twin);
    EXPECT_FALSE(image.VerticesDirty()) << "the same sprite again";
}

TEST_F(ImageTest, FilledImagesDrawOnlyTheirShare) {
    TorvaneImage& image = AddImage("Dial", {100, 100});
    image.SetSprite(&AddSprite("dial", 16, 16));
    image.SetType(TorvaneImage::ImageType::Filled);
    // A share this small counts as nothing, and the mesh is left empty, not filled with slivers.
    image.SetFillAmount(0.0005f);
    Settle();
    EXPECT_TRUE(image.Mesh().Empty());

    image.SetFillMethod(TorvaneImage::FillMethod::Radial360);
    image.SetFillOrigin(static_cast<int>(TorvaneImage::Origin360::Bottom));
    image.SetFillAmount(0.5f);
    Settle();
    const auto& vertices = image.Mesh().Vertices();
    // The full circle is built from four quarters; at 0.5 exactly two are drawn, so 2 quads x 6
    // indices = 12 and no quarter is cut.
    EXPECT_EQ(image.Mesh().Indices().size(), 12u) << "two whole quarters, two triangles each";
    // Positions are relative to the centre, so x runs from -50 to 50 and the left half is x <= 0,
    // with a little room for rounding.
    EXPECT_TRUE(std::all_of(vertices.begin(), vertices.end(), [](const auto& v) {
        return v.position.x <= 1e-4f;
    })) << "clockwise from the bottom fills the left half";
    // The check above would also pass for a mesh squeezed onto the centre line; reaching -50
    // proves the half is filled out to its edge.
    EXPECT_NEAR(std::min_element(vertices.begin(), vertices.end(),
                                 [](auto& a, auto& b) { return a.position.x < b.position.x; })
                    ->position.x,
                -50, 1e-4f);
}

TEST_F(ImageTest, AlphaMultipliesWhicheverColourIsDrawn) {
    Engine::RectTransform& rect = AddRect("Tinted");
    // The alpha multiplier is given as a stored field. With colour alpha 0.8 the drawn alpha is
    // 0.5 x 0.8 = 0.4.
    WriteScene("Tinted", "objects:\n  - name: Tinted\n    components:\n      RectTransform: {}\n"
                         "      TorvaneImage: { alpha: 0.5, colour: [1, 1, 1, 0.8] }\n");
    Engine::Scene& scene = app.GetResources().LoadScene("Tinted");
    Engine::SceneObject& object = *scene.Roots().at(0);
    object.GetTransform().SetParent(&rect, false);
    auto& image = *object.GetComponent<TorvaneImage>();
    Settle();
    EXPECT_EQ(FirstColour(image), (Colour{1, 1, 1, 0.4f}.ToRgba8()));
    // The multiplier also applies to the override: 0.5 x 1 = 0.5. The assigned colour is kept
    // underneath and returns when the override is cleared.
    image.SetOverrideColour(Colour{1, 0, 0, 1});
    Settle();
    EXPECT_EQ(FirstColour(image), (Colour{1, 0, 0, 0.5f}.ToRgba8()));
    image.SetOverrideColour(std::nullopt);
    Settle();
    EXPECT_EQ(FirstColour(image), (Colour{1, 1, 1, 0.4f}.ToRgba8()));
    EXPECT_FLOAT_EQ(image.OverrideColour().a, 0.4f) << "with no override it reads the effective colour";

    // GetColour() returns the multiplied colour, so reading and writing back is not neutral: 0.4
    // is stored, and the next read gives 0.5 x 0.4 = 0.2.
    image.SetColour(image.GetColour()); // what was read is written back
    EXPECT_FLOAT_EQ(image.GetColour().a, 0.2f) << "the multiplier applies again";
}

TEST_F(ImageTest, TheEmptySpriteOverrideDrawsAFlatBlockThatTakesEveryPress) {
    TorvaneImage& image = AddImage("Block");
    // Every texel is fully clear and the threshold is 1, so hit testing against this sprite would
    // reject each point. A hit below therefore shows that the sprite is ignored.
    image.SetSprite(&AddSprite("see-through", 16, 16, {}, [](int, int) { return 0; }));
    image.SetAlphaHitTestMinimumThreshold(1);
    image.SetColour({0, 0, 1, 1});
    image.SetOverrideEmptySprite(true);
    Settle();
    EXPECT_EQ(image.ActiveSprite(), nullptr);
    EXPECT_EQ(image.PreferredWidth(), 0);
    EXPECT_EQ(image.PreferredHeight(), 0);
    // One plain quad in the image's colour, textured from the white sprite's page.
    EXPECT_EQ(image.Mesh().Vertices().size(), 4u);
    EXPECT_EQ(FirstColour(image), (Colour{0, 0, 1, 1}.ToRgba8()));
    EXPECT_EQ(image.MainTexture().spritePage, ui.WhiteSprite().page);
    EXPECT_TRUE(image.IsRaycastLocationValid({540, 960}, nullptr));
}

TEST_F(ImageTest, TheOverrideMaterialWinsOverTheAssignedOne) {
    TorvaneImage& image = AddImage("Shiny");
    auto assigned = std::make_shared<Engine::Material>("Assigned");
    auto preview = std::make_shared<Engine::Material>("Preview");
    image.SetMaterial(assigned);
    EXPECT_EQ(image.MaterialForRendering(), assigned.get());
    image.SetOverrideMaterial(preview);
    EXPECT_EQ(image.MaterialForRendering(), preview.get());
    // Clearing the override uncovers the assigned material, which was never replaced.
    image.SetOverrideMaterial(nullptr);
    EXPECT_EQ(image.MaterialForRendering(), assigned.get());
}

TEST_F(ImageTest, AutomaticPixelsPerUnitScalesBordersWithTheRectangle) {
    WriteScene("Auto", "objects:\n  - name: Auto\n    components:\n      RectTransform: {}\n"
                       "      TorvaneImage: { autoPixelsPerUnit: true, type: Sliced }\n");
    // The pill has borders on the left and right only, so its height decides: 64 / 32 = 2 and 64 /
    // 128 = 0.5. The box has borders on all sides and is compared on both axes.
    AddSprite("pill", 64, 64, {16, 0, 16, 0});
    AddSprite("box", 100, 100, {10, 10, 10, 10});
    struct Case {
        const char* sprite;
        glm::vec2 size;
        float pixelsPerUnit;
    };
    // For the small box the width gives 100 / 50 = 2 and the height 100 / 80 = 1.25; the larger
    // ratio is expected.
    const Case cases[] = {
        {"pill", {200, 32}, 2}, // sliced left-right: by height
        {"pill", {200, 128}, 0.5f},
        {"box", {200, 150}, 1}, // larger than the sprite: the standard rule
        {"box", {50, 80}, 2},   // smaller in width
    };
    for (const Case& c : cases) {
        Engine::SceneObject& object = *app.GetResources().LoadScene("Auto").Roots().at(0);
        auto& rect = *object.GetComponent<Engine::RectTransform>();
        rect.SetParent(&CanvasRect(), false);
        rect.SetSizeDelta(c.size);
        auto& image = *object.GetComponent<TorvaneImage>();
        // The sprite is set after the size, and the result is read without a Settle() in between,
        // so it must be right before any rebuild.
        image.SetSprite(ui.FindSprite(c.sprite));
        EXPECT_FLOAT_EQ(image.PixelsPerUnit(), c.pixelsPerUnit)
            << c.sprite << " " << c.size.x << "x" << c.size.y;
    }
}

TEST_F(ImageTest, LoadingMigratesTheOldScaleAndResetsOriginsOutOfRange) {
    // Three cases: an old scale alone turns into its reciprocal, 1 / 2 = 0.5; an explicit
    // multiplier of 3 wins over the old scale; an origin of 2 is outside Vertical's range and
    // becomes 0, while a fill amount of 4 is clamped to 1.
    WriteScene("Old", R"(objects:
  - name: Scaled
    components:
      RectTransform: {}
      TorvaneImage: { spritePixelScale: 2 }
  - name: Kept
    components:
      RectTransform: {}
      TorvaneImage: { spritePixelScale: 2, pixelsPerUnitMultiplier: 3 }
  - name: Origin
    components:
      RectTransform: {}
      TorvaneImage: { fillMethod: Vertical, fillOrigin: 2, fillAmount: 4 }
)");
    Engine::Scene& scene = app.GetResources().LoadScene("Old");
    // The index follows the order of the objects in the text above.
    auto image = [&](std::size_t i) { return scene.Roots().at(i)->GetComponent<TorvaneImage>(); };
    EXPECT_FLOAT_EQ(image(0)->PixelsPerUnitMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(image(1)->PixelsPerUnitMultiplier(), 3);
    EXPECT_EQ(image(2)->FillOrigin(), 0);
    EXPECT_EQ(image(2)->FillAmount(), 1);
}

TEST_F(ImageTest, TooManyTilesAreLoggedOnEveryRebuildAndEnlarged) {
    TorvaneImage& image = AddImage("Floor", {2000, 2000});
    // Borders of 2 leave a 2 x 2 centre. At one texel a unit, 2000 x 2000 would need about 998 x
    // 998 centre tiles, close to a million quads and far beyond 65000 vertices.
    image.SetSprite(&AddSprite("tile", 6, 6, {2, 2, 2, 2}));
    image.SetType(TorvaneImage::ImageType::Tiled);
    Settle();
    EXPECT_LE(image.Mesh().Vertices().size(), 65000u);
    // The lower bound shows that the image is still tiled with larger tiles and has not collapsed
    // into a few quads.
    EXPECT_GT(image.Mesh().Vertices().size(), 1000u);
    // Nothing has changed, but a forced rebuild must log again: two rebuilds, two errors.
    image.SetVerticesDirty();
    Settle();
    ASSERT_EQ(logged.errors.size(), 2u);
    EXPECT_EQ(logged.errors[0].context, &image);
    // rfind with position 0 tests for a prefix, so whatever follows this text in the message is
    // left open.
    EXPECT_EQ(
        logged.errors[0].message.rfind("Too many sprite tiles on Image \"Floor\". The tile size will be "
                                       "increased.",
                                       0),
        0u);
}

TEST_F(ImageTest, TransparentTexelsLetPressesThrough) {
    // The left half of the sprite is clear, the right half opaque.
    TorvaneImage& image = AddImage("Badge", {400, 400});
    // 20 texels cover 400 units, 20 units each. The press 100 left of the centre lands on texel 5
    // with alpha 0, the one 100 right on texel 15 with alpha 255.
    image.SetSprite(&AddSprite("half", 20, 20, {}, [](int x, int) { return x < 10 ? 0 : 255; }));
    image.SetAlphaHitTestMinimumThreshold(0.5f);
    auto& button = image.GetSceneObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    Frame();
    Tap({540 - 100, 960});
    EXPECT_EQ(clicks, 0);
    Tap({540 + 100, 960});
    EXPECT_EQ(clicks, 1);
    image.SetOverrideEmptySprite(true);
    // The same spot that let the press through before now counts.
    Tap({540 - 100, 960});
    EXPECT_EQ(clicks, 2) << "with no sprite every press counts";
}

TEST_F(ImageTest, SheetPlaysItsFramesAlongTheTopRowFirst) {
    auto& sheet = AddRect("Coin", nullptr, {100, 100}).GetSceneObject().AddComponent<TorvaneImageSheet>();
    sheet.SetSprite(&AddSprite("coins", 64, 32));
    // Sliced is chosen on purpose, so that the switch to Simple can be observed.
    sheet.SetType(TorvaneImage::ImageType::Sliced);
    sheet.SetGrid(4, 2);
    // The component was added to an active object, before its sprite and grid were set. Switching
    // the object off and on runs the enabling again with these values in place.
    sheet.GetSceneObject().SetActive(false);
    sheet.GetSceneObject().SetActive(true);
    Frame();
    EXPECT_EQ(sheet.GetType(), TorvaneImage::ImageType::Simple) << "a sheet animates the simple quad";
    const TorvaneImage::Uv inner = sheet.GetInnerUv();
    // Converts atlas coordinates to 0..1 within the sprite, so the expected cells don't depend on
    // where the sprite was packed.
    const auto fraction = [&](glm::vec2 uv) {
        return glm::vec2((uv.x - inner.x) / inner.width, (uv.y - inner.y) / inner.height);
    };
    const auto cell = [&] {
        const auto& v = sheet.Mesh().Vertices();
        // The bounds start inverted, so an empty mesh yields huge values and fails the distance
        // check.
        glm::vec2 low(1e9f), high(-1e9f);
        for (const auto& vertex : v) {
            low = glm::min(low, fraction(vertex.uv));
            high = glm::max(high, fraction(vertex.uv));
        }
        return glm::vec4(low, high);
    };
    EXPECT_EQ(sheet.CurrentFrame(), 0);
    // The vertical coordinate grows upwards, so the top row of two is 0.5 to 1; a column of four
    // is 0.25 wide.
    EXPECT_NEAR(glm::distance(cell(), glm::vec4(0, 0.5f, 0.25f, 1)), 0, 1e-4f) << "frame 0: the top left";
    app.RunFrame(0.25);
    app.RunFrame(0.25); // 0.5 s at 10 frames a second
    // 0.5 s x 10 = frame 5, which is row 5 / 4 = 1 and column 5 % 4 = 1.
    EXPECT_EQ(sheet.CurrentFrame(), 5);
    EXPECT_NEAR(glm::distance(cell(), glm::vec4(0.25f, 0, 0.5f, 0.5f)), 0, 1e-4f)
        << "frame 5: second of the bottom row";
    app.RunFrame(0.25);
    app.RunFrame(0.1); // 0.8 s: the cycle starts again
    // Eight frames last 0.8 s and roughly 0.85 s have passed, so the second cycle has just begun;
    // frame 1 is accepted too.
    EXPECT_LE(sheet.CurrentFrame(), 1);
}

} // namespace Torvane::Ui
