/*
 * Builds solid shapes out of loose triangles and turns them into an indexed Mesh. Each shape
 * method passes its faces, with a rough outward direction, to AddTriangle, which settles the
 * winding, applies the builder's transform and stores a flat normal; FinishShape then smooths that
 * shape alone if asked. Copy, MirrorX and Repeat duplicate triangles already stored, from a mark
 * onwards, and Build merges equal vertices at the end. Shape methods can therefore be careless
 * about corner order, but not about the outward direction.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <string_view>
#include <unordered_map>

namespace Engine {
namespace {

// Compared with the squared length of a cross product, not with an area: 1e-12 stands for a cross
// product of length 1e-6, a triangle of half that area.
constexpr float tinyArea = 1e-12f;
constexpr float creaseCosine = 0.5f; // 60 degrees

// Positions are compared exactly, with no tolerance, so corners that should be smoothed or merged
// must come out of the same arithmetic.
struct PositionKey {
    glm::vec3 p;
    bool operator==(const PositionKey& other) const { return p == other.p; }
};

struct PositionHash {
    std::size_t operator()(const PositionKey& key) const {
        std::size_t hash = 0;
        for (int i = 0; i < 3; ++i) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &key.p[i], sizeof bits);
            hash = hash * 1000003u ^ bits;
        }
        return hash;
    }
};

glm::vec3 Radial(float angle) { return {std::cos(angle), 0.0f, std::sin(angle)}; }

// The shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one. The
// square (0,0), (1,0), (1,1), (0,1) gives 1, and -1 when reversed.
float SignedArea(std::span<const glm::vec2> points) {
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2 a = points[i];
        const glm::vec2 b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

float Cross2(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Holds when p is to the left of all three edges or on them, so the corners must run
// counter-clockwise.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross2(b - a, p - a) >= 0.0f && Cross2(c - b, p - b) >= 0.0f && Cross2(a - c, p - c) >= 0.0f;
}

bool IsEar(std::span<const glm::vec2> points, const std::vector<std::size_t>& ring, std::size_t i) {
    const std::size_t n = ring.size();
    const glm::vec2 a = points[ring[(i + n - 1) % n]], b = points[ring[i]], c = points[ring[(i + 1) % n]];
    // A straight or inward-turning corner cannot be cut off.
    if (Cross2(b - a, c - b) <= 0.0f)
        return false;
    for (std::size_t j = 0; j < n; ++j) {
        const glm::vec2 p = points[ring[j]];
        // Compares by value rather than by index, so a second outline point at the same place as a
        // corner does not block the ear.
        if (p != a && p != b && p != c && InTriangle(p, a, b, c))
            return false;
    }
    return true;
}

// Ear clipping of a counter-clockwise simple polygon; fine for the dozen points of an outline.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const glm::vec2> points) {
    std::vector<std::size_t> ring(points.size());
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = i;
    std::vector<std::array<std::size_t, 3>> out;
    // Each round cuts one corner, so n points give n - 2 triangles: a pentagon takes two rounds
    // and the last three points make its third. At least three points are needed, as the end reads
    // ring[0] to ring[2].
    while (ring.size() > 3) {
        std::size_t ear = 0;
        while (ear < ring.size() && !IsEar(points, ring, ear))
            ++ear;
        if (ear == ring.size())
            ear = 0; // a self-touching outline: clip anyway rather than loop for ever
        const std::size_t n = ring.size();
        out.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    out.push_back({ring[0], ring[1], ring[2]});
    return out;
}

// Moves each corner of a counter-clockwise outline inwards so that every edge lies `distance` in.
std::vector<glm::vec2> Inset(std::span<const glm::vec2> outline, float distance) {
    const std::size_t n = outline.size();
    std::vector<glm::vec2> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 before = glm::normalize(outline[i] - outline[(i + n - 1) % n]);
        const glm::vec2 after = glm::normalize(outline[(i + 1) % n] - outline[i]);
        const glm::vec2 inBefore(-before.y, before.x), inAfter(-after.y, after.x);
        const glm::vec2 mitre = glm::normalize(inBefore + inAfter);
        // Moving along the mitre by distance / cosine puts both edges `distance` in: at a right
        // angle the cosine is 0.707, so a distance of 1 moves the corner 1.414. The floor of 0.3
        // stops a sharp spike from moving more than 3.33 times the distance. Neighbouring points
        // must differ, since an edge of no length has no direction to normalise.
        out[i] = outline[i] + mitre * (distance / std::max(glm::dot(mitre, inBefore), 0.3f));
    }
    return out;
}

} // namespace

void MeshBuilder::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
    // Size and winding are judged before the transform because `outward` is given in the shape's
    // own space. Shapes rely on the size test to drop the faces that collapse to a line or a
    // point.
    const glm::vec3 local = glm::cross(b - a, c - a);
    if (glm::dot(local, local) < tinyArea)
        return;
    if (glm::dot(local, outward) < 0.0f)
        std::swap(b, c);
    const auto place = [this](glm::vec3 p) { return glm::vec3(transform * glm::vec4(p, 1.0f)); };
    glm::vec3 pa = place(a), pb = place(b), pc = place(c);
    // A mirroring transform reverses the winding just settled, so it is swapped back before the
    // normal is taken from it.
    if (glm::determinant(glm::mat3(transform)) < 0.0f)
        std::swap(pb, pc);
    const glm::vec3 normal = glm::cross(pb - pa, pc - pa);
    // The limit is far lower than the one above so that shapes may be scaled down: at a scale of
    // 0.001 the squared length shrinks by 1e-12, which still passes. What remains below it is
    // flattened and has no usable normal.
    if (glm::dot(normal, normal) < tinyArea * tinyArea)
        return;
    const glm::vec3 unit = glm::normalize(normal);
    triangles.push_back({{{pa, unit, colour}, {pb, unit, colour}, {pc, unit, colour}}});
}

// A fan from the first point, so the points must form a convex outline in order. Four points give
// two triangles; fewer than three give none.
void MeshBuilder::Polygon(std::span<const glm::vec3> points, glm::vec3 outward) {
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        AddTriangle(points[0], points[i], points[i + 1], outward);
}

void MeshBuilder::FinishShape(std::size_t start) {
    if (smooth)
        SmoothNormals(start);
}

// Gives each corner the average direction of the faces that meet at its position. Only triangles
// from `start` onwards are looked at, so shapes that merely touch keep their own shading.
void MeshBuilder::SmoothNormals(std::size_t start) {
    std::unordered_map<PositionKey, std::vector<std::size_t>, PositionHash> faces;
    for (std::size_t t = start; t < triangles.size(); ++t)
        for (const Vertex& vertex : triangles[t].v)
            faces[{vertex.position}].push_back(t);
    // The flat normals are set aside first, because the loop below overwrites the vertices they
    // are read from.
    std::vector<glm::vec3> faceNormals;
    for (std::size_t t = start; t < triangles.size(); ++t)
        faceNormals.push_back(triangles[t].v[0].normal);
    for (std::size_t t = start; t < triangles.size(); ++t)
        for (Vertex& vertex : triangles[t].v) {
            glm::vec3 sum(0.0f);
            for (std::size_t other : faces[{vertex.position}])
                if (glm::dot(faceNormals[other - start], faceNormals[t - start]) > creaseCosine)
                    sum += faceNormals[other - start];
            vertex.normal = glm::normalize(sum);
        }
}

void MeshBuilder::Box(glm::vec3 size, float bevel) {
    const std::size_t start = Mark();
    const glm::vec3 half = size * 0.5f;
    // The bevel can be at most half the shortest side; beyond that, opposite faces would cross
    // over.
    const float b = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // The point of corner `sign` that lies on the face across `axis`.
    const auto point = [&](glm::vec3 sign, int axis) {
        // Pulls the corner in by the bevel on all axes, then pushes it back out on one. With a
        // size of 2 and a bevel of 0.25, corner (1, 1, 1) across axis 0 is (1, 0.75, 0.75).
        glm::vec3 p = sign * (half - b);
        p[axis] = sign[axis] * half[axis];
        return p;
    };
    constexpr std::array<glm::vec2, 4> square{glm::vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float s : {-1.0f, 1.0f}) {
            std::array<glm::vec3, 4> face;
            for (std::size_t i = 0; i < 4; ++i) {
                glm::vec3 sign;
                sign[axis] = s, sign[u] = square[i].x, sign[v] = square[i].y;
                face[i] = point(sign, axis);
            }
            glm::vec3 outward(0.0f);
            outward[axis] = s;
            Polygon(face, outward);
        }
        // Without a bevel the three points of a corner coincide, so the faces already meet and
        // there are no strips to fill.
        if (b <= 0.0f)
            continue;
        for (const glm::vec2 corner : square) {
            glm::vec3 low, high, outward(0.0f);
            low[axis] = -1, high[axis] = 1;
            low[u] = high[u] = outward[u] = corner.x;
            low[v] = high[v] = outward[v] = corner.y;
            // The strip runs along `axis` and joins the border of the face across u to that of the
            // face across v. Three axes with four strips each cover the box's twelve edges.
            const std::array<glm::vec3, 4> edge{point(low, u), point(high, u), point(high, v), point(low, v)};
            Polygon(edge, outward);
        }
    }
    if (b > 0.0f)
        for (float x : {-1.0f, 1.0f})
            for (float y : {-1.0f, 1.0f})
                for (float z : {-1.0f, 1.0f}) {
                    const glm::vec3 sign(x, y, z);
                    // The small triangle left open where three strips meet, one for each of the
                    // eight corners.
                    AddTriangle(point(sign, 0), point(sign, 1), point(sign, 2), sign);
                }
    FinishShape(start);
}

void MeshBuilder::Wedge(glm::vec3 size) {
    const std::size_t start = Mark();
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z), fl(-h.x, -h.y, h.z), fr(h.x, -h.y, h.z);
    const glm::vec3 tl(-h.x, h.y, -h.z), tr(h.x, h.y, -h.z);
    Polygon(std::array{bl, br, fr, fl}, {0, -1, 0});
    Polygon(std::array{bl, br, tr, tl}, {0, 0, -1});
    // The slope runs along (0, -size.y, size.z), so (0, size.z, size.y) is at right angles to it
    // whatever the proportions: a height of 1 and a depth of 2 give (0, 2, 1).
    Polygon(std::array{tl, tr, fr, fl}, {0, size.z, size.y});
    AddTriangle(bl, fl, tl, {-1, 0, 0});
    AddTriangle(br, fr, tr, {1, 0, 0});
    FinishShape(start);
}

// Turns a profile of (radius, height) points about the y axis. The profile may run upwards or
// downwards.
void MeshBuilder::Lathe(std::span<const glm::vec2> profile, int segments) {
    if (profile.size() < 2)
        throw ArgumentError("a lathe needs a profile of at least two points");
    const std::size_t start = Mark();
    segments = std::max(segments, 3);
    // Closing the profile along the axis gives it an area, whose sign tells which way it runs.
    // `side` then makes `out` point away from the solid: for a profile going up, d = (0, 1) gives
    // out = (1, 0).
    std::vector<glm::vec2> closed{{0.0f, profile.front().y}};
    closed.insert(closed.end(), profile.begin(), profile.end());
    closed.push_back({0.0f, profile.back().y});
    const float side = SignedArea(closed) >= 0.0f ? 1.0f : -1.0f;
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    // Half a step round, so that four or eight segments put flat faces towards the axes.
    const auto angle = [&](int k) { return (static_cast<float>(k) + 0.5f) * step; };
    const auto at = [](glm::vec2 p, float a) { return Radial(a) * p.x + glm::vec3(0.0f, p.y, 0.0f); };
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const glm::vec2 p = profile[i], q = profile[i + 1], d = q - p;
        const glm::vec2 out = side * glm::vec2(d.y, -d.x);
        for (int k = 0; k < segments; ++k) {
            const float a0 = angle(k), a1 = angle(k + 1);
            // Uses the direction of the middle of the band, halfway between its two edges, where
            // the flat face really points.
            const glm::vec3 outward = Radial((a0 + a1) * 0.5f) * out.x + glm::vec3(0.0f, out.y, 0.0f);
            Polygon(std::array{at(p, a0), at(p, a1), at(q, a1), at(q, a0)}, outward);
        }
    }
    const auto cap = [&](glm::vec2 end, float up) {
        // A profile that ends on the axis has closed itself. Only an open end needs a disc, facing
        // down at the lower end and up at the upper.
        if (end.x <= 1e-6f)
            return;
        std::vector<glm::vec3> ring;
        for (int k = 0; k < segments; ++k)
            ring.push_back(at(end, angle(k)));
        Polygon(ring, {0.0f, up, 0.0f});
    };
    cap(profile.front(), -side);
    cap(profile.back(), side);
    FinishShape(start);
}

void MeshBuilder::Cylinder(float radius, float height, int segments, float bevel) {
    const float h = height * 0.5f;
    // The limit keeps the bevel within the radius and half the height. With no bevel the second
    // and third points coincide, as do the fourth and fifth; AddTriangle drops those empty bands.
    const float b = std::clamp(bevel, 0.0f, std::min(radius, h));
    const std::array<glm::vec2, 6> profile{glm::vec2{0, -h}, {radius - b, -h}, {radius, -h + b},
                                           {radius, h - b},  {radius - b, h},  {0, h}};
    Lathe(profile, segments);
}

void MeshBuilder::Cone(float radius, float height, int segments, float topRadius) {
    const float h = height * 0.5f;
    // The profile starts and ends on the axis, so Lathe adds no caps. With a topRadius of 0 the
    // top disc collapses and is dropped.
    const std::array<glm::vec2, 4> profile{glm::vec2{0, -h}, {radius, -h}, {topRadius, h}, {0, h}};
    Lathe(profile, segments);
}

void MeshBuilder::Sphere(float radius, int segments, int rings) {
    rings = std::max(rings, 2);
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(a), -radius * std::cos(a)});
    }
    // The sine of a rounded pi is not quite zero; setting the poles exactly on the axis brings
    // each band's end to a single point.
    profile.front().x = profile.back().x = 0.0f;
    Lathe(profile, segments);
}

void MeshBuilder::Extrude(std::span<const glm::vec2> outline, float height, float bevel) {
    if (outline.size() < 3)
        throw ArgumentError("an outline needs at least three points");
    const std::size_t start = Mark();
    std::vector<glm::vec2> ccw(outline.begin(), outline.end());
    // Inset and Triangulate both expect counter-clockwise points, and the outward directions below
    // depend on it too.
    if (SignedArea(ccw) < 0.0f)
        std::reverse(ccw.begin(), ccw.end());
    const float h = height * 0.5f;
    const float b = std::clamp(bevel, 0.0f, h);
    const std::vector<glm::vec2> inset = b > 0.0f ? Inset(ccw, b) : ccw;
    struct Ring {
        const std::vector<glm::vec2>* points;
        float y;
    };
    // From bottom to top: the inset outline, the full one at both ends of the wall, and the inset
    // one again. A ring holds only a pointer, so `ccw` and `inset` must stay alive and unchanged
    // while the rings are used.
    std::vector<Ring> rings{{&inset, -h}, {&ccw, -h + b}, {&ccw, h - b}, {&inset, h}};
    if (b <= 0.0f)
        rings = {{&ccw, -h}, {&ccw, h}};
    const std::size_t n = ccw.size();
    const auto at = [](glm::vec2 p, float y) { return glm::vec3(p.x, y, p.y); };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        // Of the three bands of a bevelled shape the first leans down, the second is upright and
        // the third leans up. Two rings mean no bevel and a single upright wall.
        const float rise = rings.size() == 2 ? 0.0f : (r == 0 ? -1.0f : (r == 2 ? 1.0f : 0.0f));
        const auto& low = *rings[r].points;
        const auto& high = *rings[r + 1].points;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t j = (i + 1) % n;
            const glm::vec2 edge = ccw[j] - ccw[i];
            // For a counter-clockwise outline the outside lies to the right of each edge: edge (2,
            // 0) faces -z. Scaling the rise by the edge's length keeps the lean at 45 degrees for
            // edges of any length.
            const glm::vec3 outward(edge.y, rise * glm::length(edge), -edge.x);
            Polygon(std::array{at(low[i], rings[r].y), at(low[j], rings[r].y), at(high[j], rings[r + 1].y),
                               at(high[i], rings[r + 1].y)},
                    outward);
        }
    }
    // One triangulation serves both ends. The same corner order goes to the top and the bottom,
    // and AddTriangle turns whichever faces the wrong way.
    for (const auto& [a, b2, c] : Triangulate(inset)) {
        AddTriangle(at(inset[a], h), at(inset[b2], h), at(inset[c], h), {0, 1, 0});
        AddTriangle(at(inset[a], -h), at(inset[b2], -h), at(inset[c], -h), {0, -1, 0});
    }
    FinishShape(start);
}

void MeshBuilder::Copy(std::size_t mark, const glm::mat4& copyTransform) {
    CopyRange(mark, Mark(), copyTransform);
}

void MeshBuilder::CopyRange(std::size_t begin, std::size_t end, const glm::mat4& copyTransform) {
    // Works from a copy of the range, because push_back may move the storage that the range lies
    // in. The triangles already carry the builder's transform, so `copyTransform` acts on their
    // final positions and the builder's transform is not applied again.
    const std::vector<Triangle> source(triangles.begin() + static_cast<std::ptrdiff_t>(begin),
                                       triangles.begin() + static_cast<std::ptrdiff_t>(end));
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(copyTransform)));
    const bool mirrored = glm::determinant(glm::mat3(copyTransform)) < 0.0f;
    for (Triangle triangle : source) {
        for (Vertex& vertex : triangle.v) {
            vertex.position = glm::vec3(copyTransform * glm::vec4(vertex.position, 1.0f));
            vertex.normal = glm::normalize(normalMatrix * vertex.normal);
        }
        // A mirrored copy would be wound inside out, so two corners change places.
        if (mirrored)
            std::swap(triangle.v[1], triangle.v[2]);
        triangles.push_back(triangle);
    }
}

void MeshBuilder::MirrorX(std::size_t mark) { Copy(mark, glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f})); }

void MeshBuilder::Repeat(std::size_t mark, int count, const glm::mat4& step) {
    // The end is fixed before the first copy, so each round copies the original range and not the
    // copies added since.
    const std::size_t end = Mark();
    glm::mat4 offset = step;
    // The original counts as the first: a count of 4 adds three copies, moved by one, two and
    // three steps. A count of 1 or less adds nothing.
    for (int i = 1; i < count; ++i) {
        CopyRange(mark, end, offset);
        offset = step * offset;
    }
}

// Vertices are shared only when position, normal and colour all agree, so a hard edge keeps
// separate vertices for its faces. The builder is left as it was.
Mesh MeshBuilder::Build() const {
    struct Key {
        Vertex v;
        bool operator==(const Key& other) const {
            return v.position == other.v.position && v.normal == other.v.normal && v.colour == other.v.colour;
        }
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            // Alpha is left out of the hash, which costs at most a collision: equality still
            // compares the whole colour.
            return PositionHash{}({key.v.position}) ^ PositionHash {}({key.v.normal}) * 31u ^
                   (std::size_t{key.v.colour.r} << 16 | std::size_t{key.v.colour.g} << 8 | key.v.colour.b);
        }
    };
    Mesh mesh;
    std::unordered_map<Key, std::uint32_t, KeyHash> shared;
    for (const Triangle& triangle : triangles)
        for (const Vertex& vertex : triangle.v) {
            // The number offered is that of the next free vertex. If the key is already present it
            // is ignored, and `it` leads to the number given earlier.
            const auto [it, added] =
                shared.try_emplace({vertex}, static_cast<std::uint32_t>(mesh.positions.size()));
            if (added) {
                mesh.positions.push_back(vertex.position);
                mesh.normals.push_back(vertex.normal);
                mesh.colours.push_back(vertex.colour);
            }
            mesh.indices.push_back(it->second);
        }
    mesh.RecomputeBounds();
    return mesh;
}

} // namespace Engine
