/*
 * Pins the numeric conventions of the Mathf helpers: clamping, rounding, wrapping of angles,
 * damping, and the handedness and order of rotations. Scalar results are mostly compared exactly
 * or within a few float steps, while vectors and quaternions get explicit tolerances. The rotation
 * tests build on each other's conventions: Euler fixes which way each axis turns, and EulerAngles,
 * LookRotation and Slerp are then checked through it.
 */
#include "engine/math/Mathf.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <limits>

namespace Mathf = Engine::Mathf;

namespace {

// The tolerance is absolute and applies to each component, so larger values such as angles need a
// wider one passed in.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The rotation tests assume x to the right, y up and z forward.
constexpr glm::vec3 Right(1, 0, 0);
constexpr glm::vec3 Up(0, 1, 0);
constexpr glm::vec3 Forward(0, 0, 1);

} // namespace

TEST(Mathf, InterpolationClampsAndEmptyRangesGiveZero) {
    EXPECT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_EQ(Mathf::Lerp(10, 20, -1), 10);
    EXPECT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // A range may run downwards: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_EQ(Mathf::InverseLerp(20, 10, 12), 0.8f);
    // Equal ends would divide by zero, so the result is 0 even for 9, which lies beyond the range.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 9), 0);
    EXPECT_EQ(Mathf::Clamp(7, 1, 5), 5);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.5f), 0.5f);
}

TEST(Mathf, SignOfZeroIsPlusOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1);
    // Negative zero compares equal to zero, so the sign has to come from a comparison and not from
    // the sign bit.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1);
    EXPECT_EQ(Mathf::Sign(2.0f), 1);
}

TEST(Mathf, RoundGoesHalfToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The last two rows defeat a
    // plain floor(x + 0.5): in float, 0.49999997 + 0.5 rounds up to 1, and 8388609 + 0.5 rounds to
    // 8388610.
    const struct {
        float value;
        float rounded;
    } cases[] = {{0.5f, 0},
                 {1.5f, 2},
                 {2.5f, 2},
                 {3.5f, 4},
                 {-0.5f, -0},
                 {-1.5f, -2},
                 {-2.5f, -2},
                 {2.4f, 2},
                 {2.6f, 3},
                 {-2.6f, -3},
                 {8388609.0f, 8388609.0f},
                 {0.49999997f, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
    // Converting a float outside the range of int is undefined in C++, so the helpers must settle
    // on the limits, and on 0 for NaN, before the cast.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, EpsilonIsTheSmallestPositiveFloat) {
    EXPECT_EQ(Mathf::Epsilon, 1.401298e-45f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    // Half of the smallest denormal lies midway between it and zero, and the tie goes to zero.
    EXPECT_EQ(Mathf::Epsilon / 2.0f, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::Pi);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::Pi, 180.0f);
}

TEST(Mathf, Approximately) {
    // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.00001 fails
    // at one. Near zero only a few Epsilon are allowed, so even 1e-30 counts as different.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon * 4));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, StepsAndWraps) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // The last step is shortened to land on the target: 9 + 3 would pass 10.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 4), -4);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
    // Negative input wraps upwards into the range: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    // With length 3 the value rises and falls over a period of 6, so 4 is already on the way back
    // at 6 - 4 = 2, and 7 has begun the next rise at 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(2, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // An exact half turn is reported as +180, never -180, and 540 is first reduced to 180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    // The short way from 350 to 10 is +20, so halfway is 360; the result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    // The fraction 2 is clamped to 1, which leaves the whole arc of -20 from 10.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10, 350, 2), -10);
}

TEST(Mathf, SmoothDampArrivesWithoutOvershoot) {
    float velocity = 0;
    float position = 0;
    float previous = 0;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is passed by reference and carries the motion from one call to the next, so
        // the same variable must serve the whole run. 300 frames make 5 seconds, many times the
        // smoothing time of 0.3.
        position = Mathf::SmoothDamp(position, 10, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(position, 10.0f);
        ASSERT_GE(position, previous);
        previous = position;
    }
    EXPECT_NEAR(position, 10, 1e-3f);

    // A speed limit caps the step; a zero time step neither moves nor poisons the velocity.
    velocity = 0;
    EXPECT_GT(Mathf::SmoothDamp(0, 100, velocity, 0.1f, 0.1f), 10);
    velocity = 0;
    const float limited = Mathf::SmoothDamp(0, 100, velocity, 0.1f, 0.1f, 5);
    EXPECT_GT(limited, 0);
    // At most 5 units per second over 0.1 seconds allows a step of 0.5, where the unlimited call
    // above moves more than 10.
    EXPECT_LE(limited, 5 * 0.1f);
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.3f, 0), 3);
    EXPECT_EQ(velocity, 0);
    velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(1, 3, velocity, 0.3f, 0), 1);
    EXPECT_EQ(velocity, 2);
}

TEST(Mathf, VectorsShorterThanTheThresholdHaveNoDirection) {
    // Both lengths are above zero, yet too short to give a reliable direction, so exactly zero is
    // expected and not a unit vector.
    EXPECT_EQ(Mathf::Normalised(glm::vec3(1e-6f, 0, 0)), glm::vec3(0));
    EXPECT_EQ(Mathf::Normalised(glm::vec2(0, 5e-6f)), glm::vec2(0));
    ExpectNear(Mathf::Normalised(glm::vec3(3, 0, 4)), {0.6f, 0, 0.8f});
    EXPECT_FLOAT_EQ(Mathf::Magnitude(glm::vec2(3, 4)), 5);
    EXPECT_FLOAT_EQ(Mathf::Distance(glm::vec3(1, 1, 1), glm::vec3(1, 4, 5)), 5);
    // The length is 50, so the vector is scaled by 5 / 50; the shorter one below comes back
    // unchanged.
    ExpectNear(Mathf::ClampMagnitude(glm::vec3(0, 30, 40), 5), {0, 3, 4});
    EXPECT_EQ(Mathf::ClampMagnitude(glm::vec2(1, 1), 5), glm::vec2(1, 1));
}

TEST(Mathf, AnglesBetweenVectors) {
    EXPECT_FLOAT_EQ(Mathf::Angle(Right, Forward), 90);
    EXPECT_FLOAT_EQ(Mathf::Angle(Right, -Right), 180);
    // A zero vector has no angle to anything, and the answer is 0 instead of NaN.
    EXPECT_EQ(Mathf::Angle(glm::vec3(0), Right), 0);
    EXPECT_FLOAT_EQ(Mathf::Angle(glm::vec2(1, 0), glm::vec2(1, 1)), 45);
    // In two dimensions the turn from x towards y is positive.
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(glm::vec2(1, 0), glm::vec2(0, 1)), 90);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(glm::vec2(0, 1), glm::vec2(1, 0)), -90);
    // Turning from forward to right is a positive turn about up: clockwise seen from above.
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(Forward, Right, Up), 90);
    EXPECT_FLOAT_EQ(Mathf::SignedAngle(Right, Forward, Up), -90);
}

TEST(Mathf, EulerTurnsRollThenPitchThenYaw) {
    ExpectNear(Mathf::Euler({0, 90, 0}) * Forward, Right);
    ExpectNear(Mathf::Euler({90, 0, 0}) * Forward, -Up);
    ExpectNear(Mathf::Euler({0, 0, 90}) * Right, Up);
    // Roll first, so the roll stays about the object's own forward axis after yaw and pitch.
    const glm::quat q = Mathf::Euler({30, 45, 60});
    // The rightmost quaternion acts first, so this product rolls about z, then pitches about x,
    // then yaws about y.
    const glm::quat composed = Mathf::Euler({0, 45, 0}) * Mathf::Euler({30, 0, 0}) * Mathf::Euler({0, 0, 60});
    // q and -q are the same rotation, so the dot product may come out near 1 or near -1.
    EXPECT_NEAR(std::fabs(glm::dot(q, composed)), 1, 1e-6f);

    ExpectNear(Mathf::EulerAngles(q), {30, 45, 60}, 1e-3f);
    // Angles are read back between 0 and 360, so -30 returns as 330 and -90 as 270.
    ExpectNear(Mathf::EulerAngles(Mathf::Euler({-30, -90, 200})), {330, 270, 200}, 1e-3f);
    ExpectNear(Mathf::EulerAngles(Mathf::Euler({0, 0, 0})), {0, 0, 0});
    // Straight down: yaw takes the whole turn about the vertical.
    ExpectNear(Mathf::EulerAngles(Mathf::Euler({90, 40, 0})), {90, 40, 0}, 1e-2f);
}

TEST(Mathf, LookRotationPointsForwardAndKeepsUp) {
    const glm::vec3 direction = glm::normalize(glm::vec3(1, 1, 1));
    const glm::quat look = Mathf::LookRotation(direction);
    ExpectNear(look * Forward, direction);
    EXPECT_NEAR((look * Right).y, 0, 1e-5f); // no roll: the right axis stays level
    EXPECT_GT((look * Up).y, 0);
    ExpectNear(Mathf::EulerAngles(Mathf::LookRotation(Right)), {0, 90, 0});
    // Looking along the up axis leaves no level reference from up itself. Positive pitch turns
    // forward downwards, so looking up is -90, read back as 270.
    ExpectNear(Mathf::EulerAngles(Mathf::LookRotation(Up)), {270, 0, 0});
    ExpectNear(Mathf::LookRotation(-Up) * Forward, -Up);
    ExpectNear(Mathf::LookRotation(glm::vec3(0)) * Forward, Forward);
    // Opposite vectors have no single turning axis, so only the direction reached is checked, not
    // the rotation itself.
    ExpectNear(Mathf::FromToRotation(Forward, -Forward) * Forward, -Forward);
}

TEST(Mathf, SlerpAndRotateTowards) {
    const glm::quat a = Mathf::Euler({0, 0, 0});
    const glm::quat b = Mathf::Euler({0, 90, 0});
    EXPECT_NEAR(Mathf::Angle(a, b), 90, 1e-3f);
    EXPECT_NEAR(Mathf::Angle(a, Mathf::Slerp(a, b, 0.5f)), 45, 1e-3f);
    EXPECT_NEAR(Mathf::Angle(b, Mathf::Slerp(a, b, 2)), 0, 1e-3f);
    // Without the clamp the turn goes on past b: 1.5 times 90 is 135.
    EXPECT_NEAR(Mathf::Angle(a, Mathf::SlerpUnclamped(a, b, 1.5f)), 135, 1e-2f);
    // The shorter arc, also when the quaternions have opposite signs.
    EXPECT_NEAR(Mathf::Angle(a, Mathf::Slerp(a, -b, 0.5f)), 45, 1e-3f);
    EXPECT_NEAR(Mathf::Angle(a, Mathf::RotateTowards(a, b, 30)), 30, 1e-2f);
    // A step larger than the remaining 90 degrees stops at b.
    EXPECT_NEAR(Mathf::Angle(b, Mathf::RotateTowards(a, b, 500)), 0, 1e-3f);
    EXPECT_EQ(Mathf::Angle(a, -a), 0);
}
