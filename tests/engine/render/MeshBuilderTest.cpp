/*
 * Checks the solids a MeshBuilder makes by measuring the finished mesh. Three helpers do the
 * measuring: the signed volume, closedness by directed edges, and agreement of vertex normals with
 * face normals. A table-driven test puts each shape in shapeCases through all three, and later
 * tests reuse them on bevelled, mirrored, repeated and smoothed shapes. The rest covers outlines
 * that must be rejected and the parsing of colours.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/base/Errors.h"

#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace Engine;

namespace {

// Positive when the triangles face outwards.
double SignedVolume(const Mesh& mesh) {
    double volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::dvec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                         c = mesh.positions[mesh.indices[i + 2]];
        // Each triangle forms a tetrahedron with the origin, of volume a . (b x c) / 6. In a
        // closed mesh the parts outside the solid cancel, so the sum does not depend on where the
        // mesh stands.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return volume;
}

// A closed, consistently wound surface uses every edge once in each direction.
bool IsClosed(const Mesh& mesh) {
    using Point = std::tuple<long, long, long>;
    // Faces with different normals cannot share a vertex, so edges are matched by position and not
    // by index. Coordinates are rounded to 0.0001: 0.5 and 0.50001 both give 5000.
    const auto key = [&](std::uint32_t index) {
        const glm::vec3 p = mesh.positions[index] * 1e4f;
        return Point{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
    };
    std::map<std::pair<Point, Point>, int> edges;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{key(mesh.indices[i + k]), key(mesh.indices[i + (k + 1) % 3])}];
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        // A second use in the same direction means a flipped or doubled triangle; a missing
        // reverse means a hole.
        if (count != 1 || reverse == edges.end() || reverse->second != 1)
            return false;
    }
    return true;
}

// Flat shading: every vertex normal is its triangle's face normal.
bool IsFaceted(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                        c = mesh.positions[mesh.indices[i + 2]];
        const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
        // A dot product of 0.999 allows about 2.5 degrees between the two normals, enough for
        // rounding but not for a smoothed edge.
        for (int k = 0; k < 3; ++k)
            if (glm::dot(face, mesh.normals[mesh.indices[i + k]]) < 0.999f)
                return false;
    }
    return true;
}

struct ShapeCase {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    double volume;         // 0: only checked to be positive
    glm::vec3 size;        // of the bounds
    std::size_t triangles; // 0: not checked
};

// An L of area 3, a 2 x 2 square less a 1 x 1 corner. The inner corner at (1, 1) makes it concave.
const std::array<glm::vec2, 6> ell{glm::vec2{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
// The same points in reverse order. Extrude has to face the solid outwards whichever way the
// outline runs.
const std::array<glm::vec2, 6> ellClockwise{glm::vec2{0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}};
// Points are radius and height. The profile starts on the axis but ends at radius 0.5, so the
// result is closed only if the top gets a cap.
const std::array<glm::vec2, 5> vase{glm::vec2{0, 0}, {0.5f, 0}, {0.2f, 0.5f}, {0.6f, 1.0f}, {0.5f, 1.2f}};
const float octagon = 2.0f * std::sqrt(2.0f); // area of an octagon of radius 1
// A regular 12-gon of radius 1 has area 12 / 2 * sin(30 degrees) = 3.
const float dodecagon = 3.0f;

// Round shapes give only their height, since a zero size skips that axis. The counts are sums over
// faces: the bevelled box has 6 * 2 for its sides, 12 * 2 for its edges and 8 corners, 44 in all;
// the 12-sided cylinder has 24 round the side and 12 on each end, 48.
const ShapeCase shapeCases[] = {
    {"box",
     [](MeshBuilder& b) {
         b.Box({1, 2, 3});
     },
     6.0,
     {1, 2, 3},
     12},
    {"bevelled box",
     [](MeshBuilder& b) {
         b.Box({1, 2, 3}, 0.1f);
     },
     0,
     {1, 2, 3},
     44},
    {"wedge",
     [](MeshBuilder& b) {
         b.Wedge({2, 1, 1});
     },
     1.0,
     {2, 1, 1},
     8},
    {"cylinder", [](MeshBuilder& b) { b.Cylinder(1, 2, 12); }, 2.0 * dodecagon, {0, 2, 0}, 48},
    {"bevelled cylinder", [](MeshBuilder& b) { b.Cylinder(1, 2, 12, 0.2f); }, 0, {0, 2, 0}, 96},
    {"cone", [](MeshBuilder& b) { b.Cone(1, 1, 8); }, octagon / 3.0, {0, 1, 0}, 16},
    {"truncated cone", [](MeshBuilder& b) { b.Cone(1, 1, 8, 0.5f); }, 0, {0, 1, 0}, 0},
    {"sphere", [](MeshBuilder& b) { b.Sphere(1, 8, 4); }, 0, {0, 2, 0}, 48},
    {"vase lathe", [](MeshBuilder& b) { b.Lathe(vase, 10); }, 0, {0, 1.2f, 0}, 0},
    {"extruded ell", [](MeshBuilder& b) { b.Extrude(ell, 1); }, 3.0, {2, 1, 2}, 0},
    {"clockwise ell", [](MeshBuilder& b) { b.Extrude(ellClockwise, 1); }, 3.0, {2, 1, 2}, 0},
    {"bevelled ell", [](MeshBuilder& b) { b.Extrude(ell, 1, 0.1f); }, 0, {2, 1, 2}, 0},
};

} // namespace

TEST(MeshBuilder, EveryShapeIsAClosedOutwardFacetedSolid) {
    for (const ShapeCase& c : shapeCases) {
        SCOPED_TRACE(c.name);
        MeshBuilder builder;
        c.build(builder);
        const Mesh mesh = builder.Build();
        EXPECT_TRUE(IsClosed(mesh));
        EXPECT_TRUE(IsFaceted(mesh));
        const double volume = SignedVolume(mesh);
        EXPECT_GT(volume, 0.0);
        if (c.volume > 0) {
            EXPECT_NEAR(volume, c.volume, 1e-3);
        }
        if (c.triangles > 0) {
            EXPECT_EQ(mesh.TriangleCount(), c.triangles);
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (c.size[axis] > 0) {
                EXPECT_NEAR(mesh.bounds.Size()[axis], c.size[axis], 1e-4);
            }
        }
    }
}

TEST(MeshBuilder, BevelsCutCornersButKeepTheSize) {
    MeshBuilder sharp, bevelled;
    sharp.Box({1, 1, 1});
    bevelled.Box({1, 1, 1}, 0.1f);
    // The expected cut below is 0.048 for the edges plus 0.0067 for the corners, about 0.0547. In
    // each 0.1 cube at a corner, a tetrahedron of one sixth of the cube remains.
    const double cut = SignedVolume(sharp.Build()) - SignedVolume(bevelled.Build());
    // Twelve edge prisms of 0.1 x 0.1 / 2 x 0.8, and eight corner pieces.
    EXPECT_NEAR(cut, 12 * 0.005 * 0.8 + 8 * (0.001 - 0.001 / 6.0), 1e-4);
    // This is the second Build on the same builder, so Build must leave the collected shape in
    // place.
    EXPECT_NEAR(bevelled.Build().bounds.Size().x, 1.0, 1e-5);
}

TEST(MeshBuilder, SharesVerticesOnlyWithinAFlatFace) {
    MeshBuilder builder;
    builder.Box({1, 1, 1});
    // Six faces with four vertices each: the two triangles of a face share their diagonal, but
    // neighbouring faces share nothing because their normals differ.
    EXPECT_EQ(builder.Build().VertexCount(), 24u);
}

TEST(MeshBuilder, TransformsColoursAndMirrorsKeepFacesOutwards) {
    MeshBuilder builder;
    builder.SetColour(*ParseColour("hazard"));
    // The scale acts first and the shift second, which puts the wedge at x 2.5 to 3.5. A scale of
    // -1 turns the winding inside out, so the builder has to reverse the triangles for the volume
    // to stay positive.
    builder.SetTransform(glm::translate(glm::mat4(1.0f), {3, 0, 0}) *
                         glm::scale(glm::mat4(1.0f), {-1, 1, 1}));
    const std::size_t mark = builder.Mark();
    builder.Wedge({1, 1, 1});
    // Copies what was added since the mark to the other side, x -3.5 to -2.5. The two wedges of
    // 0.5 make the volume of 1.
    builder.MirrorX(mark);
    const Mesh mesh = builder.Build();
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_NEAR(SignedVolume(mesh), 1.0, 1e-4);
    EXPECT_NEAR(mesh.bounds.min.x, -3.5f, 1e-5);
    EXPECT_NEAR(mesh.bounds.max.x, 3.5f, 1e-5);
    for (Rgba8 colour : mesh.colours)
        EXPECT_EQ(colour, (Rgba8{0xFF, 0xC5, 0x31, 0xFF}));
}

TEST(MeshBuilder, RepeatPlacesEachCopyOneStepFurther) {
    MeshBuilder builder;
    builder.Box({1, 1, 1});
    // The count includes the original: four boxes stand at x 0, 2, 4 and 6, so the last one ends
    // at 6.5.
    builder.Repeat(0, 4, glm::translate(glm::mat4(1.0f), {2, 0, 0}));
    const Mesh mesh = builder.Build();
    EXPECT_EQ(mesh.TriangleCount(), 48u);
    EXPECT_NEAR(mesh.bounds.max.x, 6.5f, 1e-5);
    EXPECT_NEAR(SignedVolume(mesh), 4.0, 1e-4);
}

TEST(MeshBuilder, SmoothingRoundsCurvesAndKeepsCreases) {
    // How closely the vertex normals follow the true sphere's, on average.
    const auto roundness = [](bool smooth) {
        MeshBuilder sphere;
        sphere.SetSmooth(smooth);
        sphere.Sphere(1, 12, 8);
        const Mesh mesh = sphere.Build();
        double sum = 0;
        // On a unit sphere about the origin the true normal at a point is the direction of the
        // point itself, so a perfect match averages 1.
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i)
            sum += glm::dot(mesh.normals[i], glm::normalize(mesh.positions[i]));
        return sum / double(mesh.VertexCount());
    };
    EXPECT_GT(roundness(true), 0.99);
    EXPECT_LT(roundness(false), 0.98);
    MeshBuilder box;
    box.SetSmooth(true);
    box.Box({1, 1, 1});
    // The faces of a box meet at 90 degrees, which has to stay a crease even with smoothing on.
    EXPECT_TRUE(IsFaceted(box.Build()));
}

TEST(MeshBuilder, RejectsOutlinesAndProfilesTooShortToMakeASolid) {
    MeshBuilder builder;
    const std::array<glm::vec2, 2> two{glm::vec2{0, 0}, {1, 0}};
    EXPECT_THROW(builder.Extrude(two, 1), ArgumentError);
    EXPECT_THROW(builder.Lathe(std::span(two).first(1)), ArgumentError);
}

TEST(Colour, ParsesPaletteNamesAndHexadecimal) {
    // Six digits give an opaque colour and eight carry their own alpha. The three failures are a
    // wrong number of digits, digits that are not hexadecimal, and a name outside the palette.
    const std::pair<const char*, std::optional<Rgba8>> cases[] = {
        {"grass", Rgba8{0x8C, 0xC6, 0x57, 0xFF}},
        {"Dark Grass", Rgba8{0x6F, 0xAE, 0x48, 0xFF}},
        {"dark_grass", Rgba8{0x6F, 0xAE, 0x48, 0xFF}},
        {"#45B5DC", Rgba8{0x45, 0xB5, 0xDC, 0xFF}},
        {"#ff000080", Rgba8{0xFF, 0, 0, 0x80}},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"mauve", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseColour(text), expected) << text;
}
