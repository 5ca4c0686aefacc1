#include "engine/space/PathCurve.h"

#include "engine/base/Errors.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {

glm::vec3 Forward(const Pose& pose) { return pose.rotation * glm::vec3(0, 0, 1); }

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ") wanted (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// An L of 10 m then 5 m: along +z, then along +x.
const std::vector<glm::vec3> Ell{{0, 0, 0}, {0, 0, 10}, {5, 0, 10}};

} // namespace

TEST(PathCurveTest, OpenPolylineClampsAtItsEnds) {
    PathCurve path(Ell);
    EXPECT_FLOAT_EQ(path.Length(), 15.0f);
    struct Case {
        float distance;
        glm::vec3 position, forward;
    };
    const Case cases[] = {
        {-3.0f, {0, 0, 0}, {0, 0, 1}},  {0.0f, {0, 0, 0}, {0, 0, 1}},   {4.0f, {0, 0, 4}, {0, 0, 1}},
        {12.0f, {2, 0, 10}, {1, 0, 0}}, {15.0f, {5, 0, 10}, {1, 0, 0}}, {99.0f, {5, 0, 10}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        Pose pose = path.PoseAt(c.distance);
        ExpectNear(pose.position, c.position, 1e-4f);
        ExpectNear(Forward(pose), c.forward, 1e-4f);
        ExpectNear(pose.rotation * glm::vec3(0, 1, 0), {0, 1, 0}, 1e-4f); // no roll
    }
}

TEST(PathCurveTest, ClosedPathWrapsBothWays) {
    // A 10 m square, run back to its start.
    const std::vector<glm::vec3> square{{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    PathCurve path(square, PathShape::Polyline, true);
    EXPECT_FLOAT_EQ(path.Length(), 40.0f);
    ExpectNear(path.PoseAt(45.0f).position, {0, 0, 5}, 1e-4f);
    ExpectNear(path.PoseAt(-5.0f).position, {5, 0, 0}, 1e-4f); // on the closing side, heading -x
    ExpectNear(Forward(path.PoseAt(-5.0f)), {-1, 0, 0}, 1e-4f);
    ExpectNear(path.PoseAt(40.0f).position, {0, 0, 0}, 1e-4f);
    ExpectNear(path.PoseAt(-80.0f).position, {0, 0, 0}, 1e-4f);
}

TEST(PathCurveTest, CatmullRomPassesThroughItsPointsSmoothly) {
    PathCurve curve(Ell, PathShape::CatmullRom);
    // Close to the polyline's 15 m: the curve cuts the corner but swings out around it.
    EXPECT_GT(curve.Length(), 14.0f);
    EXPECT_LT(curve.Length(), 16.0f);
    ExpectNear(curve.PoseAt(0.0f).position, Ell[0], 1e-4f);
    ExpectNear(curve.PoseAt(curve.Length()).position, Ell[2], 1e-4f);
    // The middle point lies on the curve, and there it heads from the point before to the point after.
    float best = 1e9f, at = 0.0f;
    for (float d = 0.0f; d <= curve.Length(); d += 0.01f) {
        float gap = glm::distance(curve.PoseAt(d).position, Ell[1]);
        if (gap < best) {
            best = gap;
            at = d;
        }
    }
    EXPECT_LT(best, 0.02f);
    ExpectNear(Forward(curve.PoseAt(at)), glm::normalize(Ell[2] - Ell[0]), 0.02f);
    // Distance is arc length: equal steps cover equal ground.
    float step = curve.Length() / 10.0f;
    for (int i = 0; i < 10; ++i) {
        float chord = glm::distance(curve.PoseAt(step * static_cast<float>(i)).position,
                                    curve.PoseAt(step * (i + 1.0f)).position);
        EXPECT_NEAR(chord, step, 0.05f) << "step " << i;
    }
}

TEST(PathCurveTest, DegeneratePaths) {
    EXPECT_THROW(PathCurve(std::vector<glm::vec3>{}), ArgumentError);
    const std::vector<glm::vec3> one{{1, 2, 3}};
    PathCurve dot(one, PathShape::CatmullRom, true);
    EXPECT_FLOAT_EQ(dot.Length(), 0.0f);
    ExpectNear(dot.PoseAt(5.0f).position, one[0], 0.0f);
    EXPECT_EQ(dot.PoseAt(5.0f).rotation, glm::quat(1, 0, 0, 0));
    // A repeated point adds nothing and turns nothing.
    const std::vector<glm::vec3> repeated{{0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {5, 0, 5}};
    PathCurve path(repeated);
    EXPECT_FLOAT_EQ(path.Length(), 10.0f);
    ExpectNear(path.PoseAt(5.0f).position, {0, 0, 5}, 1e-5f);
    ExpectNear(path.PoseAt(7.0f).position, {2, 0, 5}, 1e-5f);
    // Straight up: the forward axis still follows the path.
    const std::vector<glm::vec3> upward{{0, 0, 0}, {0, 10, 0}};
    ExpectNear(Forward(PathCurve(upward).PoseAt(3.0f)), {0, 1, 0}, 1e-4f);
}
