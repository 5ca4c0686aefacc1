/*
 * Values are held in radians, while text and the engine's rotation are made from degrees. The text
 * overloads without a style fetch the current culture's number format and pass it on, and an
 * EulerAngles text is joined from the texts of its three angles. Angles between directions come
 * from the clamped dot product of unit vectors.
 */
#include "ui/widgets/maths/Angle.h"

#include "data/localisation/Locale.h"
#include "engine/math/Mathf.h"
#include "ui/widgets/maths/Normal.h"

#include <cmath>
#include <functional>

namespace Torvane::Maths {

Angle Angle::Abs() const { return Angle(std::fabs(radians)); }

Angle Angle::Clamp(Angle min, Angle max) const {
    return Angle(Engine::Mathf::Clamp(radians, min.radians, max.radians));
}

// With a unit of 90°, 45° gives 0.5 and -270° gives -3, or -1 when clamped. The unit must not be
// zero.
float Angle::Normalise(Angle unit, bool clamp) const {
    const float ratio = radians / unit.radians;
    return clamp ? Engine::Mathf::Clamp(ratio, -1.0f, 1.0f) : ratio;
}

float Angle::Cos() const { return std::cos(radians); }
float Angle::Sin() const { return std::sin(radians); }
float Angle::Tan() const { return std::tan(radians); }
Angle Angle::Acos(float value) { return Angle(std::acos(value)); }
Angle Angle::Asin(float value) { return Angle(std::asin(value)); }
Angle Angle::Atan(float value) { return Angle(std::atan(value)); }
// The signs of both arguments pick the quadrant: y = 1, x = -1 gives 135°, while the one-argument
// form given their ratio -1 gives -45°.
Angle Angle::Atan(float y, float x) { return Angle(std::atan2(y, x)); }

// Interpolates the plain numbers and does not seek the shorter way round: halfway from 350° to 10°
// is 180°, not 0°.
Angle Angle::Lerp(Angle from, Angle to, float t) {
    return Angle(Engine::Mathf::Lerp(from.radians, to.radians, t));
}

Angle Angle::LerpUnclamped(Angle from, Angle to, float t) {
    return Angle(Engine::Mathf::LerpUnclamped(from.radians, to.radians, t));
}

// The result lies between 0 and pi and carries no sign, so swapping the normals changes nothing.
Angle Angle::CalculateAngleBetween(const Normal& normal1, const Normal& normal2) {
    return Acos(Normal::ClampedDot(normal1, normal2));
}

Angle Angle::CalculateAngleBetween(glm::vec3 vector1, glm::vec2 vector2) {
    return CalculateAngleBetween(Normal::FromNonNormalisedVector(vector1),
                                 Normal::FromNonNormalisedVector(glm::vec3(vector2, 0.0f)));
}

std::size_t Angle::GetHashCode() const { return std::hash<float>{}(radians); }

std::string Angle::ToString(const Engine::NumberStyle& style) const {
    return Engine::FormatNumber(ToDegrees(), "N1", style) + "°";
}

std::string Angle::ToString() const { return ToString(Locale::GetCultureInfo().numberFormat); }

EulerAngles::EulerAngles(float xValue, float yValue, float zValue, bool degrees)
    : x(degrees ? Angle::FromDegrees(xValue) : Angle(xValue)),
      y(degrees ? Angle::FromDegrees(yValue) : Angle(yValue)),
      z(degrees ? Angle::FromDegrees(zValue) : Angle(zValue)) {}

EulerAngles EulerAngles::FromRadians(glm::vec3 radians) { return {radians.x, radians.y, radians.z, false}; }
EulerAngles EulerAngles::FromDegrees(glm::vec3 degrees) { return {degrees.x, degrees.y, degrees.z, true}; }

glm::vec3 EulerAngles::ToRadians() const { return {x.ToRadians(), y.ToRadians(), z.ToRadians()}; }
glm::vec3 EulerAngles::ToDegrees() const { return {x.ToDegrees(), y.ToDegrees(), z.ToDegrees()}; }
// The engine call is given degrees, so the stored radians must be converted first.
glm::quat EulerAngles::ToQuaternion() const { return Engine::Mathf::Euler(ToDegrees()); }

std::string EulerAngles::ToString(const Engine::NumberStyle& style) const {
    return "{" + x.ToString(style) + ", " + y.ToString(style) + ", " + z.ToString(style) + "}";
}

std::string EulerAngles::ToString() const { return ToString(Locale::GetCultureInfo().numberFormat); }

} // namespace Torvane::Maths
