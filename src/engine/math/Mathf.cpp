/*
 * Computes scalar, angle, vector and rotation helpers as free functions without shared state;
 * SmoothDamp alone carries something between calls, in the velocity its caller holds. The wrapping
 * functions build on Repeat, and the rotation builders on Normalised, whose zero result for a
 * directionless vector they turn into identity. The quaternion Angle and the slerps need unit
 * inputs, because they read the dot product as a cosine.
 */
#include "engine/math/Mathf.h"

#include "engine/math/Saturate.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace Engine::Mathf {

namespace {

// Below this product of squared lengths two vectors give no angle.
constexpr float AngleEpsilon = 1e-15f;
// Rotations whose dot product is this close to 1 are the same rotation.
constexpr float RotationEpsilon = 1e-6f;

float WrapDegrees(float degrees) {
    const float wrapped = Repeat(degrees, 360.0f);
    // Adding 360 to a tiny negative angle rounds to 360 itself in float (-1e-6 does), so that
    // result is folded to 0 to keep the range half-open.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

float Round(float value) {
    // In double, value - floor(value) is exact for every float.
    const double whole = std::floor(static_cast<double>(value));
    const double fraction = static_cast<double>(value) - whole;
    if (fraction < 0.5) {
        return static_cast<float>(whole);
    }
    if (fraction > 0.5) {
        return static_cast<float>(whole + 1.0);
    }
    // An exact half goes to the even neighbour. For -2.5, whole is -3 and fmod gives -1, so the
    // result is -2.
    return static_cast<float>(std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0);
}

// SaturateToInt makes the conversion defined for every input: NaN gives 0, and values beyond int
// give its nearest limit.
int RoundToInt(float value) { return SaturateToInt(Round(value)); }
int FloorToInt(float value) { return SaturateToInt(std::floor(static_cast<double>(value))); }
int CeilToInt(float value) { return SaturateToInt(std::ceil(static_cast<double>(value))); }

bool Approximately(float a, float b) {
    // The denormal term keeps the tolerance above zero, so that 0 and 0 pass the strict comparison
    // below.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself, not a sum, lets callers test for arrival with ==. A negative
    // maxDelta fails this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), cheaper than the real one; it stays within (0, 1] for x
    // >= 0, so long frames do not blow up.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance the spring sees limits its speed. The goal is then moved to match, so
    // that a deltaTime of 0 gives back current.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = goal + (change + temp) * decay;
    // Never overshoot: arriving stops the spring.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

// floor, unlike truncation, wraps negatives upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding just outside the range.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// A triangle wave of period 2 * length: for t = 4 and length = 3, Repeat gives 4, and 3 - |4 - 3|
// = 2.
float PingPong(float t, float length) { return length - std::fabs(Repeat(t, length * 2.0f) - length); }

float DeltaAngle(float current, float target) {
    const float delta = Repeat(target - current, 360.0f);
    // From 350 to 10 the wrapped difference is 20 and stays; from 10 to 350 it is 340 and becomes
    // -20.
    return delta > 180.0f ? delta - 360.0f : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Magnitude(glm::vec2 v) { return std::sqrt(glm::dot(v, v)); }
float Magnitude(glm::vec3 v) { return std::sqrt(glm::dot(v, v)); }
float Distance(glm::vec2 a, glm::vec2 b) { return Magnitude(a - b); }
float Distance(glm::vec3 a, glm::vec3 b) { return Magnitude(a - b); }

glm::vec2 Normalised(glm::vec2 v) {
    const float length = Magnitude(v);
    return length > VectorEpsilon ? v / length : glm::vec2(0.0f);
}

glm::vec3 Normalised(glm::vec3 v) {
    const float length = Magnitude(v);
    return length > VectorEpsilon ? v / length : glm::vec3(0.0f);
}

float Angle(glm::vec2 from, glm::vec2 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < AngleEpsilon) {
        return 0.0f;
    }
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
    return std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * Rad2Deg;
}

float Angle(glm::vec3 from, glm::vec3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < AngleEpsilon) {
        return 0.0f;
    }
    return std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * Rad2Deg;
}

float SignedAngle(glm::vec2 from, glm::vec2 to) {
    // The z part of the cross product is positive for a counter-clockwise turn. Sign(0) is +1, so
    // opposite vectors give +180.
    return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

glm::vec2 ClampMagnitude(glm::vec2 v, float maxLength) {
    // Comparing squares spares the square root for vectors already short enough.
    return glm::dot(v, v) > maxLength * maxLength ? Normalised(v) * maxLength : v;
}

glm::vec3 ClampMagnitude(glm::vec3 v, float maxLength) {
    return glm::dot(v, v) > maxLength * maxLength ? Normalised(v) * maxLength : v;
}

glm::quat Euler(glm::vec3 euler) {
    const glm::quat yaw = glm::angleAxis(euler.y * Deg2Rad, glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat pitch = glm::angleAxis(euler.x * Deg2Rad, glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat roll = glm::angleAxis(euler.z * Deg2Rad, glm::vec3(0.0f, 0.0f, 1.0f));
    // The rightmost factor acts first. EulerAngles reads its matrix entries for exactly this
    // order, so the two must change together.
    return yaw * pitch * roll;
}

glm::vec3 EulerAngles(glm::quat rotation) {
    // The matrix of yaw * pitch * roll has -sin(pitch) in row 1, column 2; glm indexes [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinPitch = Clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::fabs(sinPitch) < 0.9999f) {
        // Both arguments carry the same positive factor cos(pitch), which cancels in atan2; near
        // 90 degrees it vanishes, hence the other branch.
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(pitch * Rad2Deg), WrapDegrees(yaw * Rad2Deg), WrapDegrees(roll * Rad2Deg)};
}

glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    from = Normalised(from);
    to = Normalised(to);
    const float cosine = glm::dot(from, to);
    if (cosine >= 1.0f - RotationEpsilon || from == glm::vec3(0.0f) || to == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    // For opposite directions the half-way quaternion below shrinks to zero and cannot be
    // normalised. Any axis perpendicular to from serves for the half turn; when from lies along x,
    // the first cross product vanishes and y is used instead.
    if (cosine <= -1.0f + RotationEpsilon) {
        glm::vec3 axis = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), from);
        if (glm::dot(axis, axis) < 1e-6f) {
            axis = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), from);
        }
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    // The half-way quaternion: (1 + cos, from x to), normalised, turns by the full angle.
    const glm::vec3 axis = glm::cross(from, to);
    // From z to x the cosine is 0 and the cross product is y, giving (1, 0, 1, 0) before
    // normalising: a 90-degree turn about y.
    return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    forward = Normalised(forward);
    if (forward == glm::vec3(0.0f)) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 right = glm::cross(up, forward);
    // An up that is zero or parallel to forward leaves the roll undefined, so the shortest turn
    // from z is taken.
    if (Magnitude(right) <= VectorEpsilon) {
        return FromToRotation(glm::vec3(0.0f, 0.0f, 1.0f), forward);
    }
    const glm::vec3 unitRight = glm::normalize(right);
    // The columns are the images of x, y and z. The second cross product rebuilds up at right
    // angles to forward.
    return glm::normalize(glm::quat_cast(glm::mat3(unitRight, glm::cross(forward, unitRight), forward)));
}

float Angle(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle, hence the doubling below.
    const float cosine = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    return cosine > 1.0f - RotationEpsilon ? 0.0f : std::acos(cosine) * 2.0f * Rad2Deg;
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

glm::quat SlerpUnclamped(glm::quat a, glm::quat b, float t) {
    float cosine = glm::dot(a, b);
    // Negating b keeps its rotation but picks the shorter arc.
    if (cosine < 0.0f) {
        b = -b;
        cosine = -cosine;
    }
    // Nearly equal rotations would divide by a sine close to zero; a normalised straight blend is
    // as good here.
    if (cosine > 1.0f - RotationEpsilon) {
        return glm::normalize(a + (b - a) * t);
    }
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    return glm::normalize(a * (std::sin((1.0f - t) * angle) / sine) + b * (std::sin(t * angle) / sine));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Angle reports 0 below roughly 0.16 degrees, so this snaps to the target and also avoids
    // dividing by zero.
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

} // namespace Engine::Mathf
