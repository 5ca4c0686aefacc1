/*
 * Checks a cubic Hermite curve in three dimensions and its use for recording an animation. The
 * first tests work the formulas and the spline directly: the spline sorts its nodes by time, finds
 * the segment for a given time and evaluates it in local time. The later tests share a fixture
 * with a two-second clip that slides and turns an object; sampling the clip poses that object, and
 * the poses become spline nodes.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Application.h"
#include "engine/app/ManualClock.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"
#include "ui/widgets/splines/AnimationHelper.h"
#include "ui/widgets/splines/HermiteSpline3.h"

#include <gtest/gtest.h>

namespace {

using Torvane::Maths::HermiteSpline3;
using Node = HermiteSpline3::Node;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(HermiteSpline3, TwoFlatNodesGiveTheirValuesAndTheMidpoint) {
    const glm::vec3 a{0, 0, 0}, b{2, 4, 6};
    const HermiteSpline3 spline({Node(a, {}, 0), Node(b, {}, 1)});
    EXPECT_EQ(spline.CalculateValue(0), a);
    EXPECT_EQ(spline.CalculateValue(1), b);
    ExpectNear(spline.CalculateValue(0.5f), (a + b) / 2.0f);
}

TEST(HermiteSpline3, InnerNodesEndTheirSegmentAndOutsideTimesUseTheEndSegments) {
    const HermiteSpline3 spline(
        {Node({0, 0, 0}, {1, 0, 0}, 0), Node({1, 1, 0}, {0, 1, 0}, 0.25f), Node({3, 0, 0}, {0, 0, 2}, 1)});
    // 0.25 is both the end of the first segment and the start of the second, and the exact
    // comparison holds the shared node to its own values.
    EXPECT_EQ(spline.CalculateValue(0.25f), glm::vec3(1, 1, 0));
    EXPECT_EQ(spline.CalculateGradient(0.25f), glm::vec3(0, 1, 0));
    // before 0: the first segment at a negative local time, the first node's gradient exactly
    const float t = -0.25f / 0.25f;
    ExpectNear(spline.CalculateValue(-0.25f), Torvane::Maths::SplineHelper::Hermite::CalculateValue(
                                                  {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, t));
    EXPECT_EQ(spline.CalculateGradient(-0.25f), glm::vec3(1, 0, 0));
    EXPECT_EQ(spline.CalculateGradient(2.0f), glm::vec3(0, 0, 2));
    glm::vec3 value, gradient;
    spline.CalculateValueAndGradient(0.625f, value, gradient); // halfway through the second segment
    ExpectNear(gradient, {0, 0.5f, 1});
    // The tangents go in as given, not scaled by the segment's span of 0.75.
    ExpectNear(value, Torvane::Maths::SplineHelper::Hermite::CalculateValue({1, 1, 0}, {0, 1, 0}, {3, 0, 0},
                                                                            {0, 0, 2}, 0.5f));
}

TEST(HermiteSpline3, LengthIsMeasuredInTheOrderGivenAndNodesAreSortedByTime) {
    const HermiteSpline3 spline(
        {Node({0, 0, 0}, {}, 0), Node({10, 0, 0}, {}, 1), Node({5, 0, 0}, {}, 0.5f)}); // 10 then 5
    // 10 forward and 5 back gives 15. Measured after sorting it would be 10, so the length must be
    // taken before the nodes are put in order.
    EXPECT_FLOAT_EQ(spline.Length(), 15.0f);
    std::vector<float> times;
    for (const Node& node : spline)
        times.push_back(node.NormalisedTime());
    EXPECT_EQ(times, (std::vector<float>{0, 0.5f, 1}));
    EXPECT_THROW(HermiteSpline3({Node({}, {}, 0)}), Engine::ArgumentError);
}

TEST(HermiteFormulas, GradientBlendsTangentsClampedAndValueIsTheCubic) {
    using H = Torvane::Maths::SplineHelper::Hermite;
    const glm::vec3 p0{1, 0, 0}, m0{0, 2, 0}, p1{5, 0, 0}, m1{0, 0, 4};
    EXPECT_EQ(H::CalculateGradient(p0, m0, p1, m1, 2.0f), m1);
    EXPECT_EQ(H::CalculateGradient(p0, m0, p1, m1, -1.0f), m0);
    ExpectNear(H::CalculateGradient({9, 9, 9}, m0, {7, 7, 7}, m1, 0.5f), {0, 1, 2}); // positions unused
    // At 0.5 the positions weigh 1/2 each and the tangents 1/8 and -1/8: x is (1 + 5) / 2 = 3, y
    // is 2 / 8 and z is -4 / 8.
    ExpectNear(H::CalculateValue(p0, m0, p1, m1, 0.5f), {3, 0.25f, -0.5f});
    // Unlike the gradient, the value is not clamped: at 2 the cubic's weights are 5, 2, -4 and 4,
    // so the curve runs on past its end.
    ExpectNear(H::CalculateValue(p0, m0, p1, m1, 2.0f), p0 * 5.0f + m0 * 2.0f - p1 * 4.0f + m1 * 4.0f);
}

class Recording : public ::testing::Test {
protected:
    Recording() {
        Engine::AnimationClip& clip = Engine::DataAsset::Create<Engine::AnimationClip>();
        Engine::ClipTrack position;
        position.property = Engine::ClipProperty::Position;
        position.channels = {Engine::AnimationCurve::Linear(0, 0, 2, 8),
                             Engine::AnimationCurve::Constant(0, 2, 1),
                             Engine::AnimationCurve::Constant(0, 2, 0)};
        Engine::ClipTrack rotation;
        rotation.property = Engine::ClipProperty::Rotation;
        rotation.channels = {Engine::AnimationCurve::Constant(0, 2, 0),
                             Engine::AnimationCurve::Linear(0, 0, 2, 90),
                             Engine::AnimationCurve::Constant(0, 2, 0)};
        clip.AddTrack(position);
        clip.AddTrack(rotation);
        clip.SetLength(2);
        // A looping clip could wrap its end time to 0, but the tests expect the end pose, x = 8,
        // at normalised time 1.
        clip.SetLoop(true);
        player.AddClip(clip, "Slide");
    }

    // Members are initialised in the order declared: the application has to exist before the
    // object is created, and the player needs its object.
    Engine::Application app{std::make_unique<Engine::ManualClock>()};
    Engine::SceneObject& mover = Engine::SceneObject::Create("Mover");
    Engine::ClipPlayer& player = mover.AddComponent<Engine::ClipPlayer>();
};

TEST_F(Recording, FourSamplesGiveFiveNodesFromStartToEndPose) {
    // Four samples mean four equal steps of 0.25, plus one more node for the end.
    const HermiteSpline3 spline =
        Torvane::AnimationHelper::ConvertAnimationToHermiteSpline(player, "Slide", 4);
    ASSERT_EQ(spline.Nodes().size(), 5U);
    const float times[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(spline.Nodes()[i].NormalisedTime(), times[i], 1e-6f);
        ExpectNear(spline.Nodes()[i].Value(), {8 * times[i], 1, 0}, 1e-4f);
    }
    // The gradient is the object's forward direction, of length 1, not its speed along x.
    ExpectNear(spline.Nodes()[0].Gradient(), {0, 0, 1}, 1e-4f);
    ExpectNear(spline.Nodes()[4].Gradient(), {1, 0, 0}, 1e-4f); // turned 90° about y: forward is +x
    EXPECT_FLOAT_EQ(spline.Length(), 8.0f);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Speed(), 0.0f);
    EXPECT_NEAR(mover.GetTransform().Position().x, 8.0f, 1e-4f); // left at its end pose
    EXPECT_THROW((void)Torvane::AnimationHelper::ConvertAnimationToHermiteSpline(player, "Missing", 4),
                 Engine::KeyNotFoundError);
}

TEST_F(Recording, SamplingPosesAtOnceAndStopsWhenAsked) {
    player.Play("Slide");
    // No frame runs before the check, so the call itself must write the pose: 0.25 of 2 seconds is
    // 0.5 s, where x is 2.
    Torvane::AnimationHelper::SampleAnimationNormalizedTime(player, 0.25f, true);
    EXPECT_NEAR(mover.GetTransform().Position().x, 2.0f, 1e-4f);
    EXPECT_FALSE(player.IsPlaying());
    // The player was stopped above; with false it is left playing after the sample at 1.5 s, where
    // x is 6.
    Torvane::AnimationHelper::SampleAnimationTime(player, 1.5f, false);
    EXPECT_NEAR(mover.GetTransform().Position().x, 6.0f, 1e-4f);
    EXPECT_TRUE(player.IsPlaying());
}

} // namespace
