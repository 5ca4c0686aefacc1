#pragma once

#include "engine/text/NumberFormat.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace Torvane::Maths {

class Normal;

/// An angle in radians that cannot be mistaken for a plain float. Never wrapped into one turn.
class Angle {
public:
    constexpr Angle() = default;
    constexpr explicit Angle(float radiansValue) : radians(radiansValue) {}

    [[nodiscard]] static constexpr Angle FromRadians(float value) { return Angle(value); }
    [[nodiscard]] static constexpr Angle FromDegrees(float degrees) {
        return Angle(degrees * DegreesToRadians);
    }
    [[nodiscard]] constexpr float ToRadians() const { return radians; }
    [[nodiscard]] constexpr float ToDegrees() const { return radians * RadiansToDegrees; }

    [[nodiscard]] Angle Abs() const;
    [[nodiscard]] Angle Clamp(Angle min, Angle max) const;
    /// This angle as a multiple of `unit`, limited to [-1, 1] when `clamp` is set.
    [[nodiscard]] float Normalise(Angle unit, bool clamp) const;

    [[nodiscard]] float Cos() const;
    [[nodiscard]] float Sin() const;
    [[nodiscard]] float Tan() const;
    [[nodiscard]] static Angle Acos(float value);
    [[nodiscard]] static Angle Asin(float value);
    [[nodiscard]] static Angle Atan(float value);
    [[nodiscard]] static Angle Atan(float y, float x);

    /// `t` is clamped to [0, 1].
    [[nodiscard]] static Angle Lerp(Angle from, Angle to, float t);
    [[nodiscard]] static Angle LerpUnclamped(Angle from, Angle to, float t);
    /// The angle between two directions; never not-a-number, also for equal or opposite ones.
    [[nodiscard]] static Angle CalculateAngleBetween(const Normal& normal1, const Normal& normal2);
    /// `vector2` is taken in the plane z = 0; both are made unit first.
    [[nodiscard]] static Angle CalculateAngleBetween(glm::vec3 vector1, glm::vec2 vector2);

    constexpr auto operator<=>(const Angle&) const = default;
    constexpr Angle operator*(float scale) const { return Angle(radians * scale); }
    constexpr Angle operator/(float divisor) const { return Angle(radians / divisor); }
    constexpr float operator/(Angle other) const { return radians / other.radians; }
    constexpr Angle operator+(Angle other) const { return Angle(radians + other.radians); }
    constexpr Angle operator-(Angle other) const { return Angle(radians - other.radians); }
    constexpr Angle operator-() const { return Angle(-radians); }

    [[nodiscard]] std::size_t GetHashCode() const;
    /// Degrees with one decimal ("N1") and a degree sign, as "90.0°".
    [[nodiscard]] std::string ToString(const Engine::NumberStyle& style) const;
    /// In the number style of the device's culture.
    [[nodiscard]] std::string ToString() const;

    // Conversion factors, fixed so that stored angles read back alike everywhere.
    static constexpr float DegreesToRadians = 0.017453292f;
    static constexpr float RadiansToDegrees = 57.29578f;

    static const Angle zero, degrees0, degrees90, degrees180, degrees270, degrees360;
    static const Angle radians0, radiansPiOver2, radiansPi, radians3PiOver2, radians2Pi;

private:
    float radians = 0;
};

inline constexpr Angle Angle::zero{0.0f};
inline constexpr Angle Angle::degrees0{0.0f};
inline constexpr Angle Angle::degrees90{1.5707964f};
inline constexpr Angle Angle::degrees180{3.1415927f};
inline constexpr Angle Angle::degrees270{4.712389f};
inline constexpr Angle Angle::degrees360{6.2831855f};
inline constexpr Angle Angle::radians0{0.0f};
inline constexpr Angle Angle::radiansPiOver2{1.5707964f};
inline constexpr Angle Angle::radiansPi{3.1415927f};
inline constexpr Angle Angle::radians3PiOver2{4.712389f};
inline constexpr Angle Angle::radians2Pi{6.2831855f};

/// Rotations about the three axes.
class EulerAngles {
public:
    constexpr EulerAngles() = default;
    constexpr EulerAngles(Angle xAngle, Angle yAngle, Angle zAngle) : x(xAngle), y(yAngle), z(zAngle) {}
    /// Floats in degrees when `degrees` is set, in radians otherwise.
    EulerAngles(float xValue, float yValue, float zValue, bool degrees);

    [[nodiscard]] static EulerAngles FromAngles(Angle x, Angle y, Angle z) { return {x, y, z}; }
    [[nodiscard]] static EulerAngles FromRadians(glm::vec3 radians);
    [[nodiscard]] static EulerAngles FromRadians(float x, float y, float z) { return {x, y, z, false}; }
    [[nodiscard]] static EulerAngles FromDegrees(glm::vec3 degrees);
    [[nodiscard]] static EulerAngles FromDegrees(float x, float y, float z) { return {x, y, z, true}; }

    [[nodiscard]] glm::vec3 ToRadians() const;
    [[nodiscard]] glm::vec3 ToDegrees() const;
    /// The engine's rotation for these angles in degrees.
    [[nodiscard]] glm::quat ToQuaternion() const;

    EulerAngles operator*(float scale) const { return {x * scale, y * scale, z * scale}; }
    EulerAngles operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    EulerAngles operator+(const EulerAngles& o) const { return {x + o.x, y + o.y, z + o.z}; }
    EulerAngles operator-(const EulerAngles& o) const { return {x - o.x, y - o.y, z - o.z}; }

    /// "{90.0°, 0.0°, 0.0°}".
    [[nodiscard]] std::string ToString(const Engine::NumberStyle& style) const;
    [[nodiscard]] std::string ToString() const;

    static const EulerAngles zero;

    Angle x, y, z;
};

inline constexpr EulerAngles EulerAngles::zero{};

} // namespace Torvane::Maths
