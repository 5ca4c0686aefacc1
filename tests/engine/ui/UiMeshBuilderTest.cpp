/*
 * Checks the meshes built for filled, sliced, tiled and aspect-fitted images. Radial fills are
 * judged by the area they cover and by sample points, so those tests do not depend on how the
 * shape is cut into triangles. The other mesh tests read vertices by index and rely on four
 * vertices a quad, with corner 0 at the lower left and corner 2 at the upper right. A mesh used
 * twice is cleared in between so that its counts start from zero.
 */
#include "engine/ui/graphics/UiMeshBuilder.h"

#include <gtest/gtest.h>

namespace Engine {

namespace {

// An area of 10000 square units, so a fill's expected area is 10000 times its amount.
const Rect Area{0, 0, 100, 100};
const Rect Uv{0, 0, 1, 1};

/// The area the mesh's triangles cover, in square units.
float CoveredArea(const UiMesh& mesh) {
    float total = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Adding to k instead of subtracting from the unsigned size keeps an empty mesh from wrapping
    // round.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const glm::vec2 a(v[i[k]].position), b(v[i[k + 1]].position), c(v[i[k + 2]].position);
        // Half the cross product of two edges. The absolute value accepts either winding, and
        // overlapping triangles count twice, so an overlap shows up as too much area.
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

/// Whether some triangle of the mesh covers the point.
bool Covers(const UiMesh& mesh, glm::vec2 p) {
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    // Positive when q is left of the line from a to b, negative when right, zero on it.
    const auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (q.x - a.x) * (b.y - a.y);
    };
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const glm::vec2 a(v[i[k]].position), b(v[i[k + 1]].position), c(v[i[k + 2]].position);
        const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        // The point is outside when it lies left of one edge and right of another. Testing for
        // mixed signs works for both windings and counts points on an edge as covered.
        if (!((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0)))
            return true;
    }
    return false;
}

UiMesh Fill(FillMethod method, float amount, int origin, bool clockwise = true) {
    UiMesh mesh;
    UiMeshBuilder::Filled(mesh, Area, Uv, method, amount, origin, clockwise, Rgba8{});
    return mesh;
}

} // namespace

TEST(UiMeshBuilder, RadialFillsCoverTheirShareFromTheOrigin) {
    struct Case {
        FillMethod method;
        float amount;
        int origin;
        bool clockwise;
        glm::vec2 inside, outside;
    };
    const Case cases[] = {
        // A half turn from the bottom, clockwise, covers the two left quarters.
        {FillMethod::Radial360, 0.5f, 0, true, {20, 80}, {80, 50}},
        {FillMethod::Radial360, 0.5f, 0, false, {80, 20}, {20, 50}},
        // A quarter from the top covers the upper right when clockwise.
        {FillMethod::Radial360, 0.25f, 2, true, {70, 70}, {30, 70}},
        // Half of a quarter turn about the lower left, clockwise from the left edge: above the diagonal.
        {FillMethod::Radial90, 0.5f, 0, true, {10, 90}, {90, 10}},
        // A half fill about the bottom edge's middle starts from the left.
        {FillMethod::Radial180, 0.5f, 0, true, {10, 50}, {90, 50}},
    };
    for (const Case& c : cases) {
        const UiMesh mesh = Fill(c.method, c.amount, c.origin, c.clockwise);
        SCOPED_TRACE(static_cast<int>(c.method) * 100 + c.origin);
        EXPECT_NEAR(CoveredArea(mesh), 10000 * c.amount, 1);
        EXPECT_TRUE(Covers(mesh, c.inside));
        EXPECT_FALSE(Covers(mesh, c.outside));
    }
}

TEST(UiMeshBuilder, FillDrawsNothingBelowAThousandthAndStraightFillsCutTheirTexture) {
    EXPECT_TRUE(Fill(FillMethod::Radial360, 0.0005f, 0).Empty());
    // Origin 1 fills from the right, so a quarter covers x from 75 to 100. The texture starts at
    // 0.75 too: it is cut, not squeezed.
    const UiMesh right = Fill(FillMethod::Horizontal, 0.25f, 1);
    ASSERT_EQ(right.Vertices().size(), 4u);
    EXPECT_FLOAT_EQ(right.Vertices()[0].position.x, 75);
    EXPECT_FLOAT_EQ(right.Vertices()[0].uv.x, 0.75f);
    EXPECT_NEAR(CoveredArea(Fill(FillMethod::Radial360, 1, 3)), 10000, 1e-2f);
}

TEST(UiMeshBuilder, SlicedKeepsBordersAndShrinksThemWhenTheyDoNotFit) {
    const Rect outer{0, 0, 1, 1}, inner{0.25f, 0.25f, 0.5f, 0.5f};
    UiMesh mesh;
    UiMeshBuilder::Sliced(mesh, Rect{0, 0, 300, 100}, outer, inner, {20, 20, 20, 20}, true, Rgba8{});
    EXPECT_EQ(mesh.Vertices().size(), 9u * 4);
    EXPECT_FLOAT_EQ(mesh.Vertices()[0 * 4 + 2].position.x, 20) << "the first column is one border wide";
    mesh.Clear();
    // Borders of 20 and 40 need 60 units where 30 exist, so both are halved. That leaves two
    // columns of three rows, six quads.
    UiMeshBuilder::Sliced(mesh, Rect{0, 0, 30, 100}, outer, inner, {20, 20, 40, 20}, false, Rgba8{});
    EXPECT_EQ(mesh.Vertices().size(), 6u * 4) << "no centre, and the middle column has no width left";
    EXPECT_FLOAT_EQ(mesh.Vertices()[2].position.x, 10) << "borders of 20 and 40 share 30 as 10 and 20";
}

TEST(UiMeshBuilder, TiledRepeatsTheCentreAndCutsTheLastTile) {
    const Rect outer{0, 0, 1, 1};
    UiMesh mesh;
    UiMeshBuilder::Tiled(mesh, Rect{0, 0, 250, 100}, outer, outer, glm::vec4(0), {100, 100}, true, Rgba8{});
    ASSERT_EQ(mesh.Vertices().size(), 3u * 4);
    // The third tile covers 200 to 250, half of its 100 units; 8 + 2 is the upper right corner of
    // the third quad.
    EXPECT_NEAR(mesh.Vertices()[8 + 2].uv.x, 0.5f, 1e-5f) << "the third tile shows half the picture";
    mesh.Clear();
    // A thousand tiles each way would need four million vertices. The builder returns false and
    // stays within its limit.
    EXPECT_FALSE(UiMeshBuilder::Tiled(mesh, Rect{0, 0, 10000, 10000}, outer, outer, glm::vec4(0), {10, 10},
                                      true, Rgba8{}));
    EXPECT_LE(mesh.Vertices().size(), static_cast<std::size_t>(UiMeshBuilder::MaxVertices));
}

TEST(UiMeshBuilder, PreserveAspectCentresByPivot) {
    const Rect fitted = UiMeshBuilder::FitAspect(Rect{0, 0, 200, 100}, 1, {0.5f, 0.5f});
    // Aspect 1 fits 100 x 100, and the pivot halves the spare width of 100, so x is 50.
    EXPECT_EQ(fitted, (Rect{50, 0, 100, 100}));
    // Aspect 2 fits 100 x 50 and leaves 150 units of height; a pivot y of 1 puts all of it below.
    EXPECT_EQ(UiMeshBuilder::FitAspect(Rect{0, 0, 100, 200}, 2, {0, 1}), (Rect{0, 150, 100, 50}));
}

} // namespace Engine
