#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/world/ViewCamera.h"

#include <cstdint>

namespace Torvane::Ui {

/// A canvas scaler that can lay screens out at 1080p or 1440p whatever the device, turned for a
/// portrait screen and always keeping the whole reference area in view. The orientation is read
/// each time it is enabled.
class TorvaneCanvasScaler : public Engine::CanvasScaler {
    VANTREL_TYPE(TorvaneCanvasScaler, Engine::CanvasScaler)
public:
    enum class Mode : std::int32_t { Default = 0, Auto1080p = 1, Auto1440p = 2 };

    [[nodiscard]] Mode GetMode() const { return mode; }
    void SetMode(Mode value) { mode = value; }
    void Setup();
    /// Scale with the screen, expanding, at `width` x `height` turned to the screen's orientation.
    void SetupAuto(float width, float height);
    [[nodiscard]] bool Landscape() const;

    void OnEnabled() override;

private:
    static void Describe(Engine::TypeBuilder<TorvaneCanvasScaler>& type);

    Mode mode = Mode::Default;
};

/// A canvas scaler that also scales by the screen's physical size: a curve from the diagonal in
/// inches to a multiplier of the screen-size scale. Concrete scalers supply the curve's defaults
/// and the reference resolution.
class TorvCanvasScaler : public Engine::CanvasScaler {
    VANTREL_TYPE(TorvCanvasScaler, Engine::CanvasScaler)
public:
    static constexpr float kLogBase = 2;

    /// The curve's three points: the multipliers at the smallest and largest sizes, 1 at the reference.
    struct ScaleValues {
        ScaleValues(float minSize, float minMultiplier, float maxSize, float maxMultiplier,
                    float referenceSize)
            : minScreenSize(minSize), scaleMultiplierForMinScreenSize(minMultiplier), maxScreenSize(maxSize),
              scaleMultiplierForMaxScreenSize(maxMultiplier), referenceScreenSize(referenceSize) {}
        float minScreenSize; // inches
        float scaleMultiplierForMinScreenSize;
        float maxScreenSize; // inches
        float scaleMultiplierForMaxScreenSize;
        float referenceScreenSize; // inches
    };

    [[nodiscard]] virtual ScaleValues DefaultScaleValues() const = 0;
    [[nodiscard]] virtual glm::vec2 DefaultReferenceResolution() const = 0;
    [[nodiscard]] static glm::vec2 ScreenResolution();
    [[nodiscard]] static float PhysicalScreenSizeInInches();

    /// Scales with the screen, by the default curve, at the default reference resolution.
    void SetDefaultScaleValues();
    [[nodiscard]] Engine::AnimationCurve GetScaleCurveFromDefaultValues() const;
    [[nodiscard]] const Engine::AnimationCurve& ScaleScreenSizeCurve() const { return scaleScreenSizeCurve; }
    void SetAdjustScaleFromPhysicalScreenSize(bool value) { adjustScaleFromPhysicalScreenSize = value; }

    void OnCreated() override;

protected:
    void HandleScaleWithScreenSize() override;

private:
    static void Describe(Engine::TypeBuilder<TorvCanvasScaler>& type);

    bool adjustScaleFromPhysicalScreenSize = true;
    bool setupWithDefaultValuesOnAwake = true;
    Engine::AnimationCurve scaleScreenSizeCurve;
};

/// The toolkit's aspect-ratio fitter with one ratio for portrait screens and one for landscape
/// ones, chosen each time it is enabled.
class TorvaneAspectRatioFitter : public Engine::AspectRatioFitter {
    VANTREL_TYPE(TorvaneAspectRatioFitter, Engine::AspectRatioFitter)
public:
    enum class Mode : std::int32_t { Default = 0, Orientation = 1 };

    void SetOrientationRatios(Mode value, float portrait, float landscape);
    void Setup();
    [[nodiscard]] bool Landscape() const;

    void OnEnabled() override;

private:
    static void Describe(Engine::TypeBuilder<TorvaneAspectRatioFitter>& type);

    Mode mode = Mode::Default;
    float portraitAspectRatio = 1;
    float landscapeAspectRatio = 1;
};

/// Confines a camera to the part of the screen that a UI rectangle covers, every frame. The view
/// camera draws the whole screen, so the viewport is kept here for the code that draws with it.
class CameraViewportFitter : public Engine::Component {
    VANTREL_TYPE(CameraViewportFitter, Engine::Component)
public:
    void Set(Engine::RectTransform* rect, Engine::Canvas* canvasValue, Engine::ViewCamera* camera);
    void Refresh();
    /// The camera's viewport, normalised: 0 to 1 from the screen's lower left.
    [[nodiscard]] const Engine::Rect& Viewport() const { return viewport; }

    void OnStarted() override;
    void Update() override { Refresh(); }

private:
    static void Describe(Engine::TypeBuilder<CameraViewportFitter>& type);

    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::ViewCamera> targetCamera;
    Engine::Rect viewport{0, 0, 1, 1};
};

/// Keeps its rectangle over the whole screen, whatever its parent, every frame.
class FullScreenTransform : public Engine::UiBehaviour, public Engine::ILayoutSelfController {
    VANTREL_TYPE(FullScreenTransform, Engine::UiBehaviour)
public:
    void SetCanvas(Engine::Canvas* value) { canvas = Engine::Ref<Engine::Canvas>(value); }
    /// Covers the screen; nothing while the canvas or its root is missing.
    void Adjust();
    [[nodiscard]] Engine::Canvas* RootCanvas() const;
    [[nodiscard]] Engine::RectTransform* RectTransform() const { return GetRectTransform(); }
    [[nodiscard]] Engine::RectTransform* ParentRectTransform() const;

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void Update() override { Adjust(); }

private:
    static void Describe(Engine::TypeBuilder<FullScreenTransform>& type);

    Engine::Ref<Engine::Canvas> canvas;
};

/// Glides its rectangle towards another rectangle of the screen (or a fixed screen rectangle),
/// frame-rate independently: after a second the distance left is `smoothing` times the start.
class RectTransformFollower : public Engine::Component {
    VANTREL_TYPE(RectTransformFollower, Engine::Component)
public:
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Ref<Engine::RectTransform> followTransform;
    float smoothing = 0.01f;
    /// Sideways push, as a share of the other axis's distance.
    float displacement = 0;
    /// Screen pixels, used while `followTransform` is unset.
    Engine::Rect rectangle;

    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<RectTransformFollower>& type);
};

} // namespace Torvane::Ui
