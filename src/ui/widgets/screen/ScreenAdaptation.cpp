/*
 * Adapts canvases, rectangles and a camera viewport to the screen's size, shape and physical
 * diagonal. The orientation-aware scaler and aspect-ratio fitter choose their settings in Setup,
 * which runs just before the base class's own enabling, so a screen turned while they stay enabled
 * is noticed only at the next Setup. The physical-size scaler instead multiplies the usual screen
 * scale by a curve. The other components recompute each frame from the current screen or canvas:
 * one records a viewport, one covers the screen and one glides after a target.
 */
#include "ui/widgets/screen/ScreenAdaptation.h"

#include "data/device/DeviceHelper.h"
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/core/UiSystem.h"
#include "ui/widgets/layout/TorvaneLayoutGroup.h"
#include "ui/widgets/maths/GeometryHelpers.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <cmath>

VANTREL_ENUM(Torvane::Ui::TorvaneCanvasScaler::Mode, Default, Auto1080p, Auto1440p)
VANTREL_ENUM(Torvane::Ui::TorvaneAspectRatioFitter::Mode, Default, Orientation)
VANTREL_REGISTER(Torvane::Ui::TorvaneCanvasScaler)
VANTREL_REGISTER(Torvane::Ui::TorvCanvasScaler)
VANTREL_REGISTER(Torvane::Ui::TorvaneAspectRatioFitter)
VANTREL_REGISTER(Torvane::Ui::CameraViewportFitter)
VANTREL_REGISTER(Torvane::Ui::FullScreenTransform)
VANTREL_REGISTER(Torvane::Ui::RectTransformFollower)

namespace Torvane::Ui {

namespace {

glm::vec2 ScreenSize() { return Engine::UiSystem::Current().ScreenSize(); }

Engine::FloatRect ToFloatRect(const Engine::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

} // namespace

void TorvaneCanvasScaler::Describe(Engine::TypeBuilder<TorvaneCanvasScaler>& type) {
    type.Field("mode", &TorvaneCanvasScaler::mode);
}

bool TorvaneCanvasScaler::Landscape() const { return ScreenIsLandscape(); }

// In Default mode nothing is touched, so the scaler keeps the scale mode and reference resolution
// it already has.
void TorvaneCanvasScaler::Setup() {
    if (mode == Mode::Auto1080p)
        SetupAuto(1920, 1080);
    else if (mode == Mode::Auto1440p)
        SetupAuto(2560, 1440);
}

// The sizes are given for landscape and swapped for portrait: 1920 x 1080 becomes 1080 x 1920.
// Expand takes the smaller axis ratio, so a 1080 x 2400 portrait screen scales by min(1, 1.25) = 1
// and the extra height becomes spare canvas.
void TorvaneCanvasScaler::SetupAuto(float width, float height) {
    SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    SetScreenMatchMode(ScreenMatchMode::Expand);
    SetReferenceResolution(Landscape() ? glm::vec2(width, height) : glm::vec2(height, width));
}

void TorvaneCanvasScaler::OnEnabled() {
    Setup();
    CanvasScaler::OnEnabled();
}

void TorvCanvasScaler::Describe(Engine::TypeBuilder<TorvCanvasScaler>& type) {
    type.Field("adjustScaleFromPhysicalScreenSize", &TorvCanvasScaler::adjustScaleFromPhysicalScreenSize)
        .Field("setupWithDefaultValuesOnAwake", &TorvCanvasScaler::setupWithDefaultValuesOnAwake)
        .Field("scaleScreenSizeCurve", &TorvCanvasScaler::scaleScreenSizeCurve);
}

glm::vec2 TorvCanvasScaler::ScreenResolution() { return ScreenSizeHelper::ScreenResolution(); }

float TorvCanvasScaler::PhysicalScreenSizeInInches() {
    return ScreenSizeHelper::PhysicalScreenSizeInInches();
}

// With the flag set, the defaults replace the curve and reference resolution already stored on the
// component; clear it to keep authored ones.
void TorvCanvasScaler::OnCreated() {
    CanvasScaler::OnCreated();
    if (setupWithDefaultValuesOnAwake)
        SetDefaultScaleValues();
}

void TorvCanvasScaler::SetDefaultScaleValues() {
    SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaleScreenSizeCurve = GetScaleCurveFromDefaultValues();
    SetReferenceResolution(DefaultReferenceResolution());
}

// The middle key holds the multiplier at 1, so a device of the reference size gets the plain
// screen-size scale.
Engine::AnimationCurve TorvCanvasScaler::GetScaleCurveFromDefaultValues() const {
    const ScaleValues values = DefaultScaleValues();
    Engine::AnimationCurve curve;
    curve.AddKey({values.minScreenSize, values.scaleMultiplierForMinScreenSize, 0, 0});
    curve.AddKey({values.referenceScreenSize, 1, 0, 0});
    curve.AddKey({values.maxScreenSize, values.scaleMultiplierForMaxScreenSize, 0, 0});
    return curve;
}

// Replaces the base calculation because the curve's multiplier has to go into the scale factor
// before it is applied. With the adjustment off, the base class does all the work.
void TorvCanvasScaler::HandleScaleWithScreenSize() {
    if (!adjustScaleFromPhysicalScreenSize) {
        CanvasScaler::HandleScaleWithScreenSize();
        return;
    }
    const glm::vec2 ratio = ScreenSize() / ReferenceResolution();
    float scale = 0;
    switch (GetScreenMatchMode()) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        // Blending logarithms makes doubling and halving cancel out: ratios of 2 and 0.5 with a
        // match of 0.5 give logs 1 and -1, a blend of 0 and a scale of 1, where a plain average
        // would give 1.25.
        const float logWidth = std::log2(ratio.x), logHeight = std::log2(ratio.y);
        scale = std::pow(kLogBase, logWidth + (logHeight - logWidth) * MatchWidthOrHeight());
        break;
    }
    case ScreenMatchMode::Expand:
        scale = std::min(ratio.x, ratio.y);
        break;
    case ScreenMatchMode::Shrink:
        scale = std::max(ratio.x, ratio.y);
        break;
    }
    // A screen scale of 1.5 with a curve value of 1.2 gives 1.8.
    ApplyScaleFactor(scale * scaleScreenSizeCurve.Evaluate(PhysicalScreenSizeInInches()));
    ApplyReferencePixelsPerUnit(ReferencePixelsPerUnit());
}

void TorvaneAspectRatioFitter::Describe(Engine::TypeBuilder<TorvaneAspectRatioFitter>& type) {
    type.Field("mode", &TorvaneAspectRatioFitter::mode)
        .Field("portraitAspectRatio", &TorvaneAspectRatioFitter::portraitAspectRatio)
        .Field("landscapeAspectRatio", &TorvaneAspectRatioFitter::landscapeAspectRatio);
}

// Only stores the values; the ratio in use changes at the next Setup or enabling.
void TorvaneAspectRatioFitter::SetOrientationRatios(Mode value, float portrait, float landscape) {
    mode = value;
    portraitAspectRatio = portrait;
    landscapeAspectRatio = landscape;
}

bool TorvaneAspectRatioFitter::Landscape() const { return ScreenIsLandscape(); }

void TorvaneAspectRatioFitter::Setup() {
    if (mode == Mode::Orientation)
        SetAspectRatio(Landscape() ? landscapeAspectRatio : portraitAspectRatio);
}

void TorvaneAspectRatioFitter::OnEnabled() {
    Setup();
    AspectRatioFitter::OnEnabled();
}

void CameraViewportFitter::Describe(Engine::TypeBuilder<CameraViewportFitter>& type) {
    type.Field("rectTransform", &CameraViewportFitter::rectTransform)
        .Field("canvas", &CameraViewportFitter::canvas)
        .Field("targetCamera", &CameraViewportFitter::targetCamera);
}

void CameraViewportFitter::Set(Engine::RectTransform* rect, Engine::Canvas* canvasValue,
                               Engine::ViewCamera* camera) {
    rectTransform = rect;
    canvas = canvasValue;
    targetCamera = camera;
}

// The references are checked once, here, so Set has to be called before the component starts. The
// immediate Refresh replaces the full-screen default viewport without waiting for the first
// Update.
void CameraViewportFitter::OnStarted() {
    if (rectTransform && targetCamera && canvas)
        Refresh();
    else
        SetEnabled(false); // a missing reference would fail every frame
}

void CameraViewportFitter::Refresh() {
    const glm::vec2 screen = ScreenSize();
    // The bounds start inverted so that the corners pull them into place. On a 1920 x 1080 screen,
    // corners from (480, 270) to (1440, 810) give a viewport from (0.25, 0.25) to (0.75, 0.75).
    glm::vec2 low(1), high(0);
    for (const glm::vec2& corner : RectTransformExtensions::GetScreenCorners(*rectTransform, canvas.Get())) {
        low = glm::min(low, corner / screen);
        high = glm::max(high, corner / screen);
    }
    viewport = Engine::Rect::MinMax(low, high);
}

void FullScreenTransform::Describe(Engine::TypeBuilder<FullScreenTransform>& type) {
    type.Field("canvas", &FullScreenTransform::canvas);
}

Engine::Canvas* FullScreenTransform::RootCanvas() const { return canvas ? &canvas->RootCanvas() : nullptr; }

// Null when there is no parent or the parent is a plain transform.
Engine::RectTransform* FullScreenTransform::ParentRectTransform() const {
    return dynamic_cast<Engine::RectTransform*>(GetTransform().Parent());
}

void FullScreenTransform::Adjust() {
    Engine::Canvas* root = RootCanvas();
    Engine::RectTransform* rect = GetRectTransform();
    if (!IsLive() || !root || !rect)
        return;
    const glm::vec2 pixels = root->PixelRect().Size();
    const float scale = root->ScaleFactor();
    // With both anchors on one point, the size delta is the rectangle's whole size, whatever the
    // parent measures.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Sizes are in canvas units, so the pixels are divided by the scale factor: 1920 x 1080 at a
    // factor of 1.5 is 1280 x 720.
    rect->SetSizeDelta(pixels / scale);
    rect->SetPositionAndRotation(glm::vec3(pixels * 0.5f, 0), glm::quat(1, 0, 0, 0));
    // Cancels the scale inherited from the parents, leaving the root canvas's own. With a root
    // scale of 1.5 and a parent scale of 3, the local scale is 0.5.
    const glm::vec3 parentScale = rect->Parent() ? rect->Parent()->LossyScale() : glm::vec3(1);
    rect->SetLocalScale(root->GetTransform().LocalScale() / parentScale);
}

void RectTransformFollower::Describe(Engine::TypeBuilder<RectTransformFollower>& type) {
    type.Field("canvas", &RectTransformFollower::canvas)
        .Field("rectTransform", &RectTransformFollower::rectTransform)
        .Field("followTransform", &RectTransformFollower::followTransform)
        .Field("smoothing", &RectTransformFollower::smoothing)
        .Field("displacement", &RectTransformFollower::displacement);
}

// Moves the rectangle part of the way from where it is now, so a target that moves is followed
// without any stored start. Needs `rectTransform` to be set.
void RectTransformFollower::Update() {
    const Engine::Rect source = RectTransformExtensions::GetScreenRectangle(*rectTransform, canvas.Get());
    const Engine::Rect target =
        followTransform ? RectTransformExtensions::GetScreenRectangle(*followTransform, canvas.Get())
                        : rectangle;
    const float dt = static_cast<float>(App().GetTime().deltaTime);
    // The share of the distance covered this frame. With smoothing 0.01, half a second gives 1 -
    // 0.1 = 0.9; two such steps leave 0.1 x 0.1 = 0.01, the same as one full second.
    const float alpha = 1 - std::pow(smoothing, dt);
    // The vertical distance pushes sideways and the horizontal one up or down.
    const glm::vec2 gap = target.Centre() - source.Centre();
    // The push is added before the blend, so part of it survives and it fades as the gap closes.
    // With a gap of (100, 0), displacement 0.5 and alpha 0.1, y is pushed by 5 and the blend
    // leaves 4.5 of it.
    Engine::Rect shifted = source;
    shifted.x += displacement * alpha * gap.y;
    shifted.y += displacement * alpha * gap.x;
    const Engine::FloatRect result =
        Helper::RectHelper::Lerp(ToFloatRect(shifted), ToFloatRect(target), alpha);
    RectTransformExtensions::SetScreenRectangle(*rectTransform, canvas.Get(),
                                                {result.x, result.y, result.width, result.height});
}

} // namespace Torvane::Ui
