#pragma once

#include "engine/ui/core/UiBehaviour.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

class Canvas;

/// Sets its canvas's scale factor from the screen. Laid out at the reference resolution, a screen
/// of another shape matches its width, its height or a blend of the two (in logarithms, so that
/// halfway between twice and half is one).
class CanvasScaler : public UiBehaviour {
    VANTREL_TYPE(CanvasScaler, UiBehaviour)
public:
    enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    /// Expand keeps the whole reference area in view; Shrink fills the screen with it.
    enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight, Expand, Shrink };

    [[nodiscard]] ScaleMode UiScaleMode() const { return scaleMode; }
    void SetUiScaleMode(ScaleMode value) { scaleMode = value; }
    [[nodiscard]] glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { referenceResolution = value; }
    [[nodiscard]] ScreenMatchMode GetScreenMatchMode() const { return matchMode; }
    void SetScreenMatchMode(ScreenMatchMode value) { matchMode = value; }
    /// 0 matches the width, 1 the height.
    [[nodiscard]] float MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(float value) { match = value; }
    /// The scale of ConstantPixelSize.
    [[nodiscard]] float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float value) { scaleFactor = value; }
    [[nodiscard]] float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit = value; }
    /// Dots per inch at which ConstantPhysicalSize shows one unit as one pixel.
    [[nodiscard]] float DefaultSpriteDpi() const { return defaultSpriteDpi; }

    /// Computes and applies the scale; the toolkit calls it before each layout stage.
    virtual void ApplyScale();
    /// The scale that ScaleWithScreenSize gives on a screen of `screen` pixels.
    [[nodiscard]] float ScaleForScreen(glm::vec2 screen) const;

    void OnDisabled() override;

protected:
    virtual void HandleConstantPixelSize();
    virtual void HandleScaleWithScreenSize();
    virtual void HandleConstantPhysicalSize();
    void ApplyScaleFactor(float value);
    void ApplyReferencePixelsPerUnit(float value);
    [[nodiscard]] Canvas* TargetCanvas() const;

private:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080, 1920};
    ScreenMatchMode matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float match = 0;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
    float defaultSpriteDpi = 96;
};

} // namespace Engine
