#pragma once

#include "engine/ui/core/UiGeometry.h"

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {
class Canvas;
class RectTransform;
class SceneObject;
struct Camera;
} // namespace Engine

namespace Torvane::Ui {

/// Between UI rectangles and the screen (pixels from the lower left), through the canvas that
/// holds them: the camera of a world-space canvas, none for an overlay.
class RectTransformExtensions {
public:
    enum class Alignment : std::int32_t {
        BottomLeft = 0,
        TopLeft = 1,
        TopRight = 2,
        BottomRight = 3,
        Centre = 4
    };

    /// The canvas's camera when it renders in world space; otherwise none.
    [[nodiscard]] static const Engine::Camera* GetWorldCamera(const Engine::Canvas* canvas);
    /// Lower left, upper left, upper right, lower right.
    [[nodiscard]] static std::array<glm::vec2, 4> GetScreenCorners(const Engine::RectTransform& transform,
                                                                   const Engine::Canvas* canvas);
    /// The smallest screen rectangle holding the four corners.
    [[nodiscard]] static Engine::Rect GetScreenRectangle(const Engine::RectTransform& transform,
                                                         const Engine::Canvas* canvas);
    /// The point at `pivot` (0 to 1 on each axis) of the screen rectangle.
    [[nodiscard]] static glm::vec2 GetScreenPosition(const Engine::RectTransform& transform,
                                                     const Engine::Canvas* canvas, glm::vec2 pivot);
    [[nodiscard]] static glm::vec2 GetScreenPosition(const Engine::RectTransform& transform,
                                                     const Engine::Canvas* canvas);
    /// Centres anchors and pivot, then moves and sizes the rectangle to cover `rectangle`.
    static void SetScreenRectangle(Engine::RectTransform& transform, const Engine::Canvas* canvas,
                                   const Engine::Rect& rectangle);
    /// Centres the anchors, sets the pivot and puts the pivot on `position`.
    static void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas,
                                  glm::vec2 position, glm::vec2 pivot);
    static void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas,
                                  glm::vec2 position);
    /// Throws for an alignment outside the five.
    static void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas,
                                  glm::vec2 position, Alignment alignment);
    /// Whether a tap at the centre of `area`'s rectangle would go to `taker`, through the current event
    /// system: false when something covers it, or for an area without a rectangle.
    [[nodiscard]] static bool TakesTapAtCentre(const Engine::SceneObject& area,
                                               const Engine::SceneObject& taker);
};

/// The edge offsets of a rectangle, kept to be put back: `left` and `top` are the lower-left
/// corner's offset, `right` and `bottom` the upper-right one's.
class RectTransformInset {
public:
    RectTransformInset() = default;
    explicit RectTransformInset(const Engine::RectTransform& transform);

    [[nodiscard]] glm::vec2 OffsetMinimum() const { return {left, top}; }
    void SetOffsetMinimum(glm::vec2 value);
    [[nodiscard]] glm::vec2 OffsetMaximum() const { return {right, bottom}; }
    void SetOffsetMaximum(glm::vec2 value);

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

} // namespace Torvane::Ui
