/*
 * Builds solids with MeshHelper and compares their vertex layout, bounds, normals, texture
 * coordinates and winding with numbers derived from the shape. The layout tests address vertices
 * by fixed index, so a change in the order in which a generator emits caps, rings or sides breaks
 * them even if the solid looks the same. Winding is checked separately by a helper that needs a
 * centre point inside a convex solid. The last tests cover refilling an existing mesh and moving
 * plain points.
 */
#include "ui/widgets/meshes/MeshHelper.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

using Torvane::Helper::MeshHelper;
using Torvane::Helper::ProceduralMesh;
using Torvane::Maths::Angle;
using Torvane::Maths::Normal;

// Compares each component on its own, so a failure names the axis but reports a line in here, not
// the caller's.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Every triangle with an area faces away from `centre`: the engine's front winding, clockwise on
/// screen in its left-handed space, has the cross product of its edges pointing out.
void ExpectFacesOutward(const ProceduralMesh& shape, glm::vec3 centre) {
    // The outward test compares each triangle with the direction from `centre` to its middle,
    // which holds for convex solids around that point. A torus would fail it, since the inner side
    // of its tube faces the middle.
    const auto& m = shape.mesh;
    int checked = 0;
    // Adding to t rather than subtracting from the size keeps an empty index list from wrapping
    // around to a huge unsigned bound.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
                        c = m.positions[m.indices[t + 2]];
        const glm::vec3 cross = glm::cross(b - a, c - a);
        if (glm::length(cross) < 1e-6f)
            continue; // no area
        const glm::vec3 outward = (a + b + c) / 3.0f - centre;
        EXPECT_GT(glm::dot(cross, outward), 0) << shape.name << " triangle " << t / 3;
        ++checked;
    }
    // Without this, a mesh that is empty or made only of collapsed triangles would pass.
    EXPECT_GT(checked, 0);
}

TEST(MeshHelper, CuboidSpansItsSizeAndTurnsWithTheGenerationAxis) {
    const ProceduralMesh upright = MeshHelper::GenerateCuboid({2, 4, 6}, {}, Normal::up, "box");
    EXPECT_EQ(upright.name, "box");
    // Six faces with four corners of their own, as corners shared between faces could not hold a
    // separate normal and texture coordinate for each.
    EXPECT_EQ(upright.mesh.VertexCount(), 24U);
    EXPECT_EQ(upright.mesh.TriangleCount(), 12U);
    ExpectNear(upright.mesh.bounds.min, {-1, -2, -3});
    ExpectNear(upright.mesh.bounds.max, {1, 2, 3});
    EXPECT_EQ(upright.uvs.size(), 24U);
    EXPECT_EQ(upright.uvs[4], glm::vec2(1, 1));
    EXPECT_EQ(upright.uvs[6], glm::vec2(0, 0));
    ExpectFacesOutward(upright, {});

    const ProceduralMesh turned = MeshHelper::GenerateCuboid({2, 4, 6}, {10, 0, 0}, Normal::right, "turned");
    // Up is turned onto x, so the height of 4 now runs along x, 10 - 2 to 10 + 2, and the width of
    // 2 along y.
    ExpectNear(turned.mesh.bounds.min, {8, -1, -3});
    ExpectNear(turned.mesh.bounds.max, {12, 1, 3});
    ExpectNear(turned.mesh.normals[20], {1, 0, 0}); // the top face now faces +x
}

TEST(MeshHelper, ConeLayoutOfThreeSides) {
    const ProceduralMesh cone = MeshHelper::GenerateCone(1, 0.5f, 3, 2, 3, {}, Normal::up, "cone");
    // For n sides there are 4n + 4 vertices: two caps of a centre plus n ring points, then n + 1
    // side pairs. With n = 3 the near cap is 0 to 3, the far cap 4 to 7 and the sides 8 to 15.
    ASSERT_EQ(cone.mesh.VertexCount(), 16U);
    // Caps and sides need 12 triangles, or 36 indices; the other three are the triangle {5, 4, 4}
    // below, which repeats a vertex and so covers no area.
    ASSERT_EQ(cone.mesh.indices.size(), 39U);
    const auto& i = cone.mesh.indices;
    EXPECT_EQ((std::vector<std::uint32_t>(i.begin() + 9, i.begin() + 12)),
              (std::vector<std::uint32_t>{5, 4, 4}));
    EXPECT_TRUE(std::all_of(i.begin(), i.end(), [](std::uint32_t v) { return v < 16; }));
    ExpectNear(cone.mesh.positions[0], {0, 1, 0});
    ExpectNear(cone.mesh.positions[3], {0.5f, 1, 0}); // k = n: a full turn
    ExpectNear(cone.mesh.positions[8], {2, 3, 0});    // side pair 0: far then near
    ExpectNear(cone.mesh.positions[9], {0.5f, 1, 0});
    // The seam is stored twice because the same place needs u = 0 at the start and u = 1 at the
    // end; a shared pair would squeeze the whole texture backwards into the last side.
    ExpectNear(cone.mesh.positions[14], cone.mesh.positions[8]); // the closing pair
    ExpectNear(cone.mesh.positions[15], cone.mesh.positions[9]);
    // The side normal points straight away from the axis, although the radius grows from 0.5 to 2
    // along the side.
    ExpectNear(cone.mesh.normals[8], {1, 0, 0});
    EXPECT_EQ(cone.uvs[14], glm::vec2(1, 1));
    EXPECT_EQ(cone.uvs[10], glm::vec2(1.0f / 3, 1));
}

TEST(MeshHelper, CylinderFrustumAndFovConeAreConesWithTheirRadii) {
    const ProceduralMesh cylinder = MeshHelper::GenerateCylinder(2, 1, 8, {1, 2, 3}, Normal::forward, "c");
    const ProceduralMesh cone = MeshHelper::GenerateCone(0, 1, 2, 1, 8, {1, 2, 3}, Normal::forward, "c");
    // Exact equality, not nearness: both calls must go through the same arithmetic.
    EXPECT_EQ(cylinder.mesh.positions, cone.mesh.positions);
    EXPECT_EQ(cylinder.mesh.indices, cone.mesh.indices);
    EXPECT_EQ(cylinder.uvs, cone.uvs);
    // The cylinder starts at the origin and rises by its length of 2, so its middle is at y = 1.
    ExpectFacesOutward(MeshHelper::GenerateCylinder(2, 1, 8, {}, Normal::up, "upright"), {0, 1, 0});

    const ProceduralMesh wide =
        MeshHelper::GenerateCone(2, 5, Angle::FromDegrees(90), 6, {}, Normal::up, "fov");
    // At 90 degrees the radii equal the distances 2 and 5, and at 30 degrees below the radius is
    // half the distance; the sine of the angle gives both.
    EXPECT_NEAR(glm::length(wide.mesh.positions[1] - wide.mesh.positions[0]), 2.0f, 1e-5f);
    EXPECT_NEAR(glm::length(wide.mesh.positions[8] - wide.mesh.positions[7]), 5.0f, 1e-5f);
    const ProceduralMesh frustum =
        MeshHelper::GenerateFrustum(1, 4, Angle::FromDegrees(30), {}, Normal::up, "f");
    EXPECT_EQ(frustum.mesh.VertexCount(), 20U);
    EXPECT_NEAR(frustum.mesh.positions[9].x, 4 * 0.5f, 1e-5f); // the far ring's last vertex, a full turn
    EXPECT_THROW(MeshHelper::GenerateCone(0, 1, 1, 1, 0, {}, Normal::up, "none"), Engine::ArgumentError);
}

TEST(MeshHelper, TorusAndSphereLayouts) {
    const ProceduralMesh torus = MeshHelper::GenerateTorus({}, Normal::up, "torus");
    // 25 rings of 19 vertices, the first of each repeated at the end for the texture seam. The
    // index list has six entries per vertex, 475 * 6 = 2850, of which 2700 are filled; the zeros
    // left over form triangles of a single point.
    ASSERT_EQ(torus.mesh.VertexCount(), 475U);
    ASSERT_EQ(torus.mesh.indices.size(), 2850U);
    EXPECT_TRUE(std::all_of(torus.mesh.indices.end() - 150, torus.mesh.indices.end(),
                            [](std::uint32_t v) { return v == 0; }));
    EXPECT_NE(torus.mesh.indices[2699], 0U);
    for (const glm::vec3& p : torus.mesh.positions) // every vertex 0.3 from the unit ring
        EXPECT_NEAR(glm::length(p - glm::normalize(glm::vec3(p.x, 0, p.z))), 0.3f, 1e-5f);
    ExpectNear(torus.mesh.positions[0], {1, 0.3f, 0});
    // The index is 19 * 6 + 4, as the middle term is zero: ring step 6 of 24, tube step 4 of 18.
    ExpectNear(torus.mesh.positions[19 * 6 + 18 / 4 * 0 + 4],
               {0.0f, 0.3f * std::cos(6.2831855f * 4 / 18), 1 + 0.3f * std::sin(6.2831855f * 4 / 18)},
               1e-5f); // a quarter round the ring, the tube offset turned radial
    EXPECT_EQ(torus.uvs[19 * 24 + 18], glm::vec2(1, 1));

    const ProceduralMesh sphere = MeshHelper::GenerateSphere(2, {0, 5, 0}, "sphere");
    // Two poles and 16 rings of 25 vertices. The triangles number 2 * 24 at the poles and 15 * 48
    // between rings, 2304 indices in all, which leaves 108 of the 402 * 6 at zero.
    ASSERT_EQ(sphere.mesh.VertexCount(), 402U);
    ASSERT_EQ(sphere.mesh.indices.size(), 2412U);
    EXPECT_TRUE(std::all_of(sphere.mesh.indices.end() - 108, sphere.mesh.indices.end(),
                            [](std::uint32_t v) { return v == 0; }));
    ExpectNear(sphere.mesh.positions[0], {0, 7, 0});
    ExpectNear(sphere.mesh.positions[401], {0, 3, 0});
    for (std::size_t v = 0; v < 402; ++v)
        ExpectNear(sphere.mesh.normals[v], (sphere.mesh.positions[v] - glm::vec3(0, 5, 0)) / 2.0f);
    EXPECT_EQ(sphere.uvs[1], glm::vec2(0, 1 - 1.0f / 17));
    ExpectFacesOutward(sphere, {0, 5, 0});
}

TEST(MeshHelper, FillingAMeshReplacesWhatItHeld) {
    // The torus is the larger mesh, so any list that is not cut down to the cuboid's size shows up
    // in the counts.
    ProceduralMesh mesh = MeshHelper::GenerateTorus({}, Normal::up, "old");
    MeshHelper::GenerateCuboid(mesh, {1, 1, 1}, {}, Normal::up, "new");
    EXPECT_EQ(mesh.name, "new");
    EXPECT_EQ(mesh.mesh.VertexCount(), 24U);
    EXPECT_EQ(mesh.mesh.colours.size(), 24U);
    EXPECT_EQ(mesh.uvs.size(), 24U);
    EXPECT_EQ(mesh.mesh.indices.size(), 36U);
    ExpectNear(mesh.mesh.bounds.max, {0.5f, 0.5f, 0.5f});
}

TEST(MeshHelper, TransformRotatesThenMoves) {
    const std::vector<glm::vec3> points{{0, 1, 0}, {1, 0, 0}};
    const auto moved = MeshHelper::Transform(points, glm::vec3(1, 2, 3));
    ExpectNear(moved[0], {1, 3, 3});
    const auto turned = MeshHelper::Transform(points, glm::vec3(1, 2, 3), Normal::forward);
    // Moving first would give (1, 3, 3) and then, turned about the x axis, (1, -3, 3).
    ExpectNear(turned[0], {1, 2, 4}); // up onto forward, then moved
    ExpectNear(turned[1], {2, 2, 3}); // x is on the rotation axis
}

} // namespace
