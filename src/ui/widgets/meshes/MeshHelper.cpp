/*
 * Builds the vertex and index lists of simple solids by arithmetic and puts them in a
 * ProceduralMesh. A generator lays its solid out round the zero point with y as its axis, then
 * sends positions through a turn and a move but normals through the turn alone; the sphere is only
 * moved. Fill then replaces the target's whole contents in one go. Cylinder and frustum are cones
 * with some arguments fixed, so a change to the cone's vertex order reaches them too. The forms
 * that return a mesh run the filling forms on a new one.
 */
#include "ui/widgets/meshes/MeshHelper.h"

#include "engine/base/Errors.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace Torvane::Helper {

using Maths::Normal;

namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

/// The fill every generator ends with, in the order meshes are filled.
void Fill(ProceduralMesh& target, const std::string& name, std::vector<glm::vec3> positions,
          std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs, std::vector<std::uint32_t> indices) {
    target.Clear();
    target.name = name;
    // The count has to be read here, before positions is moved from on the next line.
    target.mesh.colours.assign(positions.size(), Engine::Rgba8{});
    target.mesh.positions = std::move(positions);
    target.mesh.normals = std::move(normals);
    target.uvs = std::move(uvs);
    target.mesh.indices = std::move(indices);
    // Bounds come last because they depend on the positions just moved in.
    target.mesh.RecomputeBounds();
}

// Corners go in the order that makes (b - a) × (c - a) point out of the solid; swapping two of
// them turns the face inwards. On the cuboid's bottom face, corners 3, 1, 0 give a product along
// -y.
void Triangle(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

} // namespace

void ProceduralMesh::Clear() {
    name.clear();
    // Assigning a fresh mesh resets all its fields at once, so nothing of an earlier solid
    // outlives a refill.
    mesh = Engine::Mesh{};
    uvs.clear();
}

// This has to stay the axis along which the generators write their heights, because the turn in
// Transform starts from it. Another value would tilt every turned solid.
const Normal MeshHelper::defaultGenerationAxis = Normal::up;

std::vector<glm::vec3> MeshHelper::Transform(const std::vector<glm::vec3>& vectors, glm::vec3 origin) {
    std::vector<glm::vec3> result;
    result.reserve(vectors.size());
    for (const glm::vec3& v : vectors)
        result.push_back(v + origin);
    return result;
}

std::vector<glm::vec3> MeshHelper::Transform(const std::vector<glm::vec3>& vectors,
                                             const Normal& generationAxis) {
    // The rotation carries the default axis onto the requested one. It keeps lengths, so unit
    // normals stay unit.
    const glm::quat turn = Engine::Mathf::FromToRotation(defaultGenerationAxis, generationAxis);
    std::vector<glm::vec3> result;
    result.reserve(vectors.size());
    for (const glm::vec3& v : vectors)
        result.push_back(turn * v);
    return result;
}

std::vector<glm::vec3> MeshHelper::Transform(const std::vector<glm::vec3>& vectors, glm::vec3 origin,
                                             const Normal& generationAxis) {
    // The turn comes first so that the origin itself is not swung round. With the axis along x and
    // origin (0, 5, 0), the point (0, 1, 0) turns to (1, 0, 0) and lands on (1, 5, 0).
    return Transform(Transform(vectors, generationAxis), origin);
}

void MeshHelper::GenerateCuboid(ProceduralMesh& mesh, glm::vec3 size, glm::vec3 origin,
                                const Normal& generationAxis, const std::string& name) {
    // Half sizes, since the solid is centred: a size of (2, 4, 6) puts corners at ±1, ±2 and ±3.
    const float X = size.x / 2, Y = size.y / 2, Z = size.z / 2;
    // Row f here and row f of corners describe the same face, so the two tables must be reordered
    // together.
    const glm::vec3 faceNormals[6] = {{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}};
    const glm::vec3 corners[6][4] = {{{-X, -Y, Z}, {X, -Y, Z}, {X, -Y, -Z}, {-X, -Y, -Z}},
                                     {{-X, Y, -Z}, {-X, Y, Z}, {-X, -Y, Z}, {-X, -Y, -Z}},
                                     {{-X, Y, Z}, {X, Y, Z}, {X, -Y, Z}, {-X, -Y, Z}},
                                     {{X, Y, -Z}, {-X, Y, -Z}, {-X, -Y, -Z}, {X, -Y, -Z}},
                                     {{X, Y, Z}, {X, Y, -Z}, {X, -Y, -Z}, {X, -Y, Z}},
                                     {{-X, Y, -Z}, {X, Y, -Z}, {X, Y, Z}, {-X, Y, Z}}};
    const glm::vec2 faceUvs[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;
    // Faces share no vertices, because the three faces that meet at a corner need different
    // normals there.
    for (std::uint32_t f = 0; f < 6; ++f) {
        for (int k = 0; k < 4; ++k) {
            positions.push_back(corners[f][k]);
            normals.push_back(faceNormals[f]);
            uvs.push_back(faceUvs[k]);
        }
        // The two triangles share the diagonal from corner 1 to corner 3. Face 2 starts at b = 8
        // and gives 11, 9, 8 and 11, 10, 9.
        const std::uint32_t b = 4 * f;
        Triangle(indices, b + 3, b + 1, b);
        Triangle(indices, b + 3, b + 2, b + 1);
    }
    Fill(mesh, name, Transform(positions, origin, generationAxis), Transform(normals, generationAxis),
         std::move(uvs), std::move(indices));
}

// The index loops rely on this vertex order: near centre, near ring, far centre, far ring, side
// pairs, seam pair. With n = 4 these are 0, 1 to 4, 5, 6 to 9, 10 to 17, and 18 to 19.
void MeshHelper::GenerateCone(ProceduralMesh& mesh, float near, float nearRadius, float far, float farRadius,
                              int numSides, glm::vec3 origin, const Normal& generationAxis,
                              const std::string& name) {
    // Thrown before the target is touched, so it keeps its old contents. A count of zero would
    // make the seam copy below read past the end of positions, and a negative one would become
    // huge as unsigned.
    if (numSides < 1)
        throw Engine::ArgumentError("A cone needs at least one side");
    const auto n = static_cast<std::uint32_t>(numSides);
    const auto angle = [n](std::uint32_t k) { return TwoPi * static_cast<float>(k) / static_cast<float>(n); };
    const auto ringUv = [&](std::uint32_t k) {
        // Maps the circle from -1..1 into the 0..1 texture square, round the centre (0.5, 0.5).
        return glm::vec2(std::cos(angle(k)) * 0.5f + 0.5f, std::sin(angle(k)) * 0.5f + 0.5f);
    };
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    positions.push_back({0, near, 0});
    normals.push_back({0, -1, 0});
    uvs.push_back({0.5f, 0.5f});
    // Counting from 1 makes k the vertex index as well. The last vertex, k = n, sits at a full
    // turn, which is angle zero.
    for (std::uint32_t k = 1; k <= n; ++k) {
        positions.push_back({std::cos(angle(k)) * nearRadius, near, std::sin(angle(k)) * nearRadius});
        normals.push_back({0, -1, 0});
        uvs.push_back(ringUv(k));
    }
    positions.push_back({0, far, 0});
    normals.push_back({0, 1, 0});
    uvs.push_back({0.5f, 0.5f});
    for (std::uint32_t k = 1; k <= n; ++k) {
        positions.push_back({std::cos(angle(k)) * farRadius, far, std::sin(angle(k)) * farRadius});
        normals.push_back({0, 1, 0});
        uvs.push_back(ringUv(n + 1 + k)); // one step ahead of the vertex's own angle, as the layout has it
    }
    // The side repeats the ring positions because its normals point outwards while the caps'
    // normals point along the axis. The far vertex comes first in each pair, then the near one.
    for (std::uint32_t k = 0; k < n; ++k) {
        const float c = std::cos(angle(k)), s = std::sin(angle(k));
        const float u = static_cast<float>(k) / static_cast<float>(n);
        positions.push_back({c * farRadius, far, s * farRadius});
        positions.push_back({c * nearRadius, near, s * nearRadius});
        normals.insert(normals.end(), 2, glm::vec3(c, 0, s));
        uvs.push_back({u, 1});
        uvs.push_back({u, 0});
    }
    // The seam pair lies on the first side pair but has u = 1 instead of 0. Without it the last
    // panel of a four-sided cone would run its texture back from 0.75 to 0.
    const std::uint32_t side = 2 * n + 2;
    positions.push_back(positions[side]);
    positions.push_back(positions[side + 1]);
    normals.push_back(normals[side]);
    normals.push_back(normals[side + 1]);
    uvs.push_back({1, 1});
    uvs.push_back({1, 0});

    std::vector<std::uint32_t> indices;
    for (std::uint32_t k = 1; k < n; ++k)
        Triangle(indices, 0, k, k + 1);
    Triangle(indices, 0, n, 1);
    // A fan round the far centre, n + 1. The first pass names that centre twice and so covers no
    // area; the line after the loop closes the ring. For n = 4 the real triangles are 7, 6, 5,
    // then 8, 7, 5, then 9, 8, 5, then 6, 9, 5.
    for (std::uint32_t u = n + 2; u <= 2 * n + 1; ++u)
        Triangle(indices, u, u - 1, n + 1);
    Triangle(indices, n + 2, 2 * n + 1, n + 1);
    // Here s is the far vertex of a pair and s + 2 that of the next. For n = 4 it takes 10, 12, 14
    // and 16, the last step reaching the seam pair.
    for (std::uint32_t s = side; s <= 4 * n; s += 2) {
        Triangle(indices, s + 2, s + 1, s);
        Triangle(indices, s + 2, s + 3, s + 1);
    }
    Fill(mesh, name, Transform(positions, origin, generationAxis), Transform(normals, generationAxis),
         std::move(uvs), std::move(indices));
}

void MeshHelper::GenerateCone(ProceduralMesh& mesh, float near, float far, Maths::Angle fov, int numSides,
                              glm::vec3 origin, const Normal& generationAxis, const std::string& name) {
    // At 30 degrees the sine is 0.5, so near = 2 and far = 10 give radii 1 and 5.
    GenerateCone(mesh, near, near * fov.Sin(), far, far * fov.Sin(), numSides, origin, generationAxis, name);
}

void MeshHelper::GenerateCylinder(ProceduralMesh& mesh, float height, float radius, int nbSides,
                                  glm::vec3 origin, const Normal& generationAxis, const std::string& name) {
    // The near ring is at height 0, so origin marks the middle of the base, not of the cylinder.
    GenerateCone(mesh, 0, radius, height, radius, nbSides, origin, generationAxis, name);
}

void MeshHelper::GenerateFrustum(ProceduralMesh& mesh, float near, float far, Maths::Angle fov,
                                 glm::vec3 origin, const Normal& generationAxis, const std::string& name) {
    // Four sides put the ring vertices at quarter turns, so before the turn the corners lie on the
    // x and z axes and the radius reaches to a corner, not to a flat side.
    GenerateCone(mesh, near, far, fov, 4, origin, generationAxis, name);
}

void MeshHelper::GenerateTorus(ProceduralMesh& mesh, glm::vec3 origin, const Normal& generationAxis,
                               const std::string& name) {
    constexpr std::uint32_t ringSegments = 24, tubeSegments = 18, perRing = tubeSegments + 1;
    constexpr float tubeRadius = 0.3f;
    constexpr std::uint32_t vertexCount = (ringSegments + 1) * perRing;
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uvs;
    for (std::uint32_t i = 0; i <= ringSegments; ++i) {
        // The last ring repeats ring 0 with u = 1. Setting its angle to exactly 0 makes the two
        // rings meet without a rounding gap; phi does the same round the tube.
        const float theta = i == ringSegments ? 0.0f : TwoPi * static_cast<float>(i) / ringSegments;
        const glm::vec3 centre(std::cos(theta), 0, std::sin(theta));
        // Turning by -theta about y carries the x axis to the direction of centre, so x in the
        // tube's own circle points away from the ring's middle. The factor only takes theta to
        // degrees for glm::radians to bring back.
        const glm::quat turn = glm::angleAxis(glm::radians(-theta * 57.29578f), glm::vec3(0, 1, 0));
        for (std::uint32_t j = 0; j <= tubeSegments; ++j) {
            const float phi = j == tubeSegments ? 0.0f : TwoPi * static_cast<float>(j) / tubeSegments;
            const glm::vec3 vertex =
                centre + turn * glm::vec3(tubeRadius * std::sin(phi), tubeRadius * std::cos(phi), 0);
            positions.push_back(vertex);
            // Measured from the tube's centre line, not from the middle of the torus.
            normals.push_back(glm::normalize(vertex - centre));
            uvs.push_back({static_cast<float>(i) / ringSegments, static_cast<float>(j) / tubeSegments});
        }
    }
    std::vector<std::uint32_t> indices;
    // The loop includes the last ring and joins it to ring 0. The two coincide, so those 36
    // triangles have no area. In all it writes 25 × 18 × 6 = 2700 indices.
    for (std::uint32_t m = 0; m <= ringSegments; ++m) {
        const std::uint32_t a = perRing * m;
        for (std::uint32_t b = 0; b < tubeSegments; ++b) {
            const std::uint32_t c = m == ringSegments ? b : a + perRing + b;
            Triangle(indices, a + b, c, c + 1);
            Triangle(indices, a + b, c + 1, a + b + 1);
        }
    }
    indices.resize(6 * vertexCount, 0); // the layout sizes the list by the vertices
    Fill(mesh, name, Transform(positions, origin, generationAxis), Transform(normals, generationAxis),
         std::move(uvs), std::move(indices));
}

void MeshHelper::GenerateSphere(ProceduralMesh& mesh, float radius, glm::vec3 origin,
                                const std::string& name) {
    constexpr std::uint32_t longitudes = 24, rings = 16, perRing = longitudes + 1;
    constexpr std::uint32_t vertexCount = rings * perRing + 2, south = vertexCount - 1;
    const float pi = std::numbers::pi_v<float>;
    std::vector<glm::vec3> positions(vertexCount), normals(vertexCount);
    std::vector<glm::vec2> uvs(vertexCount);
    positions[0] = {0, radius, 0};
    positions[south] = {0, -radius, 0};
    uvs[0] = {0, 1};
    uvs[south] = {0, 0};
    for (std::uint32_t i = 0; i < rings; ++i) {
        // Dividing by rings + 1 keeps the rings off the poles: alpha runs from pi / 17 to 16 pi /
        // 17.
        const float alpha = pi * static_cast<float>(i + 1) / (rings + 1);
        for (std::uint32_t j = 0; j <= longitudes; ++j) {
            const float beta = j == longitudes ? 0.0f : TwoPi * static_cast<float>(j) / longitudes;
            // Index 0 is the north pole, so ring i starts at 1 + 25 × i. The last ring ends at 1 +
            // 375 + 24 = 400, just before south at 401.
            const std::uint32_t v = 1 + perRing * i + j;
            positions[v] = glm::vec3(std::sin(alpha) * std::cos(beta), std::cos(alpha),
                                     std::sin(alpha) * std::sin(beta)) *
                           radius;
            uvs[v] = {static_cast<float>(j) / longitudes, 1 - static_cast<float>(i + 1) / (rings + 1)};
        }
    }
    // Positions are still centred on zero here, so each one is also its normal's direction. After
    // the move to origin this would no longer hold.
    for (std::uint32_t v = 0; v < vertexCount; ++v)
        normals[v] = Engine::Mathf::Normalised(positions[v]);
    std::vector<std::uint32_t> indices;
    for (std::uint32_t j = 0; j < longitudes; ++j)
        Triangle(indices, j + 2, j + 1, 0);
    // Joins ring i to ring i + 1, so it stops one ring short of the last. Here q is the vertex
    // directly below p.
    for (std::uint32_t i = 0; i + 1 < rings; ++i)
        for (std::uint32_t j = 0; j < longitudes; ++j) {
            const std::uint32_t p = 1 + perRing * i + j, q = p + perRing;
            Triangle(indices, p, p + 1, q + 1);
            Triangle(indices, p, q + 1, q);
        }
    // Walks the last ring backwards from vertex 400: the first triangle is 401, 399, 400 and the
    // last 401, 376, 377.
    for (std::uint32_t j = 0; j < longitudes; ++j)
        Triangle(indices, south, south - 2 - j, south - 1 - j);
    indices.resize(6 * vertexCount, 0); // the layout sizes the list by the vertices
    Fill(mesh, name, Transform(positions, origin), std::move(normals), std::move(uvs), std::move(indices));
}

// The forms that make a new mesh.

ProceduralMesh MeshHelper::GenerateCuboid(glm::vec3 size, glm::vec3 origin, const Normal& generationAxis,
                                          const std::string& name) {
    ProceduralMesh mesh;
    GenerateCuboid(mesh, size, origin, generationAxis, name);
    return mesh;
}

ProceduralMesh MeshHelper::GenerateCone(float near, float nearRadius, float far, float farRadius,
                                        int numSides, glm::vec3 origin, const Normal& generationAxis,
                                        const std::string& name) {
    // If the side count is refused, the exception passes through and no mesh is returned.
    ProceduralMesh mesh;
    GenerateCone(mesh, near, nearRadius, far, farRadius, numSides, origin, generationAxis, name);
    return mesh;
}

ProceduralMesh MeshHelper::GenerateCone(float near, float far, Maths::Angle fov, int numSides,
                                        glm::vec3 origin, const Normal& generationAxis,
                                        const std::string& name) {
    ProceduralMesh mesh;
    GenerateCone(mesh, near, far, fov, numSides, origin, generationAxis, name);
    return mesh;
}

ProceduralMesh MeshHelper::GenerateCylinder(float height, float radius, int nbSides, glm::vec3 origin,
                                            const Normal& generationAxis, const std::string& name) {
    ProceduralMesh mesh;
    GenerateCylinder(mesh, height, radius, nbSides, origin, generationAxis, name);
    return mesh;
}

ProceduralMesh MeshHelper::GenerateFrustum(float near, float far, Maths::Angle fov, glm::vec3 origin,
                                           const Normal& generationAxis, const std::string& name) {
    ProceduralMesh mesh;
    GenerateFrustum(mesh, near, far, fov, origin, generationAxis, name);
    return mesh;
}

ProceduralMesh MeshHelper::GenerateTorus(glm::vec3 origin, const Normal& generationAxis,
                                         const std::string& name) {
    ProceduralMesh mesh;
    GenerateTorus(mesh, origin, generationAxis, name);
    return mesh;
}

ProceduralMesh MeshHelper::GenerateSphere(float radius, glm::vec3 origin, const std::string& name) {
    ProceduralMesh mesh;
    GenerateSphere(mesh, radius, origin, name);
    return mesh;
}

} // namespace Torvane::Helper
