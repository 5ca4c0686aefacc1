/*
 * Checks angles, unit vectors, fixed-point numbers, stepped motion, interpolation helpers and two
 * camera components against values worked out by hand. The arithmetic tests call value types and
 * static functions directly and keep no state between them. The scene tests use a fixture that
 * builds a fresh application on a manual clock, because name paths need live objects and the
 * camera components act when added and again when a frame runs. The screen size reaches those
 * components through the global ScreenMetrics, so it has to be set before they are added.
 */
#include "data/device/ScreenMetrics.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/base/Errors.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "ui/widgets/maths/FixedPoint.h"
#include "ui/widgets/maths/GeometryHelpers.h"
#include "ui/widgets/maths/HorizontalView.h"
#include "ui/widgets/maths/MathfHelper.h"
#include "ui/widgets/maths/NewtonianMotion.h"
#include "ui/widgets/maths/Normal.h"

#include <cmath>
#include <gtest/gtest.h>

using Torvane::Maths::Angle;
using Torvane::Maths::EulerAngles;
using Torvane::Maths::Normal;

namespace {

const Engine::NumberStyle& Invariant() { return Engine::NumberStyle::Invariant(); }

// The fixed-point templates take their count of fraction bits as a type; 8 bits give a scale of
// 2^8 = 256.
struct EightBits final : Torvane::Maths::ILiteralInteger {
    [[nodiscard]] int value() const override { return 8; }
};

} // namespace

TEST(Angle, ConvertsWithFixedFactorsAndIsNeverWrapped) {
    EXPECT_FLOAT_EQ(Angle::FromDegrees(180).ToRadians(), 3.1415927f);
    EXPECT_FLOAT_EQ(Angle::degrees90.ToDegrees(), 90.0f);
    EXPECT_EQ(Angle::degrees90.ToString(Invariant()), "90.0°");
    const Angle beyond = Angle::degrees360 + Angle::degrees90;
    // 450 degrees is 2.5 pi; a sum wrapped into one turn would read 1.5707964 here and fail the
    // comparison below too.
    EXPECT_FLOAT_EQ(beyond.ToRadians(), 7.853982f);
    EXPECT_GT(beyond, Angle::degrees360);
    // Normalise divides by the given maximum, 270 / 90 = 3, and the flag decides whether the
    // quotient is capped at 1.
    EXPECT_FLOAT_EQ(Angle::degrees270.Normalise(Angle::degrees90, true), 1.0f);
    EXPECT_FLOAT_EQ(Angle::degrees270.Normalise(Angle::degrees90, false), 3.0f);
    EXPECT_FLOAT_EQ(Angle::Lerp(Angle::zero, Angle::degrees90, 2).ToRadians(), Angle::degrees90.ToRadians());
    EXPECT_FLOAT_EQ((-Angle::degrees90).Abs().ToRadians(), Angle::degrees90.ToRadians());
}

TEST(Angle, EulerAnglesFromDegreesReadBackAsRadiansAndText) {
    // The last argument marks the three numbers as degrees.
    const EulerAngles angles(90, 0, 0, true);
    EXPECT_FLOAT_EQ(angles.ToRadians().x, 1.5707964f);
    EXPECT_EQ(angles.ToRadians().y, 0.0f);
    EXPECT_EQ(angles.ToString(Invariant()), "{90.0°, 0.0°, 0.0°}");
}

// Rounding may put the dot product of (nearly) equal or opposite unit vectors just past +-1.
TEST(Angle, AngleBetweenEqualOrOppositeNormalsIsNeverNotANumber) {
    const glm::vec3 tilted(0.013f, 0.37f, 0.81f);
    const Normal a = Normal::FromNonNormalisedVector(tilted);
    const Normal b = Normal::FromNonNormalisedVector(-tilted);
    ASSERT_GT(Normal::Dot(a, a), 1.0f); // the case that needs the clamp
    for (const auto& [from, to, expected] : {std::tuple{a, a, 0.0f}, std::tuple{a, b, 3.1415927f}}) {
        const float between = Angle::CalculateAngleBetween(from, to).ToRadians();
        EXPECT_FALSE(std::isnan(between));
        // The arc cosine is very steep near 1: a dot product one float step below 1 already gives
        // about 0.00035 radians, hence the wide tolerance.
        EXPECT_NEAR(between, expected, 1e-3f);
        EXPECT_FALSE(std::isnan(Normal::AngleBetween(from, to).ToRadians()));
    }
    // Neither vector has unit length, so the function must divide by the lengths itself; the
    // two-component one counts as lying in the plane z = 0.
    EXPECT_NEAR(Angle::CalculateAngleBetween(glm::vec3(0, 3, 0), glm::vec2(2, 0)).ToDegrees(), 90.0f, 1e-4f);
}

TEST(Normal, AcceptsOnlyNearlyUnitVectorsAndRenormalisesThem) {
    EXPECT_THROW((void)Normal::FromNormalisedVector(0, 0, 2), Engine::ArgumentError);
    try {
        (void)Normal::FromNormalisedVector(0, 0.5f, 0);
    } catch (const Engine::ArgumentError& error) {
        EXPECT_NE(std::string(error.what()).find("vector is non-normalised. magnitudeSquared=0.25"),
                  std::string::npos);
    }
    // The squared length is about 1.0008, close enough to be let in, yet the stored vector is
    // scaled back to exactly unit length.
    const Normal accepted = Normal::FromNormalisedVector(0, 0, 1.0004f);
    EXPECT_FLOAT_EQ(accepted.z(), 1.0f);
    // A vector without a direction stays zero instead of becoming NaN through a division by its
    // length; the cross product of parallel normals ends the same way.
    EXPECT_EQ(Normal::FromNonNormalisedVector(0, 0, 0).ToVector3(), glm::vec3(0));
    EXPECT_EQ(Normal::Cross(Normal::up, Normal::up).ToVector3(), glm::vec3(0));
    EXPECT_TRUE(Normal::Cross(Normal::right, Normal::up) == Normal::forward);
}

TEST(Normal, SlerpAndProjectionStayOfUnitLength) {
    const Normal half = Normal::Slerp(Normal::right, Normal::forward, 0.5f);
    EXPECT_NEAR(half.x(), 0.7071068f, 1e-5f);
    EXPECT_NEAR(half.z(), 0.7071068f, 1e-5f);
    EXPECT_TRUE(Normal::Slerp(Normal::right, Normal::forward, 3) == Normal::forward);
    // Opposite directions have no single arc between them, and the sine of their angle, the usual
    // divisor of a slerp, is zero. Any unit vector at right angles to both is accepted, so x and z
    // are not tested.
    const Normal across = Normal::SlerpUnclamped(Normal::up, Normal::down, 0.5f);
    EXPECT_NEAR(glm::length(across.ToVector3()), 1.0f, 1e-5f);
    EXPECT_NEAR(across.y(), 0.0f, 1e-5f);
    // Removing the part along up leaves (0.707, 0, 0), which must then be stretched back to unit
    // length.
    const Normal flat = Normal::ProjectOnPlane(Normal::FromNonNormalisedVector(1, 1, 0), Normal::up);
    EXPECT_TRUE(flat == Normal::right);
}

TEST(FixedPoint, StoresTheScaledNumberTruncatedTowardZero) {
    const Torvane::Maths::FixedPoint16<EightBits> positive(1.5f);
    EXPECT_EQ(positive.value, 384);
    EXPECT_EQ(positive.ToFloat(), 1.5f);
    const Torvane::Maths::FixedPoint16<EightBits> negative(-1.999f);
    // -1.999 * 256 is -511.744; dropping the fraction gives -511, where rounding down would give
    // -512 and read back as -2.
    EXPECT_EQ(negative.value, -511);
    EXPECT_EQ(negative.ToFloat(), -1.99609375f);
    const Torvane::Maths::FixedPoint32<EightBits> wide(1000.25);
    EXPECT_EQ(wide.value, 256064);
    EXPECT_EQ(wide.ToString(), "1,000.250");
}

TEST(NewtonianMotion, StepsInTenthsRoundingUpAndTakingAtLeastOne) {
    using Torvane::Helper::NewtonianMotion;
    const glm::vec3 velocity(1, 0, 0);
    // 0.25 s holds 2.5 steps of 0.1 s, rounded up to three, so the result overshoots the exact
    // 0.25.
    EXPECT_NEAR(NewtonianMotion::CalculateFinalPosition({}, velocity, {}, 0.25f).x, 0.3f, 1e-5f);
    EXPECT_NEAR(NewtonianMotion::CalculateFinalPosition({}, velocity, {}, 0).x, 0.1f, 1e-6f);
    // Two steps under gravity: the second one moves with the speed after one step.
    const glm::vec3 fallen = NewtonianMotion::CalculateFinalPosition({}, {}, {0, -10, 0}, 0.2f);
    // The first step moves nothing and leaves a speed of -1, the second moves -1 * 0.1. The exact
    // formula would give -0.2, so the stepping itself is what is pinned down.
    EXPECT_NEAR(fallen.y, -0.1f, 1e-5f);
    EXPECT_EQ(NewtonianMotion::CalculateTime(2, 10, 0), 5);
    EXPECT_THROW((void)NewtonianMotion::CalculateTime(2, 10, 1), Engine::NotSupportedError);
    // Solves distance = v * t + a * t * t / 2 for v: (10 - 4) / 2 = 3.
    EXPECT_FLOAT_EQ(NewtonianMotion::CalculateInitialVelocity(10, 2, 2), 3);
    Engine::RenderList list;
    NewtonianMotion::DebugRender(list, {}, velocity, {}, 0.25f);
    ASSERT_EQ(list.lines.size(), 1u);
    EXPECT_NEAR(list.lines[0].to.x, 0.3f, 1e-5f);
}

TEST(MathfHelper, DoubleHelpersClamp) {
    EXPECT_EQ(Torvane::MathfHelper::Lerp(10, 20, 1.5), 20);
    EXPECT_EQ(Torvane::MathfHelper::Lerp(10, 20, 0.25), 12.5);
    EXPECT_EQ(Torvane::MathfHelper::Clamp01(-0.5), 0);
    // These values lie far beyond the range of float, so a detour through single precision would
    // turn both into infinity.
    EXPECT_EQ(Torvane::MathfHelper::Max(1e300, 2e300), 2e300);
    EXPECT_EQ(Torvane::MathfHelper::Abs(-3.5), 3.5);
}

TEST(RectHelper, InterpolatesEachEdge) {
    const Engine::FloatRect middle =
        Torvane::Helper::RectHelper::Lerp({0, 0, 10, 10}, {10, 10, 20, 20}, 0.5f);
    EXPECT_EQ(middle, (Engine::FloatRect{5, 5, 15, 15}));
    EXPECT_EQ(Torvane::Helper::RectHelper::Lerp({0, 0, 10, 10}, {10, 10, 20, 20}, 4),
              (Engine::FloatRect{10, 10, 20, 20}));
}

class CameraHelpers : public ::testing::Test {
protected:
    // Runs after each test of the fixture, so an error the application collected fails a test
    // whose own checks passed.
    void TearDown() override { EXPECT_TRUE(app.Errors().empty()); }
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
};

TEST_F(CameraHelpers, PathOfNamesStartsWithTheScene) {
    Engine::Scene& level = app.CreateScene("Level");
    Engine::SceneObject& root = Engine::SceneObject::Create("Root", &level);
    Engine::SceneObject& child = Engine::SceneObject::Create("Child", &level);
    Engine::SceneObject& leaf = Engine::SceneObject::Create("Leaf", &level);
    child.GetTransform().SetParent(&root.GetTransform());
    leaf.GetTransform().SetParent(&child.GetTransform());
    EXPECT_EQ(Torvane::Helper::TransformHelper::GetPathOfNames(leaf.GetTransform()), "Level:Root/Child/Leaf");
}

TEST_F(CameraHelpers, HoldTheHorizontalViewOnALandscapeScreen) {
    Torvane::ScreenMetrics::Current() = {1920, 1080, 0, {0, 0, 1920, 1080}};
    Engine::SceneObject& object = Engine::SceneObject::Create("Camera");
    auto& camera = object.AddComponent<Engine::ViewCamera>();
    object.AddComponent<Torvane::HorizontalFov>();
    object.AddComponent<Torvane::HorizontalSize>();
    // Read without running a frame, so the components must already have acted when added. The
    // value is 2 * atan(tan(22.5°) * 1080 / 1920), the vertical angle that goes with 45 degrees
    // across.
    EXPECT_NEAR(camera.fieldOfView, 26.23f, 0.01f);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 2.8125f);
    // Turning the screen changes nothing by itself; the frame run next lets the component notice
    // and recompute the size.
    Torvane::ScreenMetrics::Current() = {1080, 1920, 0, {0, 0, 1080, 1920}};
    app.RunFrame(1.0 / 60);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f * 1920 / 1080);
}

TEST_F(CameraHelpers, WithoutACameraTheyDisableThemselves) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Empty");
    EXPECT_FALSE(object.AddComponent<Torvane::HorizontalFov>().Enabled());
    EXPECT_FALSE(object.AddComponent<Torvane::HorizontalSize>().Enabled());
}
