/*
 * Turns the screen's size or density into a scale factor and hands it to the canvas on the same
 * object. The setters only store values, which take effect at the next ApplyScale. Running that
 * repeatedly costs little, because the canvas returns early when a value has not changed.
 */
#include "engine/ui/core/CanvasScaler.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"

#include <cmath>

VANTREL_ENUM(Engine::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize)
VANTREL_ENUM(Engine::CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
VANTREL_REGISTER(Engine::CanvasScaler)

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("uiScaleMode", &CanvasScaler::scaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::matchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::match)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

// A nested canvas yields null, so a scaler on one does nothing.
Canvas* CanvasScaler::TargetCanvas() const {
    Canvas* canvas = GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

void CanvasScaler::ApplyScale() {
    if (!TargetCanvas() || TargetCanvas()->GetRenderMode() != RenderMode::Overlay)
        return;
    switch (scaleMode) {
    case ScaleMode::ConstantPixelSize:
        HandleConstantPixelSize();
        break;
    case ScaleMode::ScaleWithScreenSize:
        HandleScaleWithScreenSize();
        break;
    case ScaleMode::ConstantPhysicalSize:
        HandleConstantPhysicalSize();
        break;
    }
}

// Both parts of the reference resolution must be nonzero. With a 1080 by 1920 reference and a 1080
// by 2400 screen the ratios are 1 and 1.25: Expand gives 1, Shrink 1.25, and a match of 0.5 gives
// about 1.118, the square root of 1.25.
float CanvasScaler::ScaleForScreen(glm::vec2 screen) const {
    const glm::vec2 ratio = screen / referenceResolution;
    switch (matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink:
        return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float blend = std::log2(ratio.x) + (std::log2(ratio.y) - std::log2(ratio.x)) * match;
    return std::pow(2.0f, blend);
}

void CanvasScaler::HandleConstantPixelSize() {
    ApplyScaleFactor(scaleFactor);
    ApplyReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    ApplyScaleFactor(ScaleForScreen(UiSystem::Of(App()).ScreenSize()));
    ApplyReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPhysicalSize() {
    // A 192 dpi screen against the default of 96 gives a scale of 2.
    ApplyScaleFactor(UiSystem::Of(App()).ScreenDpi() / defaultSpriteDpi);
    ApplyReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::ApplyScaleFactor(float value) {
    if (Canvas* canvas = TargetCanvas())
        canvas->SetScaleFactor(value);
}

void CanvasScaler::ApplyReferencePixelsPerUnit(float value) {
    if (Canvas* canvas = TargetCanvas())
        canvas->SetReferencePixelsPerUnit(value);
}

// Puts back the values a canvas starts with, whatever its render mode, so that no scale lingers
// from this component.
void CanvasScaler::OnDisabled() {
    ApplyScaleFactor(1);
    ApplyReferencePixelsPerUnit(100);
}

} // namespace Engine
