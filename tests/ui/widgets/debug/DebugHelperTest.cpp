/*
 * Checks the lines that DebugHelper's shapes add to a DebugLines store, and how long the store
 * keeps them. The shape tests read the store back by index, so they fix the order of the lines as
 * well as their geometry. Attributes are passed by pointer and decide which of colour, duration
 * and depth test replace the defaults. The last test calls Emit frame by frame until the store has
 * emptied itself.
 */
#include "ui/widgets/debug/DebugHelper.h"

#include "engine/base/Errors.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Torvane::Helper::DebugHelper;
using Torvane::Helper::DebugLines;
using Torvane::Maths::Normal;
using Attributes = DebugHelper::LineAttributes;

// The tolerance takes up the rounding of sines and normalised vectors; the float cosine of 90
// degrees, for one, is not exactly 0. A NaN fails here too, as it is near nothing.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(DebugHelper, FanAndStripDrawOneLineFewerThanPoints) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (std::size_t count = 0; count <= points.size(); ++count) {
        const std::span<const glm::vec3> some(points.data(), count);
        DebugLines fan, strip;
        DebugHelper::DrawLineFan(fan, some);
        DebugHelper::DrawLineStrip(strip, some);
        // No points and a single point both draw nothing. The test for fewer than 2 also keeps
        // count - 1 from wrapping round to a huge unsigned number when count is 0.
        const std::size_t expected = count < 2 ? 0 : count - 1;
        ASSERT_EQ(fan.Lines().size(), expected) << count;
        ASSERT_EQ(strip.Lines().size(), expected) << count;
        for (std::size_t i = 0; i < expected; ++i) {
            // With four points the fan joins 0-1, 0-2 and 0-3, while the strip joins 0-1, 1-2 and
            // 2-3.
            EXPECT_EQ(fan.Lines()[i].from, points[0]);
            EXPECT_EQ(fan.Lines()[i].to, points[i + 1]);
            EXPECT_EQ(strip.Lines()[i].from, points[i]);
            EXPECT_EQ(strip.Lines()[i].to, points[i + 1]);
        }
    }
}

// All five lines start at the tip. For an arrow 4 long the barbs end 1 behind the tip and 0.4 to
// its side. The side axes come from cross products: up × +z gives c = +x, and c × +z gives b = -y.
// An arrow along z cannot start from forward, because the cross product of parallel vectors is
// zero and the head would have no width.
TEST(DebugHelper, ArrowHeadIsBuiltFromTheAxisAwayFromItsDirection) {
    struct Case {
        glm::vec3 to;
        std::vector<glm::vec3> ends; // shaft end, then the c barbs, then the b barbs
    };
    const std::vector<Case> cases{
        // along +z the head is built from up: c = +x, b = -y
        {{0, 0, 4}, {{0, 0, 0}, {0.4f, 0, 3}, {-0.4f, 0, 3}, {0, -0.4f, 3}, {0, 0.4f, 3}}},
        // along +x from forward: c = +y, b = -z
        {{4, 0, 0}, {{0, 0, 0}, {3, 0.4f, 0}, {3, -0.4f, 0}, {3, 0, -0.4f}, {3, 0, 0.4f}}},
    };
    for (const Case& c : cases) {
        DebugLines lines;
        DebugHelper::DrawArrow(lines, glm::vec3(0), c.to);
        ASSERT_EQ(lines.Lines().size(), 5U);
        for (std::size_t i = 0; i < 5; ++i) {
            ExpectNear(lines.Lines()[i].from, c.to);
            ExpectNear(lines.Lines()[i].to, c.ends[i]);
        }
    }
}

TEST(DebugHelper, ArrowAlongANormalAndAZeroArrow) {
    DebugLines lines;
    DebugHelper::DrawArrow(lines, glm::vec3(1, 0, 0), Normal::up, 2.0f);
    ExpectNear(lines.Lines()[0].from, {1, 2, 0});
    DebugHelper::DrawArrow(lines, glm::vec3(1, 0, 0), Normal::up);
    ExpectNear(lines.Lines()[5].from, {1, 1, 0});
    lines.Clear();
    // Start and end coincide, so there is no direction to normalise. The arrow must still give
    // five lines with finite ends.
    DebugHelper::DrawArrow(lines, glm::vec3(2, 2, 2), glm::vec3(2, 2, 2));
    ASSERT_EQ(lines.Lines().size(), 5U);
    for (const auto& line : lines.Lines())
        ExpectNear(line.to, {2, 2, 2}); // the head collapses onto the tip
}

TEST(DebugHelper, CrosshairAndSphere) {
    DebugLines cross;
    DebugHelper::DrawCrosshair(cross, {1, 2, 3}, 0.5f);
    ASSERT_EQ(cross.Lines().size(), 3U);
    ExpectNear(cross.Lines()[1].from, {1, 1.5f, 3});
    ExpectNear(cross.Lines()[1].to, {1, 2.5f, 3});

    DebugLines sphere;
    DebugHelper::DrawSphere(sphere, {0, 0, 0}, 2.0f, 4);
    ASSERT_EQ(sphere.Lines().size(), 12U); // three squares
    for (int circle = 0; circle < 3; ++circle) {
        // Lines are stored circle by circle, four to each, so the circles start at 0, 4 and 8.
        const auto* first = &sphere.Lines()[static_cast<std::size_t>(circle) * 4];
        ExpectNear(first[0].from, first[3].to); // each closes on itself
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(glm::length(first[i].from), 2.0f, 1e-5f);
    }
    ExpectNear(sphere.Lines()[0].from, {0, 0, 2}); // y-z circle starts at +z
    ExpectNear(sphere.Lines()[0].to, {0, 2, 0});   // then sin 90 on y
    ExpectNear(sphere.Lines()[8].to, {2, 0, 0});   // x-y circle
}

TEST(DebugHelper, AttributesChooseWhichFieldsAreUsed) {
    const Engine::Colour red{1, 0, 0, 1};
    // The constructor used sets the type, and the type decides which fields count. Values written
    // to the other fields afterwards leave the default duration and depth test in force.
    Attributes colourOnly(red);
    colourOnly.duration = 5; // not used: the type says colour only
    colourOnly.depthTest = false;
    const Attributes timed(red, 2.0f);
    const Attributes full(red, 3.0f, false);
    DebugLines lines;
    DebugHelper::DrawLine(lines, {}, {1, 0, 0}); // the defaults
    DebugHelper::DrawLine(lines, {}, {1, 0, 0}, &colourOnly);
    DebugHelper::DrawLine(lines, {}, {1, 0, 0}, &timed);
    DebugHelper::DrawLine(lines, {}, {1, 0, 0}, &full);
    const auto& drawn = lines.Lines();
    EXPECT_EQ(drawn[0].colour, DebugLines::DefaultColour);
    EXPECT_EQ(drawn[1].colour, red);
    EXPECT_EQ(drawn[1].remainingSeconds, DebugLines::DefaultDuration);
    EXPECT_TRUE(drawn[1].depthTest);
    EXPECT_EQ(drawn[2].remainingSeconds, 2.0f);
    EXPECT_TRUE(drawn[2].depthTest);
    EXPECT_EQ(drawn[3].remainingSeconds, 3.0f);
    EXPECT_FALSE(drawn[3].depthTest);

    Attributes broken;
    broken.type = static_cast<Attributes::Type>(7);
    try {
        DebugHelper::DrawLine(lines, {}, {1, 0, 0}, &broken);
        FAIL() << "an unknown type drew";
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unexpected type 7");
    }
    // The unknown type has to throw before a line is added, so only the four valid calls have left
    // one.
    EXPECT_EQ(lines.Lines().size(), 4U);
}

TEST(DebugLines, LinesReachTheRendererUntilTheirDurationHasPassed) {
    DebugLines lines;
    lines.Add({}, {1, 0, 0});                                    // one frame
    lines.Add({}, {0, 1, 0}, Engine::Colour{0, 1, 0, 1}, 0.05f); // three frames of 1/60 s
    int drawnFrames[2] = {0, 0};
    for (int frame = 0; frame < 5; ++frame) {
        Engine::RenderList list;
        // Each frame has a fresh list, so a line adds at most one to its count per frame. Emit
        // must hand a line over before dropping it, or the line without a duration would never
        // show. At 1/60 s a frame, 0.05 s lasts three frames, and the remaining two show that
        // nothing lingers.
        lines.Emit(list, 1.0f / 60);
        for (const auto& line : list.lines)
            ++drawnFrames[line.to.x > 0 ? 0 : 1];
    }
    EXPECT_EQ(drawnFrames[0], 1);
    EXPECT_EQ(drawnFrames[1], 3);
    EXPECT_TRUE(lines.Lines().empty());
}

} // namespace
