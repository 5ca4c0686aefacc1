/*
 * Converts between screen pixels and the planes of rectangles. A screen point becomes a ray, the
 * ray is cut with the rectangle's plane, and the hit is taken into local units for the containment
 * test, so rotated and scaled rectangles need no case of their own. The other way projects world
 * points to pixels. With a camera, both directions use the same view-projection, shaped by the
 * current UI system's screen size, and so undo each other.
 */
#include "engine/ui/core/RectTransformUtility.h"

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"

#include <cmath>
#include <glm/mat4x4.hpp>

namespace Engine {

namespace {

glm::vec2 Screen() { return UiSystem::Current().ScreenSize(); }

glm::mat4 ViewProjection(const Camera& camera) {
    const glm::vec2 screen = Screen();
    return camera.Projection(screen.x / screen.y) * camera.View();
}

} // namespace

glm::vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, glm::vec3 world) {
    if (!camera)
        return glm::vec2(world);
    const glm::vec4 clip = ViewProjection(*camera) * glm::vec4(world, 1);
    // The division brings the visible range to -1 to 1, which the next line maps to pixels: on a
    // screen 1080 wide, 0.5 becomes 0.75 and then 810.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * Screen();
}

std::optional<glm::vec3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                                  glm::vec2 screenPoint,
                                                                                  const Camera* camera) {
    // Without a camera the ray runs straight along z through the pixel. Its start does not limit
    // it, since a negative distance is refused only when there is a camera.
    glm::vec3 origin(screenPoint, -1e4f), direction(0, 0, 1);
    if (camera) {
        const glm::mat4 inverse = glm::inverse(ViewProjection(*camera));
        const glm::vec2 ndc = screenPoint / Screen() * 2.0f - 1.0f;
        // Two depths under the same pixel give the ray, each divided by its own w before they are
        // subtracted.
        glm::vec4 near = inverse * glm::vec4(ndc, -1, 1), far = inverse * glm::vec4(ndc, 1, 1);
        origin = glm::vec3(near) / near.w;
        direction = glm::normalize(glm::vec3(far) / far.w - origin);
    }
    const glm::vec3 normal = rect.TransformDirection(glm::vec3(0, 0, 1));
    const float facing = glm::dot(normal, direction);
    // A ray parallel to the plane has no single hit, and the division below would have almost zero
    // under it.
    if (std::abs(facing) < 1e-6f)
        return std::nullopt;
    const float distance = glm::dot(rect.Position() - origin, normal) / facing;
    if (camera && distance < 0)
        return std::nullopt;
    return origin + direction * distance;
}

std::optional<glm::vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                  glm::vec2 screenPoint,
                                                                                  const Camera* camera) {
    const auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
    if (!world)
        return std::nullopt;
    return glm::vec2(rect.InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screenPoint,
                                                        const Camera* camera) {
    const auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
    return local && rect.GetRect().Contains(*local);
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    // Starting from the opposite extremes lets the first corner set both bounds.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : rect.GetWorldCorners()) {
        const glm::vec2 point = WorldToScreenPoint(camera, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::MinMax(low, high);
}

} // namespace Engine
