#pragma once

#include "engine/ui/core/UiGeometry.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Engine {

struct Camera;
class RectTransform;

/// Between screen pixels (lower left, y up) and rectangles. With no camera, world x and y are
/// screen x and y, as on an overlay canvas; with one, points go through its view of the screen.
class RectTransformUtility {
public:
    [[nodiscard]] static glm::vec2 WorldToScreenPoint(const Camera* camera, glm::vec3 world);
    /// Where the screen point meets the rectangle's plane, in world space; none when the plane is
    /// seen edge on or lies behind the camera.
    [[nodiscard]] static std::optional<glm::vec3>
    ScreenPointToWorldPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                       const Camera* camera);
    /// The same in the rectangle's local units.
    [[nodiscard]] static std::optional<glm::vec2>
    ScreenPointToLocalPointInRectangle(const RectTransform& rect, glm::vec2 screenPoint,
                                       const Camera* camera);
    [[nodiscard]] static bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                           const Camera* camera);
    /// The smallest screen rectangle that holds the rectangle's four corners.
    [[nodiscard]] static Rect ScreenRect(const RectTransform& rect, const Camera* camera);
};

} // namespace Engine
