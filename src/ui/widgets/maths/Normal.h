#pragma once

#include "ui/widgets/maths/Angle.h"

#include <cstddef>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace Torvane::Maths {

/// A direction of unit length; only a normal made from a vector too short to have a direction is zero.
class Normal {
public:
    Normal() = default;
    Normal(const Normal&) = default;
    Normal& operator=(const Normal&) = default;

    /// Accepts a vector whose squared length lies in [0.999, 1.001] and normalises it again; any other
    /// fails with an ArgumentError "vector is non-normalised. magnitudeSquared=" and the squared length.
    [[nodiscard]] static Normal FromNormalisedVector(glm::vec3 vector);
    [[nodiscard]] static Normal FromNormalisedVector(float x, float y, float z) {
        return FromNormalisedVector({x, y, z});
    }
    [[nodiscard]] static Normal FromNonNormalisedVector(glm::vec3 vector) { return Normal(vector); }
    [[nodiscard]] static Normal FromNonNormalisedVector(float x, float y, float z) {
        return Normal({x, y, z});
    }
    [[nodiscard]] static Normal FromVectorBetween(glm::vec3 from, glm::vec3 to) { return Normal(to - from); }

    [[nodiscard]] float x() const { return components.x; }
    [[nodiscard]] float y() const { return components.y; }
    [[nodiscard]] float z() const { return components.z; }
    [[nodiscard]] glm::vec3 ToVector3() const { return components; }
    operator glm::vec3() const { return components; }

    [[nodiscard]] glm::vec3 operator*(float scale) const { return components * scale; }
    /// Approximate, as the engine compares vectors: closer than 1e-5.
    bool operator==(const Normal& other) const;
    [[nodiscard]] std::size_t GetHashCode() const;
    /// "(x, y, z)" with two decimals.
    [[nodiscard]] std::string ToString() const;

    /// `t` is clamped to [0, 1].
    [[nodiscard]] static Normal Slerp(const Normal& a, const Normal& b, float t);
    [[nodiscard]] static Normal SlerpUnclamped(const Normal& a, const Normal& b, float t);
    [[nodiscard]] static float Dot(const Normal& lhs, const Normal& rhs);
    /// Zero for parallel normals.
    [[nodiscard]] static Normal Cross(const Normal& lhs, const Normal& rhs);
    [[nodiscard]] static Normal ProjectOnPlane(const Normal& direction, const Normal& planeNormal);
    /// Never not-a-number, also for equal or opposite normals.
    [[nodiscard]] static Angle AngleBetween(const Normal& from, const Normal& to) {
        return Angle::Acos(ClampedDot(from, to));
    }
    /// Never not-a-number: rounding can push the dot product of equal or opposite normals past 1 or -1.
    [[nodiscard]] static float ClampedDot(const Normal& lhs, const Normal& rhs);

    static const Normal up, down, left, right, forward, back;

private:
    explicit Normal(glm::vec3 vector);

    glm::vec3 components{0.0f};
};

/// The rotated direction, normalised again.
[[nodiscard]] Normal operator*(const glm::quat& rotation, const Normal& normal);

} // namespace Torvane::Maths
