/*
 * Tests the interpolators on a simple time type, then the Interpolation object that wraps one of
 * them. An interpolator holds a few time-ordered samples and evaluates the segment between the two
 * latest, also outside it. Interpolation adds a remembered current value, an update event and an
 * optional error correction, which hides the jump when new samples change the curve. Resetting the
 * correction compares the value last shown with what the curve gives now for that same time.
 * Expected values are small numbers that can be followed by hand.
 */
#include "ui/widgets/interpolation/Interpolation.h"
#include "ui/widgets/interpolation/Interpolators.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Torvane::Maths;

/// Seconds, normalised linearly between two samples.
struct Seconds {
    float value = 0;
    // This object is the start of the span. The result is not clamped: from 1 to 3, time 2 gives
    // 0.5 and time 5 gives 2, which is what makes extrapolation possible. Start and end must
    // differ, as their difference is the divisor.
    [[nodiscard]] ConstantNormalisedTime CreateNormalisedTime(const Seconds& end,
                                                              const Seconds& current) const {
        return ConstantNormalisedTime((current.value - value) / (end.value - value));
    }
    // Defaulting the three-way comparison also supplies ==, so samples can be both ordered and
    // matched by time.
    friend auto operator<=>(const Seconds&, const Seconds&) = default;
};

using Linear = Vector3LinearInterpolator<Seconds>;

TEST(Interpolator, ANewOneAnswersItsInitialDataAtEveryTime) {
    Linear linear({1}, {3, 4, 5});
    // One sample forms no segment, so times before and after it get the same answer.
    for (const float t : {-10.0f, 0.0f, 1.0f, 99.0f})
        EXPECT_EQ(linear.Interpolate({t}), glm::vec3(3, 4, 5));
}

TEST(Interpolator, LinearBlendsAndExtrapolatesAlongTheLastSegment) {
    Linear linear({0}, {1, 0, 0});
    linear.AddDataPoint({1}, {3, 2, 0});
    const struct {
        float time;
        // The segment rises by (2, 2, 0) a second. Time 2 lies one second past its end and gives
        // (1, 0, 0) + 2 x (2, 2, 0) = (5, 4, 0).
        glm::vec3 expected;
    } cases[] = {{0, {1, 0, 0}}, {1, {3, 2, 0}}, {0.5f, {2, 1, 0}}, {2, {5, 4, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(linear.Interpolate({c.time}), c.expected) << c.time;
}

TEST(Interpolator, KeepsTheThreeLatestAndBlendsTheTwoLatest) {
    Linear linear({0}, {0, 0, 0});
    linear.AddDataPoint({1}, {10, 0, 0});
    linear.AddDataPoint({2}, {20, 0, 0});
    // Only the samples at 1 and 2 count: halfway between 10 and 20 is 15.
    EXPECT_EQ(linear.Interpolate({1.5f}).x, 15.0f);
    // With four samples the earliest goes, and here that is the new one, so neither the front nor
    // the result changes.
    linear.AddDataPoint({-1}, {-100, 0, 0}); // earlier than all: inserted first, dropped at once
    EXPECT_EQ(linear.DataToInterpolate().front().time.value, 0.0f);
    EXPECT_EQ(linear.Interpolate({1.5f}).x, 15.0f);
    linear.AddDataPoint({3}, {40, 0, 0}); // drops the earliest
    ASSERT_EQ(linear.DataToInterpolate().size(), 3U);
    EXPECT_EQ(linear.DataToInterpolate().front().time.value, 1.0f);
    // The segment is now 2 to 3, so halfway between 20 and 40 gives 30.
    EXPECT_EQ(linear.Interpolate({2.5f}).x, 30.0f);
    // A reset leaves just the given sample, which again answers for every time, even 0.
    linear.Reset({5}, {7, 7, 7});
    EXPECT_EQ(linear.DataToInterpolate().size(), 1U);
    EXPECT_EQ(linear.Interpolate({0}), glm::vec3(7, 7, 7));
}

TEST(Interpolator, ALaterSampleOfAnEqualTimeSitsBeforeTheEarlierOne) {
    Linear linear({0}, {0, 0, 0});
    linear.AddDataPoint({1}, {1, 0, 0});
    // The order becomes 0, then the newer sample, then the older one. Nothing is interpolated
    // here, because the last two share a time and Seconds has no span to divide by.
    linear.AddDataPoint({1}, {2, 0, 0});
    const auto& held = linear.DataToInterpolate();
    ASSERT_EQ(held.size(), 3U);
    EXPECT_EQ(held[1].data.x, 2.0f);
    EXPECT_EQ(held[2].data.x, 1.0f);
}

TEST(Interpolator, HermiteMeetsItsSamplesExactly) {
    // item1 is the position and item2 the velocity. At both sample times each must come back
    // exactly, hence the plain equality.
    Vector3CubicHermiteInterpolator<Seconds> hermite({0}, PositionVelocity({1, 2, 3}, {0.5f, 0, -1}));
    hermite.AddDataPoint({2}, PositionVelocity({4, -2, 7}, {3, 1, 0}));
    const PositionVelocity start = hermite.Interpolate({0});
    const PositionVelocity end = hermite.Interpolate({2});
    EXPECT_EQ(start.item1, glm::vec3(1, 2, 3));
    EXPECT_EQ(start.item2, glm::vec3(0.5f, 0, -1));
    EXPECT_EQ(end.item1, glm::vec3(4, -2, 7));
    EXPECT_EQ(end.item2, glm::vec3(3, 1, 0));
    // midway with zero tangents on a straight pair: the midpoint, moving at 1.5 × the gap
    Vector3CubicHermiteInterpolator<Seconds> flat({0}, PositionVelocity({0, 0, 0}, {0, 0, 0}));
    flat.AddDataPoint({1}, PositionVelocity({2, 0, 0}, {0, 0, 0}));
    // The blend 3t² - 2t³ is 0.5 at t = 0.5, so the position is 1. Its slope 6t(1 - t) is 1.5
    // there, and 1.5 x the gap of 2 gives a velocity of 3.
    const PositionVelocity middle = flat.Interpolate({0.5f});
    EXPECT_FLOAT_EQ(middle.item1.x, 1.0f);
    EXPECT_FLOAT_EQ(middle.item2.x, 3.0f);
}

TEST(Interpolator, RotationsAndNormalsBlendSpherically) {
    // The quaternion's first argument is w, so this is the identity; half of the 90 degree turn is
    // 45.
    QuaternionLinearInterpolator<Seconds> rotation({0}, glm::quat(1, 0, 0, 0));
    rotation.AddDataPoint({1}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const glm::quat half = rotation.Interpolate({0.5f});
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.0f, 1e-3f);
    NormalLinearInterpolator<Seconds> direction({0}, Normal::right);
    direction.AddDataPoint({1}, Normal::forward);
    // Twice the quarter turn ends at the opposite of right. A straight blend of the vectors,
    // normalised, would keep a large forward part, so z near 0 shows that the path follows the
    // sphere.
    const Normal past = direction.Interpolate({2}); // unclamped: on past forward to left
    EXPECT_NEAR(past.x(), -1.0f, 1e-4f);
    EXPECT_NEAR(past.z(), 0.0f, 1e-4f);
}

TEST(Interpolator, DebugDrawingOnlyWhenSwitchedOnAndNeverChangesTheResult) {
    Torvane::Helper::DebugLines lines;
    InterpolatorDebug debug;
    // Only pointers are handed over. lines and debug are declared before the interpolator and so
    // outlive it.
    debug.lines = &lines;
    Linear linear({0}, {0, 0, 0});
    linear.AddDataPoint({1}, {1, 0, 0});
    linear.SetDebug(&debug);
    const glm::vec3 quiet = linear.Interpolate({0.5f});
    // Debugging is attached but switched off, so nothing is drawn yet.
    EXPECT_TRUE(lines.Lines().empty());
    debug.renderDebugLines = true;
    EXPECT_EQ(linear.Interpolate({0.5f}), quiet);
    ASSERT_EQ(lines.Lines().size(), 3U); // a crosshair of half-size 0.05 at the result
    // The result at 0.5 is x = 0.5, and the first line starts half a crosshair before it: 0.5 -
    // 0.05 = 0.45.
    EXPECT_FLOAT_EQ(lines.Lines()[0].from.x, 0.45f);
    EXPECT_EQ(lines.Lines()[0].colour, (Engine::Colour{1, 0, 1, 1}));
    EXPECT_EQ(lines.Lines()[0].remainingSeconds, 10.0f);
}

/// Adds a fixed offset for one calculation, or until a time, and records what it was given.
class OffsetCorrection final : public BaseInterpolatorErrorCorrection<Seconds, glm::vec3> {
public:
    explicit OffsetCorrection(float length) : length(length) {}
    void Reset(const Seconds& start, const glm::vec3& shown, const glm::vec3& corrected) override {
        // The error is what must be added to the new curve to get the value last shown, so the
        // first corrected value continues without a jump.
        error = shown - corrected;
        BaseInterpolatorErrorCorrection::Reset(start, shown, corrected);
    }
    glm::vec3 error{0.0f};

protected:
    // Returning true ends the correction: the tests below find it disabled after such a call, and
    // later values are left uncorrected.
    bool Apply(const Seconds& time, const glm::vec3& data, glm::vec3& corrected) override {
        // A length of 0 puts start and end at the same time, which can't be normalised, so this
        // case is answered before the division.
        if (length == 0) {
            corrected = data + error; // all at once, for one value
            return true;
        }
        // Capped at 1 so that a time past the end can't turn the remaining share negative. With an
        // error of -20, a curve at 30 and half the length gone, the result is 30 - 10 = 20.
        const float progress = std::min(CalculateNormalisedTime(time), 1.0f);
        corrected = data + error * (1.0f - progress);
        return progress >= 1.0f;
    }
    Seconds CalculateEndTime(const Seconds& start) override { return {start.value + length}; }

private:
    float length;
};

TEST(Interpolation, CalculatesKeepsAndAnnouncesTheValue) {
    auto interpolation = Interpolation<Seconds, glm::vec3>::Create<Linear>({0}, {0, 0, 0});
    interpolation->AddDataPoint({1}, {2, 0, 0});
    EXPECT_EQ(interpolation->currentData(), glm::vec3(0)); // adding recalculates nothing
    EXPECT_EQ(interpolation->CalculateInterpolatedData({0.5f}).x, 1.0f);
    EXPECT_EQ(interpolation->currentData().x, 1.0f); // also with nobody listening
    std::vector<float> heard;
    // Time and value are summed into one number, so 1 + 2 = 3 confirms both arguments.
    interpolation->onUpdate.Subscribe(
        [&](Seconds time, glm::vec3 data) { heard.push_back(time.value + data.x); });
    interpolation->CalculateInterpolatedData({1});
    EXPECT_EQ(heard, (std::vector<float>{3.0f}));
    interpolation->ResetErrorCorrection({1}); // none: nothing happens
    EXPECT_EQ(interpolation->CalculateInterpolatedData({1}).x, 2.0f);
    // Unlike adding a sample, a reset changes the current value at once; it also drops the old
    // samples, so time 0 gives 9 as well.
    interpolation->Reset({4}, {9, 9, 9});
    EXPECT_EQ(interpolation->currentData(), glm::vec3(9, 9, 9));
    EXPECT_EQ(interpolation->CalculateInterpolatedData({0}), glm::vec3(9, 9, 9));
}

TEST(Interpolation, ACorrectionDoneAtOnceCorrectsExactlyOneValue) {
    auto owned = std::make_unique<OffsetCorrection>(0.0f);
    // The reference is taken before ownership moves into the interpolation and is valid as long as
    // that object keeps the correction.
    OffsetCorrection& correction = *owned;
    auto interpolation = Interpolation<Seconds, glm::vec3>::Create<Linear>({0}, {0, 0, 0}, std::move(owned));
    EXPECT_FALSE(correction.isEnabled());
    interpolation->AddDataPoint({1}, {4, 0, 0});
    interpolation->CalculateInterpolatedData({1}); // shows 4
    interpolation->AddDataPoint({2}, {6, 0, 0});   // the curve at 1 still gives 4
    interpolation->AddDataPoint({3}, {10, 0, 0});  // (2, 6)-(3, 10) now gives 2 at time 1
    // The error is measured at time 1, the last one calculated, not at the time passed in: at 3
    // the curve gives 10, which would make the error -6 instead of 2.
    interpolation->ResetErrorCorrection({3});
    EXPECT_TRUE(correction.isEnabled());
    EXPECT_EQ(correction.error, glm::vec3(2, 0, 0)); // shown 4, the curve now 2
    // The curve's 10 plus the error of 2; the correction ends with this value.
    EXPECT_EQ(interpolation->CalculateInterpolatedData({3}).x, 12.0f);
    EXPECT_FALSE(correction.isEnabled());
    EXPECT_EQ(interpolation->CalculateInterpolatedData({3}).x, 10.0f); // uncorrected again
}

TEST(Interpolation, ACorrectionBlendsOutOverItsLength) {
    auto owned = std::make_unique<OffsetCorrection>(2.0f);
    OffsetCorrection& correction = *owned;
    auto interpolation = Interpolation<Seconds, glm::vec3>::Create<Linear>({0}, {0, 0, 0}, std::move(owned));
    interpolation->AddDataPoint({1}, {10, 0, 0});
    interpolation->CalculateInterpolatedData({1}); // shows 10
    interpolation->AddDataPoint({2}, {30, 0, 0});
    // Both latest samples are 30, so the line through them is flat and also gives 30 back at time
    // 1, where 10 was shown.
    interpolation->AddDataPoint({3}, {30, 0, 0}); // the curve at 1 now gives 30
    interpolation->ResetErrorCorrection({1});     // until time 3
    EXPECT_EQ(correction.error, glm::vec3(-20, 0, 0));
    EXPECT_EQ(interpolation->CalculateInterpolatedData({2}).x, 20.0f); // halfway
    EXPECT_TRUE(correction.isEnabled());
    // Progress reaches 1 here, so no error is left and the correction switches itself off.
    EXPECT_EQ(interpolation->CalculateInterpolatedData({3}).x, 30.0f);
    EXPECT_FALSE(correction.isEnabled());
    interpolation->Reset({5}, {1, 1, 1}); // the correction is left as it is
    EXPECT_FALSE(correction.isEnabled());
}

} // namespace
