#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

namespace Engine::Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// The smallest positive float, a denormal (1.401298e-45); not the gap above 1.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

[[nodiscard]] constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
[[nodiscard]] constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// Interpolates from `a` to `b`; `t` is clamped to [0, 1].
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
[[nodiscard]] constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where `value` lies between `a` and `b`, clamped to [0, 1]; an empty range gives 0.
[[nodiscard]] float InverseLerp(float a, float b, float value);

/// +1 for zero and positive values, -1 for negative ones.
[[nodiscard]] constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

/// Rounds to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
[[nodiscard]] float Round(float value);
[[nodiscard]] int RoundToInt(float value);
[[nodiscard]] int FloorToInt(float value);
[[nodiscard]] int CeilToInt(float value);

/// Equal within a millionth of the larger magnitude, or within a few denormals near zero.
[[nodiscard]] bool Approximately(float a, float b);

/// Steps `current` toward `target` by at most `maxDelta`, never past it.
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);

/// A critically damped spring toward `target`; `velocity` (units per second) is kept by the caller between
/// calls. `smoothTime` is roughly the seconds to arrive; `deltaTime` the seconds since the last call.
[[nodiscard]] float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                               float deltaTime, float maxSpeed = Infinity);

/// Wraps `t` into [0, length).
[[nodiscard]] float Repeat(float t, float length);
/// Goes from 0 up to `length` and back as `t` grows.
[[nodiscard]] float PingPong(float t, float length);
/// The shortest turn from `current` to `target`, in degrees within (-180, 180].
[[nodiscard]] float DeltaAngle(float current, float target);
/// Interpolates angles in degrees along the shortest turn; `t` is clamped.
[[nodiscard]] float LerpAngle(float a, float b, float t);

// Vectors. Below this length a vector has no direction.
inline constexpr float VectorEpsilon = 1e-5f;

[[nodiscard]] float Magnitude(glm::vec2 v);
[[nodiscard]] float Magnitude(glm::vec3 v);
[[nodiscard]] float Distance(glm::vec2 a, glm::vec2 b);
[[nodiscard]] float Distance(glm::vec3 a, glm::vec3 b);
/// The unit vector along `v`, or zero when `v` is shorter than `VectorEpsilon`.
[[nodiscard]] glm::vec2 Normalised(glm::vec2 v);
[[nodiscard]] glm::vec3 Normalised(glm::vec3 v);
/// The unsigned angle between two directions, in degrees within [0, 180]; 0 if either is zero.
[[nodiscard]] float Angle(glm::vec2 from, glm::vec2 to);
[[nodiscard]] float Angle(glm::vec3 from, glm::vec3 to);
/// `Angle`, negative when the turn from `from` to `to` is clockwise (2D) or against `axis` (3D).
[[nodiscard]] float SignedAngle(glm::vec2 from, glm::vec2 to);
[[nodiscard]] float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);
/// `v` shortened to `maxLength` if it is longer.
[[nodiscard]] glm::vec2 ClampMagnitude(glm::vec2 v, float maxLength);
[[nodiscard]] glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength);

// Rotations. Space is left-handed (x right, y up, z forward); angles are in degrees.

/// Rolls `euler.z` about z, then pitches `euler.x` about x, then yaws `euler.y` about y.
[[nodiscard]] glm::quat Euler(glm::vec3 euler);
/// The angles that `Euler` turns back into `rotation`, each within [0, 360).
[[nodiscard]] glm::vec3 EulerAngles(glm::quat rotation);
/// The rotation that turns z toward `forward` and y as near to `up` as it can. A zero `forward` gives
/// identity.
[[nodiscard]] glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));
/// The shortest rotation that turns direction `from` onto direction `to`.
[[nodiscard]] glm::quat FromToRotation(glm::vec3 from, glm::vec3 to);
/// The angle between two rotations, in degrees within [0, 180].
[[nodiscard]] float Angle(glm::quat a, glm::quat b);
/// Spherical interpolation along the shorter arc; `t` is clamped to [0, 1].
[[nodiscard]] glm::quat Slerp(glm::quat a, glm::quat b, float t);
[[nodiscard]] glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t);
/// Turns `from` toward `to` by at most `maxDegrees`, never past it.
[[nodiscard]] glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

} // namespace Engine::Mathf
