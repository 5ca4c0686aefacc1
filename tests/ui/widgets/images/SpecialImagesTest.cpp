/*
 * Builds the special UI graphics on a test screen and reads back what they produce: mesh vertices,
 * materials, sprite texels, sizes and the presses they let through. Changes made through setters
 * reach a mesh when Settle() builds what was marked, so each test settles or runs a frame before
 * it looks. Rectangles without a parent are centred on the screen at (540, 960), and mesh
 * coordinates run from minus half to plus half of the size. The fixture supplies the sprites, the
 * UI and the application that these checks share.
 */
#include "ImageFixture.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/ui/controls/Selectable.h"
#include "ui/widgets/images/AutoAdjustImage.h"
#include "ui/widgets/images/GradientImage.h"
#include "ui/widgets/images/GreyscaleImage.h"
#include "ui/widgets/images/NonDrawingGraphic.h"
#include "ui/widgets/images/ProgressBarScaler.h"
#include "ui/widgets/images/SkewImage.h"
#include "ui/widgets/images/UiSpinner.h"
#include "ui/widgets/images/WidgetMaterials.h"

#include <cmath>

namespace Torvane::Ui {

namespace {

using SpecialImages = Testing::ImageFixture;

/// The x of every vertex at height y.
std::vector<float> XsAt(const Engine::UiMesh& mesh, float y) {
    // Vertices at the same place are all kept, so a result of two values also says that exactly
    // two vertices lie at that height. Sorting makes the result independent of the order in which
    // the mesh was built.
    std::vector<float> xs;
    for (const Engine::UiVertex& v : mesh.Vertices())
        if (std::abs(v.position.y - y) < 1e-3f)
            xs.push_back(v.position.x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

} // namespace

TEST_F(SpecialImages, SkewMovesOneEdgeOrBothByHalf) {
    struct Case {
        SkewImage::UniformSide side;
        float bottomShift;
        float topShift;
    };
    // At 45 degrees this 100 by 50 rectangle is sheared by 100 in all. SideOne puts the whole of
    // it on the bottom edge, which then runs from 50 to 150. Center splits it: the bottom runs
    // from -100 to 0 and the top from 0 to 100.
    const Case cases[] = {
        {SkewImage::UniformSide::SideOne, 100, 0},
        {SkewImage::UniformSide::SideTwo, 0, 100},
        {SkewImage::UniformSide::Center, -50, 50},
    };
    for (const Case& c : cases) {
        auto& skew = AddRect("Ribbon", nullptr, {100, 50}).GetSceneObject().AddComponent<SkewImage>();
        skew.SetUniformSide(c.side);
        skew.SetSkewAngle(45);
        Settle();
        EXPECT_EQ(XsAt(skew.Mesh(), -25), (std::vector<float>{-50 + c.bottomShift, 50 + c.bottomShift}));
        EXPECT_EQ(XsAt(skew.Mesh(), 25), (std::vector<float>{-50 + c.topShift, 50 + c.topShift}));
        // Going back to 0 shows that the shear starts from an unsheared mesh at each build. If it
        // were added to the last result, the top edge would not return to -50 and 50.
        skew.SetSkewAngle(0);
        Settle();
        EXPECT_EQ(XsAt(skew.Mesh(), 25), (std::vector<float>{-50, 50})) << "no angle, no shear";
    }
}

TEST_F(SpecialImages, SkewLeavesAnEmptyMeshAlone) {
    auto& skew = AddRect("Bar", nullptr, {100, 50}).GetSceneObject().AddComponent<SkewImage>();
    skew.SetSprite(&AddSprite("bar", 8, 8));
    skew.SetImageType(Engine::UiImage::ImageType::Filled);
    // A filled image with nothing filled has no vertices, so the shear has no edges to work from
    // and must cope with that.
    skew.SetFillAmount(0);
    skew.SetSkewAngle(30);
    Settle();
    EXPECT_TRUE(skew.Mesh().Empty());
}

TEST_F(SpecialImages, EachGradientHasItsOwnMaterialFromOneSharedBase) {
    auto& warm = AddRect("Warm").GetSceneObject().AddComponent<GradientImage>();
    auto& cool = AddRect("Cool").GetSceneObject().AddComponent<GradientImage>();
    warm.SetPrimaryTint({1, 0, 0, 1});
    cool.SetPrimaryTint({0, 0, 1, 1});
    cool.SetSecondaryTint({0, 0, 0, 1});
    warm.UpdateProperties();
    cool.UpdateProperties();
    Settle();
    // The two tints must not overwrite each other, which they would if both images drew with one
    // material.
    ASSERT_NE(warm.MaterialForRendering(), cool.MaterialForRendering());
    EXPECT_EQ(warm.MaterialForRendering()->Colour("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(cool.MaterialForRendering()->Colour("_Color"), glm::vec4(0, 0, 1, 1));
    // The rectangle is given as x, y, width and height in local space: 100 by 100 around the
    // centre starts at (-50, -50).
    EXPECT_EQ(cool.MaterialForRendering()->Colour("_Rectangle"), glm::vec4(-50, -50, 100, 100));
    // Two images are on the screen, but the count is 1 because it covers the shared base and not
    // the material each image has for itself.
    EXPECT_EQ(WidgetMaterials::Of(app).MadeCount(), 1);
    // Vertically, top to bottom: the cool image fades from blue to black.
    for (const Engine::UiVertex& v : cool.Mesh().Vertices())
        EXPECT_EQ(v.colour, (v.position.y > 0 ? Engine::Rgba8{0, 0, 255, 255} : Engine::Rgba8{0, 0, 0, 255}));
}

TEST_F(SpecialImages, GreyscaleDrawsAGreyCopyOfItsSprite) {
    auto& image = AddRect("Locked").GetSceneObject().AddComponent<GreyscaleImage>();
    image.SetSprite(&AddSprite("gem", 8, 8));
    const Engine::Sprite& source = *image.GetSprite();
    // Colour the source: pure red.
    Engine::Bitmap red(8, 8, 4);
    // There are four bytes to a pixel: i * 4 is the red one and i * 4 + 3 the alpha.
    for (int i = 0; i < 64; ++i) {
        red.pixels[static_cast<std::size_t>(i) * 4] = 255;
        red.pixels[static_cast<std::size_t>(i) * 4 + 3] = 255;
    }
    image.SetSprite(&ui.Sprites().AddBitmap("ruby", red));
    Settle();
    const Engine::Sprite* grey = image.GreySprite();
    ASSERT_NE(grey, nullptr);
    ASSERT_NE(grey, &source);
    const Engine::Bitmap& page = ui.Sprites().Pages().Page(grey->page);
    // The grey copy lives on an atlas page, so its texels are found from the corner of its
    // rectangle there. Three pixels in is well inside the 8 by 8 sprite.
    const std::uint8_t* texel = page.At(grey->rect.x + 3, grey->rect.y + 3);
    EXPECT_EQ(texel[0], texel[1]);
    EXPECT_EQ(texel[1], texel[2]);
    // Red weighs 0.299 in the usual luminance sum, and 0.299 × 255 = 76.2. The tolerance of 1
    // allows for rounding either way.
    EXPECT_NEAR(texel[0], 76, 1) << "red's luminance";
    // A grey copy is of no use if the mesh still points at the coloured sprite, so each u must
    // fall within the copy's part of the page. The 1e-6 is slack for rounding.
    for (const Engine::UiVertex& v : image.Mesh().Vertices()) {
        EXPECT_GE(v.uv.x, grey->uv.x - 1e-6f);
        EXPECT_LE(v.uv.x, grey->uv.x + grey->uv.width + 1e-6f);
    }
    EXPECT_EQ(image.MaterialForRendering()->Name(), GreyscaleImage::BaseMaterialName);
    EXPECT_EQ(image.GreySprite(), grey) << "made once";
}

TEST_F(SpecialImages, AutoAdjustShrinksNineSlicedBordersInSmallRectangles) {
    AddSprite("frame", 100, 100, {10, 10, 10, 10});
    struct Case {
        glm::vec2 size;
        float multiplier;
    };
    // The sprite is 100 by 100. A rectangle 50 wide is half of that, and the multiplier becomes 2;
    // at 200 by 150 both sides are larger than the sprite and it stays at 1.
    for (const Case& c : {Case{{50, 80}, 2}, Case{{200, 150}, 1}}) {
        auto& image = AddRect("Frame", nullptr, c.size).GetSceneObject().AddComponent<AutoAdjustImage>();
        image.SetSprite("frame");
        image.SetImageType(Engine::UiImage::ImageType::Sliced);
        image.SetAutoPixelsPerUnit(true);
        Settle();
        EXPECT_FLOAT_EQ(image.PixelsPerUnitMultiplier(), c.multiplier);
        // Adjusting changes a value the mesh depends on, which could mark the image again on each
        // update. The second Settle must therefore add nothing to the count.
        const int rebuilds = ui.Stats().meshRebuilds;
        Settle();
        EXPECT_EQ(ui.Stats().meshRebuilds, rebuilds) << "adjusting does not rebuild it again and again";
    }
}

TEST_F(SpecialImages, PressesGoThroughHolesOnly) {
    Engine::RectTransform& target = AddRect("Target", nullptr, {200, 200});
    target.GetSceneObject().AddComponent<Engine::UiImage>();
    auto& button = target.GetSceneObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    // The shade covers the whole 1080 by 1920 screen and is added after the target, so it lies
    // over the button and meets the presses first.
    Engine::RectTransform& shade = AddRect("Shade", nullptr, {1080, 1920});
    auto& blocker = shade.GetSceneObject().AddComponent<NonDrawingGraphic>();
    Engine::RectTransform& hole = AddRect("Hole", &shade, {100, 100});
    blocker.AddHole(hole);
    Frame();
    EXPECT_TRUE(blocker.Mesh().Empty()) << "it draws nothing";
    Tap({540, 960});
    EXPECT_EQ(clicks, 1) << "inside the hole the press reaches the button";
    // 80 to the right of the middle is still on the button, which reaches 100, but past the hole,
    // which reaches only 50.
    Tap({540 + 80, 960});
    EXPECT_EQ(clicks, 1) << "on the button outside the hole it is absorbed";
    // The hole is already in the list, and a single removal still brings the count to 0, so adding
    // it twice does not call for removing it twice. With no hole left, a press in the middle is
    // absorbed and the clicks stay at 1.
    blocker.AddHole(hole);
    blocker.RemoveHole(hole);
    EXPECT_EQ(blocker.HoleCount(), 0u);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpecialImages, ProgressBarsScaleFromTheirEdge) {
    struct Case {
        ProgressBarScaler::Edge edge;
        glm::vec2 startSize;
        float progress;
        glm::vec2 size;
    };
    // The scale runs from 0.1 to 1 with the progress, so at 0.5 it is 0.1 + 0.9 × 0.5 = 0.55 of
    // the track. Left and Right apply it to the width of 300, giving 165; Top and Bottom apply it
    // to the height of 60, giving 33. The other side keeps its starting size.
    const Case cases[] = {
        {ProgressBarScaler::Edge::Left, {100, 40}, 0, {30, 40}}, // the minimum scale of 300
        {ProgressBarScaler::Edge::Left, {100, 40}, 1, {300, 40}},
        {ProgressBarScaler::Edge::Right, {0, 40}, 0.5f, {165, 40}}, // measured at width 1
        {ProgressBarScaler::Edge::Top,
         {100, 0},
         1,
         {1, 60}}, // no height at first: width 1, and no division by 0
        {ProgressBarScaler::Edge::Bottom, {100, 10}, 0.5f, {100, 33}},
    };
    for (const Case& c : cases) {
        Engine::RectTransform& track = AddRect("Track", nullptr, {300, 60});
        Engine::RectTransform& bar = AddRect("Fill", &track, c.startSize);
        auto& scaler = bar.GetSceneObject().AddComponent<ProgressBarScaler>();
        scaler.SetEdge(c.edge);
        scaler.SetScales(0.1f, 1);
        scaler.SetProgress(c.progress);
        Frame();
        Frame();
        EXPECT_TRUE(scaler.Enabled());
        EXPECT_FLOAT_EQ(bar.GetRect().width, c.size.x) << static_cast<int>(c.edge);
        EXPECT_FLOAT_EQ(bar.GetRect().height, c.size.y) << static_cast<int>(c.edge);
        EXPECT_FALSE(std::isnan(bar.GetRect().width) || std::isnan(bar.GetRect().height));
        if (c.edge == ProgressBarScaler::Edge::Left) {
            // The anchors lie in the middle, so the measured inset is half the track: 150 from its left.
            EXPECT_FLOAT_EQ(bar.GetWorldCorners()[0].x, 540 - 150 + 150);
        }
        // Taken away at once, so that the next case does not share the screen with this track.
        app.DestroyImmediate(track.GetSceneObject());
    }
}

TEST_F(SpecialImages, AProgressBarWithoutARectangleParentStaysDisabled) {
    Engine::SceneObject& loose = Engine::SceneObject::Create("Loose");
    auto& scaler =
        loose.AddComponent<Engine::RectTransform>().GetSceneObject().AddComponent<ProgressBarScaler>();
    Frame();
    EXPECT_FALSE(scaler.Enabled());
    // A change of size makes the scaler look at its surroundings again. There is still no parent
    // to measure against, so it must not switch itself on.
    scaler.DimensionsChanged();
    EXPECT_FALSE(scaler.Enabled());
}

TEST_F(SpecialImages, SpinnerTurnsAboutItsForwardAxis) {
    Engine::RectTransform& wheel = AddRect("Wheel");
    wheel.GetSceneObject().AddComponent<UiSpinner>().SetSpeed(90);
    // Four frames of 0.25 s make one second, and at 90 degrees a second that is a quarter turn.
    for (int i = 0; i < 4; ++i)
        app.RunFrame(0.25);
    // A quaternion and its negative stand for the same rotation, so the dot product of two equal
    // rotations may be 1 or -1. The absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(wheel.LocalRotation(), Engine::Mathf::Euler({0, 0, 90}))), 1, 1e-5f);
}

} // namespace Torvane::Ui
