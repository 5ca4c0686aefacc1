#pragma once

#include "engine/math/Random.h"
#include "engine/render/Bounds.h"

#include <algorithm>
#include <concepts>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Torvane {

/// A rectangle of floats read by its corners: left = x, right = x + width, bottom = y, top = y + height.
/// Sizes may be negative; these operations do not correct them.
template <typename R>
concept RectLike = requires(R rect) {
    { rect.x } -> std::convertible_to<float>;
    { rect.y } -> std::convertible_to<float>;
    { rect.width } -> std::convertible_to<float>;
    { rect.height } -> std::convertible_to<float>;
};

namespace RectExtensions {

/// The rectangle with these corners.
template <RectLike R>
[[nodiscard]] R FromCorners(float left, float bottom, float right, float top) {
    R rect{};
    rect.x = left;
    rect.y = bottom;
    rect.width = right - left;
    rect.height = top - bottom;
    return rect;
}

template <RectLike R>
[[nodiscard]] R NonInverted(const R& rect) {
    return FromCorners<R>(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
}

template <RectLike R>
[[nodiscard]] R Union(const R& a, const R& b) {
    return FromCorners<R>(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x + a.width, b.x + b.width),
                          std::max(a.y + a.height, b.y + b.height));
}

/// Writes the overlap in every case; true when it is not reversed, so rectangles that only touch
/// intersect.
template <RectLike R>
bool Intersect(const R& a, const R& b, R& intersection) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width),
                top = std::min(a.y + a.height, b.y + b.height);
    intersection = FromCorners<R>(left, bottom, right, top);
    return left <= right && bottom <= top;
}

/// Grown to hold the point.
template <RectLike R>
[[nodiscard]] R AddPoint(const R& rect, glm::vec2 point) {
    return FromCorners<R>(std::min(rect.x, point.x), std::min(rect.y, point.y),
                          std::max(rect.x + rect.width, point.x), std::max(rect.y + rect.height, point.y));
}

template <RectLike R>
[[nodiscard]] R Offset(const R& rect, glm::vec2 offset) {
    return FromCorners<R>(rect.x + offset.x, rect.y + offset.y, rect.x + rect.width + offset.x,
                          rect.y + rect.height + offset.y);
}

} // namespace RectExtensions

namespace Vector3Extensions {

/// The engine's approximate equality on each of x, y and z.
[[nodiscard]] bool Approximately(glm::vec3 a, glm::vec3 b);
/// Where `value` projects onto the line from `a` (0) to `b` (1), not clamped; not a number for a = b.
[[nodiscard]] float InverseLerp(glm::vec3 a, glm::vec3 b, glm::vec3 value);

} // namespace Vector3Extensions

namespace QuaternionExtensions {

/// The forward axis (+z) turned by the rotation, of unit length.
[[nodiscard]] glm::vec3 GetForward(glm::quat rotation);

} // namespace QuaternionExtensions

namespace RandomExtensions {

/// A value in [-e, e] for each component, drawn x, y, z.
[[nodiscard]] glm::vec3 Range(Engine::Random& random, glm::vec3 extents);
/// A value between a's and b's component for each component, drawn x, y, z.
[[nodiscard]] glm::vec3 Range(Engine::Random& random, glm::vec3 a, glm::vec3 b);
/// Three values in [a, b], drawn x, y, z.
[[nodiscard]] glm::vec3 Range(Engine::Random& random, float a, float b);
/// A point in the box, edges included.
[[nodiscard]] glm::vec3 insideBounds(Engine::Random& random, const Engine::Bounds& bounds);

} // namespace RandomExtensions

} // namespace Torvane
