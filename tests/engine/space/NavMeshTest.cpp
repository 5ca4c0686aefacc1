/*
 * Builds small navigation meshes from boxes, polygons and triangles, then checks paths,
 * nearest-point lookups and raycasts against distances worked out by hand. A NavMeshSource is
 * filled first and the NavMesh is constructed from it; the queries then run on that mesh. The
 * walled square serves four of the tests, and its expected numbers share one rule: walkable ground
 * stops about 0.4 m short of edges and obstacles, so the wall's half depth of 0.5 becomes 0.9 and
 * its half length of 8 becomes 8.4.
 */
#include "engine/space/NavMesh.h"

#include "engine/base/Errors.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>
#include <vector>

using namespace Engine;

namespace {

// A 40 m square with a wall across its middle: x from -8 to 8, z from -0.5 to 0.5, 2 m high.
NavMeshSource WalledSquare() {
    NavMeshSource source;
    // Boxes are given as centre and half extents, so this one spans y from -1 to 0 and its
    // walkable top lies at y = 0, where the obstacle below begins.
    source.AddGroundBox({{0.0f, -0.5f, 0.0f}, {20.0f, 0.5f, 20.0f}});
    source.AddObstacle({{0.0f, 1.0f, 0.0f}, {8.0f, 1.0f, 0.5f}});
    return source;
}

// True when the segment a-b passes through the wall's footprint widened by `margin`.
bool CrossesWall(const glm::vec3& a, const glm::vec3& b, float margin) {
    // The segment is sampled at 101 points, height ignored. A 10 m segment is tested every 0.1 m,
    // well under the wall's 1 m depth, so a straight crossing cannot slip between two samples.
    for (int i = 0; i <= 100; ++i) {
        glm::vec3 p = a + (b - a) * (static_cast<float>(i) / 100.0f);
        if (std::abs(p.x) < 8.0f + margin && std::abs(p.z) < 0.5f + margin) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(NavMeshTest, PathGoesAroundAnObstacle) {
    NavMesh mesh(WalledSquare());
    EXPECT_GT(mesh.PolygonCount(), 0);
    NavPath path = mesh.CalculatePath({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // Start and goal alone would be the straight line through the wall; a detour needs at least
    // one corner between them.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().z, -5.0f, 0.01f);
    EXPECT_NEAR(path.corners.back().z, 5.0f, 0.01f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        EXPECT_FALSE(CrossesWall(path.corners[i - 1], path.corners[i], 0.1f)) << "segment " << i;
    }
    // Around either end of the wall, kept a walker's radius away from it.
    float shortest = 2.0f * glm::length(glm::vec2(8.4f, 5.0f));
    // The estimate is 2 * sqrt(8.4² + 5²), about 19.55 m, and treats the wall as having no depth.
    // Rounding both corners at z = -0.9 and 0.9 gives about 20.5 m, hence the wider allowance
    // above. The straight 10 m line falls far below the lower bound.
    EXPECT_GT(path.Length(), shortest - 0.5f);
    EXPECT_LT(path.Length(), shortest + 2.0f);
}

TEST(NavMeshTest, PathReportsUnreachableAndOffMeshGoals) {
    NavMeshSource source = WalledSquare();
    source.AddGroundBox({{60.0f, -0.5f, 0.0f}, {5.0f, 0.5f, 5.0f}}); // an island
    NavMesh mesh(source);

    // The island begins at x = 55 and the square ends at x = 20, so the goal is on the mesh but
    // not connected to the start. The path then leads to the reachable point nearest the goal, 20
    // - 0.4 = 19.6.
    NavPath island = mesh.CalculatePath({0.0f, 0.0f, -5.0f}, {60.0f, 0.0f, 0.0f});
    EXPECT_EQ(island.status, NavPathStatus::Partial);
    ASSERT_FALSE(island.corners.empty());
    EXPECT_NEAR(island.corners.back().x, 19.6f, 0.5f); // the near edge of the square

    // No ground lies near this goal, so there is nothing to head for: the status differs from the
    // island's, and the path has no corners and zero length.
    NavPath nowhere = mesh.CalculatePath({0.0f, 0.0f, -5.0f}, {200.0f, 0.0f, 200.0f});
    EXPECT_EQ(nowhere.status, NavPathStatus::Invalid);
    EXPECT_TRUE(nowhere.corners.empty());
    EXPECT_FLOAT_EQ(nowhere.Length(), 0.0f);
}

TEST(NavMeshTest, SamplePositionHonoursTheDistanceAndTheCutOutObstacle) {
    NavMesh mesh(WalledSquare());
    struct Case {
        glm::vec3 point;
        float maxDistance;
        bool found;
    };
    const Case cases[] = {
        {{3.0f, 1.0f, 3.0f}, 1.5f, true},   // above the ground
        {{3.0f, 1.0f, 3.0f}, 0.5f, false},  // too far above it
        {{0.0f, 0.0f, 0.0f}, 0.3f, false},  // inside the wall
        {{0.0f, 0.0f, 0.0f}, 1.5f, true},   // beside the wall
        {{25.0f, 0.0f, 0.0f}, 2.0f, false}, // past the edge
        {{3.0f, 0.0f, 3.0f}, -1.0f, false},
    };
    // From the origin the nearest free ground is about 0.9 m away in z, so a reach of 0.3 fails
    // and 1.5 succeeds. The point at x = 25 is about 5.4 m from the usable edge at 19.6, beyond
    // its reach of 2. A negative reach finds nothing even on open ground.
    for (const Case& c : cases) {
        std::optional<glm::vec3> hit = mesh.SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found) << c.point.x << "," << c.point.y << "," << c.point.z;
        if (hit) {
            EXPECT_LE(glm::distance(*hit, c.point), c.maxDistance);
            EXPECT_NEAR(hit->y, 0.0f, 0.25f);
            // The limits 8.3 and 0.8 are 0.1 m inside the widened wall of 8.4 by 0.9, which leaves
            // room for the mesh's own rounding.
            EXPECT_FALSE(std::abs(hit->x) < 8.3f && std::abs(hit->z) < 0.8f) << "point in the wall";
        }
    }
}

TEST(NavMeshTest, RaycastStopsAtTheObstacleAndPassesOpenGround) {
    NavMesh mesh(WalledSquare());
    std::optional<NavRaycastHit> blocked = mesh.Raycast({0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 5.0f});
    ASSERT_TRUE(blocked.has_value());
    EXPECT_TRUE(blocked->blocked);
    // The ray stops at the widened wall, near z = -0.9, not at its face at -0.5. The distance is
    // measured from z = -5, so a stop at -0.9 gives 4.1, and the normal points back towards the
    // start.
    EXPECT_NEAR(blocked->position.z, -0.9f, 0.35f);
    EXPECT_NEAR(blocked->distance, 5.0f + blocked->position.z, 1e-3f);
    EXPECT_NEAR(blocked->normal.z, -1.0f, 0.05f);

    // At x = -12 the ray passes clear of the wall's end. A ray that meets nothing still returns a
    // value, with blocked false and the goal as its position; an empty result is kept for a start
    // off the mesh.
    std::optional<NavRaycastHit> open = mesh.Raycast({-12.0f, 0.0f, -5.0f}, {-12.0f, 0.0f, 5.0f});
    ASSERT_TRUE(open.has_value());
    EXPECT_FALSE(open->blocked);
    EXPECT_NEAR(open->position.z, 5.0f, 1e-4f);
    EXPECT_NEAR(open->distance, 10.0f, 1e-3f);

    EXPECT_FALSE(mesh.Raycast({0.0f, 0.0f, 30.0f}, {0.0f, 0.0f, 0.0f}).has_value()) << "starts off the mesh";
}

TEST(NavMeshTest, ConcavePolygonGroundAndTurnedObstacle) {
    // An L: the path from the bottom arm to the top arm turns round the inner corner at (10, 10).
    const std::vector<glm::vec2> outline{{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
    NavMeshSource source;
    source.AddGroundPolygon(outline, 0.0f);
    source.AddObstacle({{20.0f, 1.0f, 5.0f},
                        {2.0f, 1.0f, 2.0f},
                        glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 1, 0))});
    NavMesh mesh(source);

    NavPath path = mesh.CalculatePath({25.0f, 0.0f, 8.0f}, {5.0f, 0.0f, 25.0f});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    EXPECT_GE(path.corners.size(), 3u);
    // Turned, the box reaches 2.83 m along x, and leaves free the place of an upright box's corner.
    EXPECT_FALSE(mesh.SamplePosition({22.6f, 0.0f, 5.0f}, 0.25f).has_value());
    EXPECT_TRUE(mesh.SamplePosition({22.0f, 0.0f, 7.0f}, 0.3f).has_value());
    EXPECT_FALSE(mesh.SamplePosition({20.0f, 0.0f, 20.0f}, 1.0f).has_value()) << "outside the L";
}

TEST(NavMeshTest, RejectsSourcesWithoutGround) {
    EXPECT_THROW(NavMesh{NavMeshSource{}}, ArgumentError);
    NavMeshSource source;
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // Two indices do not make a whole triangle, and below, index 3 is one past the last of three
    // points. A polygon outline of two points is refused as well.
    EXPECT_THROW(source.AddTriangles(points, std::vector<int>{0, 1}), ArgumentError);
    EXPECT_THROW(source.AddTriangles(points, std::vector<int>{0, 1, 3}), IndexOutOfRangeError);
    const std::vector<glm::vec2> line{{0, 0}, {1, 0}};
    EXPECT_THROW(source.AddGroundPolygon(line, 0.0f), ArgumentError);
}
