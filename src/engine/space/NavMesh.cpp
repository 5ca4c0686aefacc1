/*
 * Gathers ground and obstacles, bakes them into a navigation mesh with Recast, and answers
 * position, path and ray queries through Detour. The Add methods reduce all ground to one shared
 * list of upward-facing triangles, while obstacles stay boxes until the bake. The NavMesh
 * constructor runs the whole bake, in which every stage feeds on the one before, and throws as
 * soon as a stage reports failure. The queries then share one Detour query object and one filter,
 * and each starts by snapping its input point to a polygon; reference 0 means none was found.
 */
#include "engine/space/NavMesh.h"

#include "engine/base/Errors.h"
#include "engine/space/NavMeshDetail.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {

namespace {

// Written to the baked polygons and also set as the filter's include flag. The two must share a
// bit, or no query would find a polygon.
constexpr unsigned short WalkableFlag = 1;
// Longest polygon corridor that CalculatePath can receive. A longer one is cut off before the goal
// polygon and so is reported as Partial.
constexpr int MaxPathPolygons = 2048;
constexpr int MaxCorners = 256;
// Size of the query's search node pool. A path search that uses it up returns the corridor to the
// best polygon found so far.
constexpr int QueryNodes = 4096;

// The bits of the index choose the signs of x, y and z: corner 5 (binary 101) is +x, -y, +z before
// rotation. The face table in AddGroundBox depends on this numbering.
std::array<glm::vec3, 8> BoxCorners(const OrientedBox& box) {
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 local{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
        corners[i] = box.centre + box.rotation * (local * box.halfExtents);
    }
    return corners;
}

// Shoelace sum, positive for a counter-clockwise outline with x to the right and y up. The square
// (0,0), (1,0), (1,1), (0,1) gives 1, and the same points reversed give -1.
float SignedArea(std::span<const glm::vec2> outline) {
    float area = 0.0f;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        area += outline[j].x * outline[i].y - outline[i].x * outline[j].y;
    }
    return area * 0.5f;
}

// Twice the signed area of the triangle a, b, c: positive when c lies left of the line from a to
// b, zero when the three are in line.
float Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear also blocks it.
bool InsideTriangle(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Ear clipping of a simple polygon given counter-clockwise; returns index triples into the outline.
std::vector<int> Triangulate(std::span<const glm::vec2> outline) {
    std::vector<int> remaining(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        remaining[i] = static_cast<int>(i);
    }
    std::vector<int> triangles;
    // Bounds the number of corners tried, so an outline in which no further ear is found still
    // ends the loop.
    size_t guard = remaining.size() * remaining.size();
    for (size_t i = 0; remaining.size() > 3 && guard-- > 0; i = (i + 1) % remaining.size()) {
        size_t n = remaining.size();
        int a = remaining[(i + n - 1) % n], b = remaining[i], c = remaining[(i + 1) % n];
        // A reflex or straight corner cannot be an ear. Passing this test also gives
        // InsideTriangle the winding it needs.
        if (Cross(outline[a], outline[b], outline[c]) <= 0.0f) {
            continue;
        }
        bool ear = true;
        for (int other : remaining) {
            if (other != a && other != b && other != c &&
                InsideTriangle(outline[other], outline[a], outline[b], outline[c])) {
                ear = false;
                break;
            }
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + static_cast<long>(i));
            // Steps back so that the loop's increment lands on the vertex that followed the
            // clipped one, wrapping to 0 at the end. For a unit square, corner 0 is clipped first
            // as (3, 0, 1), and the remaining 1, 2, 3 form the last triangle.
            i = i == 0 ? remaining.size() - 1 : i - 1;
        }
    }
    if (remaining.size() == 3) {
        triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    }
    return triangles;
}

// Owns the intermediate results of a bake. As a local of the NavMesh constructor it releases them
// on success and also when a failed stage throws.
struct BakeBuffers {
    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polygons = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();

    ~BakeBuffers() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polygons);
        rcFreePolyMeshDetail(detail);
    }
};

// Converts metres to whole cells, rounding against the walker: height and radius go up, climb goes
// down. With the default settings the radius 0.4 / 0.35 becomes 2 cells, which is 0.7 m of
// clearance, the height becomes 10 cells and the climb 2.
rcConfig MakeConfig(const NavMeshSettings& s, const float* boundsMin, const float* boundsMax) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    config.maxSimplificationError = 1.3f;
    // Region limits count cells, so their size on the ground grows with the square of the cell
    // size: 64 cells of 0.35 m are 7.84 square metres.
    config.minRegionArea = 8 * 8;
    config.mergeRegionArea = 20 * 20;
    // Six is also Detour's own limit per polygon; packing the mesh fails with a larger value.
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = 6.0f * s.cellSize;
    config.detailSampleMaxError = s.cellHeight;
    rcVcopy(config.bmin, boundsMin);
    rcVcopy(config.bmax, boundsMax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

void Require(bool ok, const char* stage) {
    if (!ok) {
        throw InvalidOperationError(std::string("navigation mesh bake failed at ") + stage);
    }
}

// The convex outline of points seen from above (x, z), counter-clockwise, at height 0.
std::vector<glm::vec3> FootprintHull(std::array<glm::vec3, 8> points) {
    // Monotone chain hull: with the points sorted, the first pass builds one side of the outline
    // and the second, over the reversed order, builds the other. The array is a copy, so the
    // caller's corners keep their order.
    std::sort(points.begin(), points.end(),
              [](const glm::vec3& a, const glm::vec3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    auto turn = [](const glm::vec3& o, const glm::vec3& a, const glm::vec3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<glm::vec3> hull;
    for (int pass = 0; pass < 2; ++pass) {
        size_t floor = hull.size();
        for (const glm::vec3& p : points) {
            // Popping on zero as well drops duplicates and points in line. An upright box projects
            // its top and bottom corners onto each other, and its eight points shrink to four. The
            // floor keeps the second pass from eating into the first side.
            while (hull.size() >= floor + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0.0f) {
                hull.pop_back();
            }
            hull.push_back(p);
        }
        // The last point of each side is the first point of the other, so it is dropped here to
        // appear once.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    for (glm::vec3& p : hull) {
        p.y = 0.0f;
    }
    return hull;
}

void CutObstacles(rcContext& context, const std::vector<OrientedBox>& obstacles, const NavMeshSettings& s,
                  rcCompactHeightfield& compact) {
    for (const OrientedBox& box : obstacles) {
        // The footprint is the box's horizontal outline; a box hanging lower than a walker's height
        // above the ground blocks it as well.
        std::array<glm::vec3, 8> corners = BoxCorners(box);
        float low = FLT_MAX, high = -FLT_MAX;
        for (const glm::vec3& c : corners) {
            low = std::min(low, c.y);
            high = std::max(high, c.y);
        }
        std::vector<glm::vec3> outline = FootprintHull(corners);
        // With a 2 m walker, a box whose underside is at 1.5 m cuts from -0.5 m up and removes
        // ground at height 0. One with its underside at 2.5 m cuts from 0.5 m up and leaves that
        // ground walkable.
        rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()), low - s.agentHeight,
                             high, RC_NULL_AREA, compact);
    }
}

} // namespace

void NavMeshSource::AddTriangles(std::span<const glm::vec3> newVertices, std::span<const int> newIndices) {
    if (newIndices.size() % 3 != 0) {
        throw ArgumentError("triangle indices must come in threes");
    }
    int base = static_cast<int>(vertices.size());
    // All indices are checked before anything is stored, so a throw leaves the source unchanged.
    for (int index : newIndices) {
        if (index < 0 || static_cast<size_t>(index) >= newVertices.size()) {
            throw IndexOutOfRangeError("triangle index outside the vertex list");
        }
    }
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (size_t i = 0; i < newIndices.size(); i += 3) {
        glm::vec3 a = newVertices[newIndices[i]], b = newVertices[newIndices[i + 1]],
                  c = newVertices[newIndices[i + 2]];
        // The baker keeps triangles whose (b - a) x (c - a) points up.
        bool up = glm::cross(b - a, c - a).y >= 0.0f;
        // Swapping the last two indices turns a downward triangle over. For a (0,0,0), b (1,0,0),
        // c (0,0,1) the cross product has y = -1, so it is stored as a, c, b. The base shifts
        // indices past the vertices of earlier calls.
        indices.insert(indices.end(), {base + newIndices[i], base + newIndices[up ? i + 1 : i + 2],
                                       base + newIndices[up ? i + 2 : i + 1]});
    }
}

void NavMeshSource::AddGroundBox(const OrientedBox& box) {
    std::array<glm::vec3, 8> corners = BoxCorners(box);
    // Faces as corner quads; corner bit 0 is +x, bit 1 is +y, bit 2 is +z. The bottom face is left out:
    // nothing stands on it, and over a large box it would double the baking work.
    static constexpr int Faces[5][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    std::vector<int> quadIndices;
    for (const auto& f : Faces) {
        // Each face lists its corners around the edge, so the diagonal from the first to the third
        // splits it into two triangles. Winding is left to AddTriangles.
        quadIndices.insert(quadIndices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    }
    AddTriangles(corners, quadIndices);
}

void NavMeshSource::AddGroundPolygon(std::span<const glm::vec2> outline, float height) {
    if (outline.size() < 3) {
        throw ArgumentError("a ground polygon needs at least three points");
    }
    std::vector<glm::vec2> ordered(outline.begin(), outline.end());
    // Triangulate needs counter-clockwise input, so a clockwise outline is reversed in the copy.
    // The points below are built from that same order, which keeps the returned indices valid for
    // them.
    if (SignedArea(ordered) < 0.0f) {
        std::reverse(ordered.begin(), ordered.end());
    }
    std::vector<glm::vec3> points;
    for (const glm::vec2& p : ordered) {
        points.emplace_back(p.x, height, p.y);
    }
    AddTriangles(points, Triangulate(ordered));
}

// Only stored here. The cut happens in the bake after all ground is rasterised, so the order of
// obstacle and ground calls does not matter.
void NavMeshSource::AddObstacle(const OrientedBox& box) { obstacles.push_back(box); }

// Measured in three dimensions, so slopes count at full length. No corners or a single one gives
// 0.
float NavPath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) {
        length += glm::distance(corners[i - 1], corners[i]);
    }
    return length;
}

NavMesh::Detail::~Detail() {
    // The query refers to the mesh, so it is freed first.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
}

// Half extents of the search box that decides whether a point is near the mesh. With the default
// settings it reaches 1 m sideways and 2 m up and down.
glm::vec3 NavMesh::Detail::NearExtents() const {
    float across = std::max(1.0f, 2.0f * settings.agentRadius);
    return {across, settings.agentHeight, across};
}

// The point in onMesh has meaning only when the returned reference is not 0.
dtPolyRef NavMesh::Detail::Nearest(const glm::vec3& point, const glm::vec3& extents,
                                   glm::vec3& onMesh) const {
    dtPolyRef ref = 0;
    if (dtStatusFailed(
            query->findNearestPoly(Floats(point), Floats(extents), &filter, &ref, Floats(onMesh)))) {
        return 0;
    }
    return ref;
}

NavMesh::NavMesh(const NavMeshSource& source, const NavMeshSettings& settings)
    : detail(std::make_unique<Detail>()) {
    // Indices are stored only after being checked against their vertices, so having some also
    // guarantees the first vertex read below.
    if (source.Indices().empty()) {
        throw ArgumentError("a navigation mesh needs ground triangles");
    }
    detail->settings = settings;
    const float* vertices = &source.Vertices()[0].x;
    int vertexCount = static_cast<int>(source.Vertices().size());
    const int* triangles = source.Indices().data();
    int triangleCount = static_cast<int>(source.Indices().size() / 3);

    float boundsMin[3], boundsMax[3];
    rcCalcBounds(vertices, vertexCount, boundsMin, boundsMax);
    // Leaves room for a walker above the highest ground; flat ground would otherwise give a box of
    // no height.
    boundsMax[1] += settings.agentHeight;
    rcConfig config = MakeConfig(settings, boundsMin, boundsMax);

    rcContext context(false);
    BakeBuffers b;
    Require(rcCreateHeightfield(&context, *b.heightfield, config.width, config.height, config.bmin,
                                config.bmax, config.cs, config.ch),
            "heightfield");
    // Must start at zero, the unwalkable area: the marking call sets the triangles that are flat
    // enough and leaves the others untouched.
    std::vector<unsigned char> areas(static_cast<size_t>(triangleCount), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices, vertexCount, triangles,
                            triangleCount, areas.data());
    Require(rcRasterizeTriangles(&context, vertices, vertexCount, triangles, areas.data(), triangleCount,
                                 *b.heightfield, config.walkableClimb),
            "rasterising");
    // Makes low steps walkable by copying the mark from the walkable span just below. It has to
    // run before the headroom filter, which would clear that lower span first.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *b.heightfield);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *b.heightfield);
    Require(rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *b.heightfield,
                                      *b.compact),
            "compacting");
    // Works on the compact field and must precede erosion, which then keeps the walker's radius
    // away from obstacles as well as from outer edges.
    CutObstacles(context, source.Obstacles(), settings, *b.compact);
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *b.compact), "eroding");
    // Monotone partitioning needs no distance field, so none is built beforehand.
    Require(rcBuildRegionsMonotone(&context, *b.compact, 0, config.minRegionArea, config.mergeRegionArea),
            "regions");
    Require(
        rcBuildContours(&context, *b.compact, config.maxSimplificationError, config.maxEdgeLen, *b.contours),
        "contours");
    Require(rcBuildPolyMesh(&context, *b.contours, config.maxVertsPerPoly, *b.polygons), "polygons");
    Require(rcBuildPolyMeshDetail(&context, *b.polygons, *b.compact, config.detailSampleDist,
                                  config.detailSampleMaxError, *b.detail),
            "detail");
    // Reached, for example, when all ground is too steep, covered by obstacles or narrower than
    // the erosion leaves. Checked here to give a clearer message than the packing stage.
    if (b.polygons->npolys == 0) {
        throw InvalidOperationError("navigation mesh bake left no walkable ground");
    }
    // Recast leaves polygon flags for the caller to fill. Without this loop they would match no
    // filter.
    for (int i = 0; i < b.polygons->npolys; ++i) {
        b.polygons->flags[i] = b.polygons->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = b.polygons->verts;
    params.vertCount = b.polygons->nverts;
    params.polys = b.polygons->polys;
    params.polyAreas = b.polygons->areas;
    params.polyFlags = b.polygons->flags;
    params.polyCount = b.polygons->npolys;
    params.nvp = b.polygons->nvp;
    params.detailMeshes = b.detail->meshes;
    params.detailVerts = b.detail->verts;
    params.detailVertsCount = b.detail->nverts;
    params.detailTris = b.detail->tris;
    params.detailTriCount = b.detail->ntris;
    // These three are in metres, unlike the cell counts in the config. The vertices above stay in
    // cells, and Detour scales them with cs, ch and bmin.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, b.polygons->bmin);
    rcVcopy(params.bmax, b.polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Copies everything into one new block, so the bake buffers may go when the constructor ends.
    Require(dtCreateNavMeshData(&params, &data, &size), "packing");
    detail->mesh = dtAllocNavMesh();
    // On success the mesh owns the block and frees it with the tile. On failure ownership stays
    // here, so it is freed before the throw.
    if (dtStatusFailed(detail->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Require(false, "loading");
    }
    detail->query = dtAllocNavMeshQuery();
    Require(dtStatusSucceed(detail->query->init(detail->mesh, QueryNodes)), "query");
    detail->filter.setIncludeFlags(WalkableFlag);
    detail->polygonCount = b.polygons->npolys;
}

NavMesh::~NavMesh() = default;

const NavMeshSettings& NavMesh::Settings() const { return detail->settings; }

int NavMesh::PolygonCount() const { return detail->polygonCount; }

// The pointer does not pass on constness, so even a const mesh hands out writable internals.
NavMesh::Detail& NavMesh::Internals() const { return *detail; }

std::optional<glm::vec3> NavMesh::SamplePosition(const glm::vec3& point, float maxDistance) const {
    glm::vec3 onMesh{0.0f};
    // The search covers a box, whose corners lie farther away than maxDistance, so the true
    // distance is checked too. With a limit of 1, a mesh point 0.8 away in both x and z is inside
    // the box but 1.13 m away, and is refused.
    if (maxDistance < 0.0f || detail->Nearest(point, glm::vec3(maxDistance), onMesh) == 0 ||
        glm::distance(point, onMesh) > maxDistance) {
        return std::nullopt;
    }
    return onMesh;
}

// Works in two steps: findPath gives the corridor of polygons, then findStraightPath pulls it
// tight into corners. Returning early leaves the status Invalid and the corners empty.
NavPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to) const {
    NavPath path;
    glm::vec3 start{0.0f}, goal{0.0f};
    dtPolyRef startRef = detail->Nearest(from, detail->NearExtents(), start);
    dtPolyRef goalRef = detail->Nearest(to, detail->NearExtents(), goal);
    if (startRef == 0 || goalRef == 0) {
        return path;
    }
    std::vector<dtPolyRef> polygons(MaxPathPolygons);
    int count = 0;
    detail->query->findPath(startRef, goalRef, Floats(start), Floats(goal), &detail->filter, polygons.data(),
                            &count, MaxPathPolygons);
    if (count == 0) {
        return path;
    }
    // When the goal is out of reach, findPath still returns a corridor to the polygon it found
    // closest, so the last entry tells the two cases apart. Start and goal in one polygon give a
    // corridor of one, which is Complete.
    path.status = polygons[count - 1] == goalRef ? NavPathStatus::Complete : NavPathStatus::Partial;
    if (path.status == NavPathStatus::Partial) {
        // The goal must lie in the corridor's last polygon before the corners are computed, so it
        // moves to the point there closest to the requested one.
        detail->query->closestPointOnPoly(polygons[count - 1], Floats(to), Floats(goal), nullptr);
    }
    std::vector<float> corners(MaxCorners * 3);
    int cornerCount = 0;
    detail->query->findStraightPath(Floats(start), Floats(goal), polygons.data(), count, corners.data(),
                                    nullptr, nullptr, &cornerCount, MaxCorners);
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(Vec(&corners[static_cast<size_t>(i) * 3]));
    }
    return path;
}

std::optional<NavRaycastHit> NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    glm::vec3 start{0.0f};
    dtPolyRef startRef = detail->Nearest(from, detail->NearExtents(), start);
    if (startRef == 0) {
        return std::nullopt;
    }
    std::array<dtPolyRef, 256> visited{};
    dtRaycastHit ray{};
    ray.path = visited.data();
    ray.maxPath = static_cast<int>(visited.size());
    // The ray runs in the horizontal plane, so the end takes the start's height and the real
    // height is looked up afterwards.
    glm::vec3 end{to.x, start.y, to.z};
    detail->query->raycast(startRef, Floats(start), Floats(end), &detail->filter, 0, &ray);
    NavRaycastHit hit;
    // Detour sets t to FLT_MAX when the end is reached, otherwise to the fraction travelled. From
    // x = 0 to x = 10 with t = 0.3, the line stops at x = 3.
    hit.blocked = ray.t != FLT_MAX;
    hit.position = hit.blocked ? start + (end - start) * ray.t : end;
    hit.normal = hit.blocked ? Vec(ray.hitNormal) : glm::vec3(0.0f);
    // Takes the surface height from the last polygon the ray recorded, since the position so far
    // carries the start's height.
    if (ray.pathCount > 0) {
        detail->query->getPolyHeight(visited[static_cast<size_t>(ray.pathCount - 1)], Floats(hit.position),
                                     &hit.position.y);
    }
    // Counted from the snapped start, which can differ from the point the caller passed.
    hit.distance = glm::length(glm::vec2(hit.position.x - start.x, hit.position.z - start.z));
    return hit;
}

} // namespace Engine
