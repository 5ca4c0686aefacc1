/*
 * Builds unit directions and combines them. Vectors become normals through the private
 * constructor, which normalises, so products, projections and interpolations come out at unit
 * length again whatever rounding did. Angles rest on the clamped dot product, which keeps the arc
 * cosine within its domain.
 */
#include "ui/widgets/maths/Normal.h"

#include "engine/base/Errors.h"
#include "engine/math/Mathf.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

namespace Torvane::Maths {

namespace {

// Directions closer than this compare equal, as the engine's vectors do.
constexpr float EqualDistanceSquared = 1e-10f;

} // namespace

// These are set up by a constructor that is not constexpr, so a static initialiser in another
// source file must not count on them being ready.
const Normal Normal::up = Normal({0, 1, 0});
const Normal Normal::down = Normal({0, -1, 0});
const Normal Normal::left = Normal({-1, 0, 0});
const Normal Normal::right = Normal({1, 0, 0});
const Normal Normal::forward = Normal({0, 0, 1});
const Normal Normal::back = Normal({0, 0, -1});

Normal::Normal(glm::vec3 vector) : components(Engine::Mathf::Normalised(vector)) {}

Normal Normal::FromNormalisedVector(glm::vec3 vector) {
    const float magnitudeSquared = glm::dot(vector, vector);
    // The tolerance applies to the squared length, so it allows about 0.05% of error in the length
    // itself.
    if (magnitudeSquared < 0.999f || magnitudeSquared > 1.001f)
        throw Engine::ArgumentError(
            "vector is non-normalised. magnitudeSquared=" + Engine::FormatNumber(magnitudeSquared) +
            " (parameter 'magnitudeSquared')");
    return Normal(vector);
}

bool Normal::operator==(const Normal& other) const {
    const glm::vec3 difference = components - other.components;
    // Compares squared distances, which saves a square root: 1e-10 is the square of 1e-5.
    return glm::dot(difference, difference) < EqualDistanceSquared;
}

std::size_t Normal::GetHashCode() const {
    const std::hash<float> hash;
    return hash(components.x) ^ (hash(components.y) << 2) ^ (hash(components.z) >> 2);
}

std::string Normal::ToString() const {
    return "(" + Engine::FormatNumber(components.x, "F2") + ", " + Engine::FormatNumber(components.y, "F2") +
           ", " + Engine::FormatNumber(components.z, "F2") + ")";
}

Normal Normal::Slerp(const Normal& a, const Normal& b, float t) {
    return SlerpUnclamped(a, b, Engine::Mathf::Clamp01(t));
}

Normal Normal::SlerpUnclamped(const Normal& a, const Normal& b, float t) {
    // Turning a toward b by the fraction t of the angle between them, about their common axis.
    const float angle = std::acos(ClampedDot(a, b));
    // Nearly equal normals have no usable cross product for an axis, so a straight blend stands in
    // for the turn, and the constructor restores the length.
    if (angle < 1e-6f)
        return Normal(a.components + (b.components - a.components) * t);
    glm::vec3 axis = glm::cross(a.components, b.components);
    // The helper vector must not run along a, or this cross product would vanish too. For a = (1,
    // 0, 0) the y axis is taken, giving the axis (0, 0, 1), and t = 0.5 then yields (0, 1, 0).
    if (glm::dot(axis, axis) < 1e-12f) // opposite: any axis across a will do
        axis = glm::cross(a.components,
                          std::fabs(a.components.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    return Normal(glm::angleAxis(angle * t, glm::normalize(axis)) * a.components);
}

float Normal::Dot(const Normal& lhs, const Normal& rhs) {
    return lhs.components.x * rhs.components.x + lhs.components.y * rhs.components.y +
           lhs.components.z * rhs.components.z;
}

float Normal::ClampedDot(const Normal& lhs, const Normal& rhs) {
    return std::clamp(Dot(lhs, rhs), -1.0f, 1.0f);
}

// The sine of the angle, which a plain cross product carries as its length, is lost through
// normalising.
Normal Normal::Cross(const Normal& lhs, const Normal& rhs) {
    return Normal(glm::cross(lhs.components, rhs.components));
}

Normal Normal::ProjectOnPlane(const Normal& direction, const Normal& planeNormal) {
    const glm::vec3 n = planeNormal.components;
    const float lengthSquared = glm::dot(n, n);
    // A zero normal describes no plane, so the direction is returned unchanged instead of being
    // divided by zero.
    if (lengthSquared < Engine::Mathf::Epsilon)
        return direction;
    // Removes the part along the plane's normal, then stretches the rest to unit length: (0.6,
    // 0.8, 0) on the plane of up leaves (0.6, 0, 0), returned as (1, 0, 0).
    return Normal(direction.components - n * (glm::dot(direction.components, n) / lengthSquared));
}

Normal operator*(const glm::quat& rotation, const Normal& normal) {
    return Normal::FromNonNormalisedVector(rotation * normal.ToVector3());
}

} // namespace Torvane::Maths
