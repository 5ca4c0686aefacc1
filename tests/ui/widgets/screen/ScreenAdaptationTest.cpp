/*
 * Exercises the parts that fit the interface to a screen: canvas scalers, an aspect fitter,
 * conversions between rectangles and screen pixels, camera viewports, a follower and per-display
 * adjusters. A test usually builds its object switched off, configures the component, switches it
 * on and runs a frame, because several components read orientation or settings only at that
 * moment. SetScreen changes the toolkit's size and the device's reported metrics together, which
 * the scalers and adjusters depend on. Results are mostly read back as screen rectangles measured
 * in pixels from the lower left corner.
 */
#include "ui/widgets/screen/ScreenAdaptation.h"

#include "../layout/WidgetScreen.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "ui/widgets/screen/RectTransformExtensions.h"
#include "ui/widgets/screen/UiAdjusters.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Torvane::Ui::Testing {

namespace {

using Engine::RectTransform;
using Engine::SceneObject;

/// A scaler for 4- to 10-inch screens laid out at 1080 x 1920, true size at 6 inches.
class PhoneScaler : public TorvCanvasScaler {
    VANTREL_TYPE(PhoneScaler, TorvCanvasScaler)
public:
    // Pairs of inches and multiplier for the smallest and the largest screen, then the size at
    // which the multiplier is 1.
    [[nodiscard]] ScaleValues DefaultScaleValues() const override { return {4, 0.8f, 10, 1.4f, 6}; }
    // Equal to the fixture's default screen, so the toolkit's own scale is 1 there and the canvas
    // scale shows the multiplier alone.
    [[nodiscard]] glm::vec2 DefaultReferenceResolution() const override { return {1080, 1920}; }
};

// Inherits the fixture's own canvas and adds a second one on request, for scalers that have to be
// tested from their first start.
class ScreenAdaptation : public WidgetScreen {
protected:
    /// A second overlay canvas, inactive so that its components can be set up before they start.
    SceneObject& InactiveCanvas() {
        SceneObject& root = SceneObject::Create("Screen");
        root.SetActive(false);
        root.AddComponent<RectTransform>();
        root.AddComponent<Engine::Canvas>();
        return root;
    }
};

} // namespace

VANTREL_REGISTER(PhoneScaler)

TEST_F(ScreenAdaptation, AutoScalerKeepsTheWholeReferenceInViewOnEveryShape) {
    SceneObject& root = InactiveCanvas();
    auto& scaler = root.AddComponent<TorvaneCanvasScaler>();
    scaler.SetMode(TorvaneCanvasScaler::Mode::Auto1080p);
    struct Case {
        glm::vec2 screen;
        glm::vec2 reference;
    };
    // The reference turns with the screen, 1080 x 1920 upright and 1920 x 1080 lying down. Expand
    // takes the smaller of the two ratios: for 1440 x 1920 that is min(1.33, 1) = 1, so the canvas
    // is 1440 x 1920 units and the spare room goes to the width.
    for (const Case& c : {Case{{1080, 2340}, {1080, 1920}}, Case{{2340, 1080}, {1920, 1080}},
                          Case{Tall, {1080, 1920}}, Case{Phone, {1080, 1920}}, Case{Tablet, {1080, 1920}}}) {
        SetScreen(c.screen);
        root.SetActive(true); // the orientation is read when enabled
        Frame();
        EXPECT_EQ(scaler.ReferenceResolution(), c.reference) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(scaler.GetScreenMatchMode(), Engine::CanvasScaler::ScreenMatchMode::Expand);
        const glm::vec2 units = root.GetComponent<RectTransform>()->GetRect().Size();
        EXPECT_GE(units.x + 0.01f, c.reference.x) << "the reference area fits";
        EXPECT_GE(units.y + 0.01f, c.reference.y);
        // Switched off again so that the next case enables it afresh under its own screen.
        root.SetActive(false);
    }
}

TEST_F(ScreenAdaptation, PhysicalSizeScalerMultipliesByTheScreensInches) {
    SceneObject& root = InactiveCanvas();
    auto& scaler = root.AddComponent<PhoneScaler>();
    root.SetActive(true);
    ASSERT_EQ(scaler.ReferenceResolution(), glm::vec2(1080, 1920));
    // The scaler finds the inches from pixels and density, so each case reports the density that
    // gives the wanted size: about 2203 / 6 = 367 dots per inch for 6 inches. Sizes of 3 and 12
    // inches lie outside the range and take the multiplier of the nearer end.
    const float diagonal = std::hypot(1080.0f, 1920.0f);
    struct Case {
        float inches;
        float multiplier;
    };
    for (const Case& c : {Case{6, 1}, Case{4, 0.8f}, Case{3, 0.8f}, Case{10, 1.4f}, Case{12, 1.4f}}) {
        SetScreen(Phone, diagonal / c.inches);
        Frame();
        EXPECT_NEAR(root.GetComponent<Engine::Canvas>()->ScaleFactor(), c.multiplier, 1e-4f)
            << c.inches << " in";
    }
    SetScreen(Phone, diagonal / 5);
    Frame();
    // 5 inches lies between the points for 4 and 6. Only the bounds are tested, so the shape of
    // the curve between them is left open.
    const float between = root.GetComponent<Engine::Canvas>()->ScaleFactor();
    EXPECT_GT(between, 0.8f);
    EXPECT_LT(between, 1);
    scaler.SetAdjustScaleFromPhysicalScreenSize(false);
    Frame();
    EXPECT_FLOAT_EQ(root.GetComponent<Engine::Canvas>()->ScaleFactor(), 1) << "the toolkit's own scale";
}

TEST_F(ScreenAdaptation, AspectFitterTakesTheRatioOfTheOrientationWhenEnabled) {
    RectTransform& box = AddRect("Box", nullptr, {400, 400});
    box.GetSceneObject().SetActive(false);
    auto& fitter = box.GetSceneObject().AddComponent<TorvaneAspectRatioFitter>();
    fitter.SetAspectMode(Engine::AspectRatioFitter::AspectMode::WidthControlsHeight);
    // The first ratio is for upright screens, the second for wide ones. The width stays 400, so
    // the height is 400 / 2 = 200 and later 400 / 0.5 = 800.
    fitter.SetOrientationRatios(TorvaneAspectRatioFitter::Mode::Orientation, 2, 0.5f);
    box.GetSceneObject().SetActive(true);
    Frame();
    EXPECT_EQ(box.GetRect().Size(), glm::vec2(400, 200));
    SetScreen({1920, 1080});
    // The ratio is chosen on enabling, so the box is switched off and on after the screen has
    // turned.
    box.GetSceneObject().SetActive(false);
    box.GetSceneObject().SetActive(true);
    Frame();
    EXPECT_EQ(box.GetRect().Size(), glm::vec2(400, 800));
}

TEST_F(ScreenAdaptation, ScreenRectanglesOfOverlayRectangles) {
    RectTransform& box = AddRect("Box", nullptr, {200, 100});
    box.SetAnchoredPosition({-240, -660}); // centred on (300, 300)
    Frame();
    // The offset counts from the screen's middle (540, 960); half the size of 200 x 100 then leads
    // from the centre (300, 300) to the lower left corner (200, 250).
    const Engine::Rect rect = RectTransformExtensions::GetScreenRectangle(box, canvas);
    EXPECT_EQ(rect, (Engine::Rect{200, 250, 200, 100}));
    EXPECT_EQ(RectTransformExtensions::GetScreenPosition(box, canvas, {0, 0}), glm::vec2(200, 250));
    EXPECT_EQ(RectTransformExtensions::GetScreenPosition(box, canvas, {1, 1}), glm::vec2(400, 350));

    // Position and size are both written and must read back unchanged, which shows that the two
    // conversions are inverse to each other.
    RectTransformExtensions::SetScreenRectangle(box, canvas, {600, 1000, 300, 500});
    EXPECT_EQ(RectTransformExtensions::GetScreenRectangle(box, canvas), (Engine::Rect{600, 1000, 300, 500}));

    box.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    const Engine::Rect turned = RectTransformExtensions::GetScreenRectangle(box, canvas);
    EXPECT_NEAR(turned.width, 500, 1e-3f) << "the box around the turned corners";
    EXPECT_NEAR(turned.height, 300, 1e-3f);
    // Back to no rotation (the real part comes first), since the positions below are those of an
    // upright rectangle.
    box.SetLocalRotation(glm::quat(1, 0, 0, 0));

    RectTransformExtensions::SetScreenPosition(box, canvas, {100, 100},
                                               RectTransformExtensions::Alignment::TopLeft);
    // Aligning works by moving the pivot to the chosen corner, so callers that rely on the old
    // pivot find it changed afterwards.
    EXPECT_EQ(box.Pivot(), glm::vec2(0, 1));
    const glm::vec2 topLeft = RectTransformExtensions::GetScreenPosition(box, canvas);
    EXPECT_NEAR(topLeft.x, 100, 1e-3f);
    EXPECT_NEAR(topLeft.y, 100, 1e-3f);
    // A number outside the enumeration must be refused instead of falling through to some default
    // corner.
    EXPECT_THROW(RectTransformExtensions::SetScreenPosition(
                     box, canvas, {0, 0}, static_cast<RectTransformExtensions::Alignment>(9)),
                 Engine::NotSupportedError);

    const RectTransformInset inset(box);
    EXPECT_EQ(inset.OffsetMinimum(), box.OffsetMin());
    EXPECT_EQ(inset.OffsetMaximum(), box.OffsetMax());
}

TEST_F(ScreenAdaptation, ViewportFitterTakesTheScreenAreaOfItsRectangle) {
    RectTransform& lower = AddRect("Lower", nullptr);
    lower.SetAnchors({0, 0}, {1, 0.5f});
    lower.SetSizeDelta({0, 0});
    RectTransform& outside = AddRect("Outside", nullptr, {100, 100});
    // Its left edge is at 540 + 2000 - 50 = 2490, beyond the screen's 1080 pixels.
    outside.SetAnchoredPosition({2000, 0});
    SceneObject& cameraObject = SceneObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<Engine::ViewCamera>();
    SceneObject& fitterObject = SceneObject::Create("Fitters");
    auto& fitter = fitterObject.AddComponent<CameraViewportFitter>();
    fitter.Set(&lower, canvas, &camera);
    auto& off = fitterObject.AddComponent<CameraViewportFitter>();
    off.Set(&outside, canvas, &camera);
    // Left without rectangle, canvas and camera on purpose.
    auto& broken = fitterObject.AddComponent<CameraViewportFitter>();
    Frames(2);
    // The viewport is in fractions of the screen: the full width and the lower half.
    EXPECT_EQ(fitter.Viewport(), (Engine::Rect{0, 0, 1, 0.5f}));
    EXPECT_LE(off.Viewport().x, 1) << "starts from xMin 1";
    EXPECT_FALSE(broken.Enabled()) << "a missing reference switches it off";
}

TEST_F(ScreenAdaptation, FullScreenRectangleCoversTheScreenFromAnyParent) {
    for (glm::vec2 screen : {Tall, Phone, Tablet}) {
        SetScreen(screen);
        RectTransform& frame = AddRect("Frame", nullptr, {300, 200});
        frame.SetAnchoredPosition({123, -45});
        // An uneven scale on top of the offset, so the cover has to undo both. At a canvas scale
        // of 1 it must be twice the screen's width and half its height in its own units.
        frame.SetLocalScale({0.5f, 2, 1});
        RectTransform& cover = AddRect("Cover", &frame);
        auto& full = cover.GetSceneObject().AddComponent<FullScreenTransform>();
        full.SetCanvas(canvas);
        Frames(2);
        const Engine::Rect rect = RectTransformExtensions::GetScreenRectangle(cover, canvas);
        EXPECT_NEAR(rect.x, 0, 0.01f) << screen.x << "x" << screen.y;
        EXPECT_NEAR(rect.y, 0, 0.01f);
        EXPECT_NEAR(rect.width, screen.x, 0.05f);
        EXPECT_NEAR(rect.height, screen.y, 0.05f);
        // Removes the frame and its cover before the next shape, so a leftover cover cannot react
        // to the new screen.
        Engine::Application::Current().DestroyImmediate(frame.GetSceneObject());
    }
}

TEST_F(ScreenAdaptation, FollowerGlidesAboutSevenPercentAFrame) {
    RectTransform& mover = AddRect("Mover", nullptr, {100, 100});
    mover.SetAnchoredPosition({-490, -910}); // lower left at the origin
    Frame();
    ASSERT_EQ(RectTransformExtensions::GetScreenRectangle(mover, canvas), (Engine::Rect{0, 0, 100, 100}));
    SceneObject& object = SceneObject::Create("Follower");
    auto& follower = object.AddComponent<RectTransformFollower>();
    follower.canvas = canvas;
    follower.rectTransform = &mover;
    follower.rectangle = {1000, 0, 200, 100};
    Frame();
    // A hundredth of the distance is left after one second, that is after 60 frames. One frame
    // leaves 0.01^(1/60), about 0.926, and so covers about 7.4 percent.
    const float share = 1 - std::pow(0.01f, 1.0f / 60);
    EXPECT_NEAR(share, 0.074f, 0.001f);
    const Engine::Rect first = RectTransformExtensions::GetScreenRectangle(mover, canvas);
    EXPECT_NEAR(first.x, 1000 * share, 0.05f);
    // The left edge has 1000 to go and the right edge 1100, from 100 to 1200. The width therefore
    // grows by 100 * share, to about 107.4.
    EXPECT_NEAR(first.width, 100 + 100 * share, 0.05f) << "each edge on its own";
    // Ten seconds shrink the remaining distance by 0.01^10, far below the tolerance.
    Frames(600);
    const Engine::Rect last = RectTransformExtensions::GetScreenRectangle(mover, canvas);
    EXPECT_NEAR(last.x, 1000, 0.05f);
    EXPECT_NEAR(last.width, 200, 0.05f);
}

namespace {

using UiAdjust::UiAdjustDisplayType;

// Adds the two halves of an adjuster test: a target that carries the adjuster and a controller
// that drives it. The tests switch their targets on before they create the controller.
class Adjustments : public ScreenAdaptation {
protected:
    /// An inactive object with a rectangle, to take an adjuster before it is created.
    RectTransform& Target() {
        RectTransform& rect = AddRect("Target", nullptr, {200, 100});
        rect.SetAnchoredPosition({10, 20});
        rect.GetSceneObject().SetActive(false);
        return rect;
    }

    UiAdjust::UiAdjustSceneController& Controller(UiAdjustDisplayType forced) {
        SceneObject& object = SceneObject::Create("Adjust");
        object.SetActive(false);
        auto& controller = object.AddComponent<UiAdjust::UiAdjustSceneController>();
        // The type is forced while the object is still off, so the controller already has it when
        // it starts; the test screens do not look like such a display by themselves.
        controller.SetForceAdjustType(forced);
        object.SetActive(true);
        return controller;
    }
};

} // namespace

TEST_F(Adjustments, RotationRestoresTheAuthoredValueAndAppliesOnlyTheFirstMatchingDelta) {
    RectTransform& rect = Target();
    auto& adjust = rect.GetSceneObject().AddComponent<UiAdjust::UiAdjustAnchoredPosition>();
    using Info = UiAdjust::UiAdjustVector3::AdjustInfoVector3;
    // The first two entries match the same display and orientation. If both were applied, y would
    // be 20 - 80 - 999 = -1059 instead of -60. The third component of 5 has no place in a
    // two-dimensional position.
    adjust.adjustInfos = {Info{UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait, {0, -80, 5}},
                          Info{UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait, {0, -999, 0}},
                          Info{UiAdjustDisplayType::iPhoneX, ScreenOrientation::LandscapeLeft, {60, 0, 0}}};
    rect.GetSceneObject().SetActive(true);
    Controller(UiAdjustDisplayType::iPhoneX);
    Frame();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, -60)) << "adjusted at start, though no notch";
    SetScreen({1920, 1080});
    Frame();
    // The delta is added to the authored (10, 20), giving (70, 20). Adding it to the position
    // already adjusted would give (70, -60), and each turn of the screen would drift further.
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(70, 20)) << "the landscape delta alone";
    SetScreen(Phone);
    Frame();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(10, -60));
}

TEST_F(Adjustments, OtherAdjustersReplaceOrShiftTheirValue) {
    RectTransform& rect = Target();
    auto& anchor = rect.GetSceneObject().AddComponent<UiAdjust::UiAdjustUiAnchor>();
    anchor.adjustInfos = {
        {UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait, AnchorInfo(0, 0, -80, 0)}};
    RectTransform& tall = Target();
    auto& height = tall.GetSceneObject().AddComponent<UiAdjust::UiAdjustRectHeight>();
    height.adjustInfos = {{UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait, 30.0f}};
    tall.GetSceneObject().SetActive(true);
    auto& match = canvas->GetSceneObject().AddComponent<UiAdjust::UiAdjustCanvasScalerWidthHeightMatch>();
    match.adjustInfos = {{UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait, 1.0f}};
    rect.GetSceneObject().SetActive(true);
    // Taken before the controller exists, as the authored offsets to compare with.
    const glm::vec2 low = rect.OffsetMin(), high = rect.OffsetMax();
    Controller(UiAdjustDisplayType::iPhoneX);
    Frame();
    EXPECT_EQ(rect.OffsetMin(), low) << "the lower edge stays";
    EXPECT_EQ(rect.OffsetMax().x, high.x);
    EXPECT_EQ(high.y - rect.OffsetMax().y, 80) << "the upper edge 80 lower";
    // The height delta is added, 100 + 30, while the width keeps its 200.
    EXPECT_EQ(tall.SizeDelta(), glm::vec2(200, 130));
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1) << "the delta replaces the match";
}

TEST_F(Adjustments, AnOrdinaryDisplayKeepsEveryAuthoredValue) {
    RectTransform& rect = Target();
    auto& adjust = rect.GetSceneObject().AddComponent<UiAdjust::UiAdjustAnchoredPosition>();
    adjust.adjustInfos = {{UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait, {0, -80, 0}},
                          {UiAdjustDisplayType::iPhoneX, ScreenOrientation::LandscapeLeft, {60, 0, 0}}};
    rect.GetSceneObject().SetActive(true);
    auto& controller = Controller(UiAdjustDisplayType::None);
    // Moved after the controller has started, so a restore on turning the screen would show as
    // (10, 20) and an applied delta as (70, 20).
    rect.SetAnchoredPosition({1, 2});
    Frame();
    SetScreen({1920, 1080});
    Frame();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(1, 2)) << "nothing restored or applied";
    // The adjuster was still found and registered, so the unchanged position comes from the
    // display type and not from a target that was missed.
    EXPECT_EQ(controller.CachedCount(), 1u);
}

} // namespace Torvane::Ui::Testing
