/*
 * Appends pictures to a caller's mesh as quads and triangles, with no state kept between calls.
 * Sliced and tiled pictures share one path: FitBorders limits the borders, each axis becomes a
 * list of cuts, and AddCells draws the cells between them. A straight fill is one trimmed quad;
 * for a round fill RadialPieces chooses a pivot and the boundary points that the turn passes, and
 * Sweep draws the wedge between two neighbouring points. Fills cut position and texture
 * coordinates by the same fractions, so the picture is uncovered, not squashed.
 */
#include "engine/ui/graphics/UiMeshBuilder.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

glm::vec2 Lerp(const Rect& rect, glm::vec2 at) { return rect.Min() + rect.Size() * at; }

/// The cut points of one axis for sliced and tiled pictures: positions and texture coordinates.
struct Cuts {
    std::vector<float> position;
    std::vector<float> uv;
    // Entry i describes the cell between cuts i and i + 1, so this list is one shorter than the
    // other two.
    std::vector<bool> centre; // whether the cell after each cut is in the centre
};

void AddCell(UiMesh& mesh, const Cuts& x, const Cuts& y, std::size_t i, std::size_t j, Rgba8 colour) {
    const Rect area = Rect::MinMax({x.position[i], y.position[j]}, {x.position[i + 1], y.position[j + 1]});
    const Rect uv = Rect::MinMax({x.uv[i], y.uv[j]}, {x.uv[i + 1], y.uv[j + 1]});
    // Cells without area add nothing: a border of zero, or the seam between two tiles.
    if (area.width > 0 && area.height > 0)
        mesh.AddRect(area, uv, colour);
}

void AddCells(UiMesh& mesh, const Cuts& x, const Cuts& y, bool fillCentre, Rgba8 colour) {
    // Without `fillCentre` a cell is left out only when it is central on both axes, so the edges
    // between the corners are still drawn.
    for (std::size_t j = 0; j + 1 < y.position.size(); ++j)
        for (std::size_t i = 0; i + 1 < x.position.size(); ++i)
            if (fillCentre || !(x.centre[i] && y.centre[j]))
                AddCell(mesh, x, y, i, j, colour);
}

/// Cuts along one axis: the low border, `count` tiles of `tile` (the last one shortened), the
/// high border. Texture coordinates repeat the inner span in every tile.
Cuts TileCuts(float start, float end, float low, float high, float outerLow, float innerLow, float innerHigh,
              float outerHigh, float tile, int count) {
    Cuts cuts{{start}, {outerLow}, {}};
    float at = start + low;
    cuts.position.push_back(at);
    cuts.uv.push_back(innerLow);
    cuts.centre.push_back(false);
    for (int i = 0; i < count; ++i) {
        const float next = std::min(at + tile, end - high);
        // The share of a whole tile that fits. From 0 to 10 with tiles of 4 and no borders, the
        // tiles end at 4, 8 and 10, and the last one stops at (10 - 8) / 4 = 0.5 of the inner
        // span.
        const float part = tile > 0 ? (next - at) / tile : 0;
        cuts.position.push_back(next);
        cuts.uv.push_back(innerLow + (innerHigh - innerLow) * part);
        cuts.centre.push_back(true);
        // The texture coordinate must jump from the end of the inner span back to its start at one
        // position, which takes two cuts in the same place; with a single cut the next tile would
        // begin at the span's end.
        if (i + 1 < count) {
            cuts.position.push_back(next);
            cuts.uv.push_back(innerLow);
            cuts.centre.push_back(false); // a zero-width seam between tiles
        }
        at = next;
    }
    cuts.position.push_back(end);
    cuts.uv.push_back(outerHigh);
    cuts.centre.push_back(false);
    return cuts;
}

int TileCount(float span, float tile) {
    if (span <= 0)
        return 0;
    // The slack absorbs rounding: a ratio of 3.00005 gives 3 tiles and no fourth sliver, while 2.5
    // still rounds up to 3. A tile size of zero or less counts as one tile.
    return tile > 0 ? static_cast<int>(std::ceil(span / tile - 1e-4f)) : 1;
}

} // namespace

/// One quarter turn of a radial fill, in the rectangle's own fractions: it turns about `pivot`
/// from the edge towards `from` to the edge towards `to`.
struct UiMeshBuilder::Wedge {
    glm::vec2 pivot;
    glm::vec2 from;
    glm::vec2 to;
};

void UiMeshBuilder::Simple(UiMesh& mesh, const Rect& area, const Rect& uv, Rgba8 colour) {
    mesh.AddRect(area, uv, colour);
}

glm::vec4 UiMeshBuilder::FitBorders(glm::vec4 border, glm::vec2 size) {
    for (int axis = 0; axis < 2; ++axis) {
        const float together = border[axis] + border[axis + 2];
        if (together > size[axis] && together > 0) {
            // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, which leaves no
            // centre but keeps the inner cuts from crossing.
            const float ratio = size[axis] / together;
            border[axis] *= ratio;
            border[axis + 2] *= ratio;
        }
    }
    return border;
}

void UiMeshBuilder::Sliced(UiMesh& mesh, const Rect& area, const Rect& outer, const Rect& inner,
                           glm::vec4 border, bool fillCentre, Rgba8 colour) {
    const glm::vec4 b = FitBorders(border, area.Size());
    const Cuts x{{area.x, area.x + b.x, area.XMax() - b.z, area.XMax()},
                 {outer.x, inner.x, inner.XMax(), outer.XMax()},
                 {false, true, false}};
    const Cuts y{{area.y, area.y + b.y, area.YMax() - b.w, area.YMax()},
                 {outer.y, inner.y, inner.YMax(), outer.YMax()},
                 {false, true, false}};
    AddCells(mesh, x, y, fillCentre, colour);
}

bool UiMeshBuilder::Tiled(UiMesh& mesh, const Rect& area, const Rect& outer, const Rect& inner,
                          glm::vec4 border, glm::vec2 tile, bool fillCentre, Rgba8 colour) {
    const glm::vec4 b = FitBorders(border, area.Size());
    const glm::vec2 span = area.Size() - glm::vec2(b.x + b.z, b.y + b.w);
    // An axis without a tile size takes the whole span as its tile, so the centre is stretched
    // once along it.
    tile = glm::vec2(tile.x > 0 ? tile.x : span.x, tile.y > 0 ? tile.y : span.y);
    int countX = TileCount(span.x, tile.x), countY = TileCount(span.y, tile.y);
    bool withinLimit = true;
    // Each tile is a quad, and the border ring adds a row and a column on each side.
    const double cells = static_cast<double>(countX + 2) * (countY + 2);
    if (cells * 4 > MaxVertices) {
        const float grow = static_cast<float>(std::sqrt(cells * 4 / MaxVertices)) * 1.01f;
        tile *= grow;
        countX = TileCount(span.x, tile.x);
        countY = TileCount(span.y, tile.y);
        withinLimit = false;
    }
    const Cuts x =
        TileCuts(area.x, area.XMax(), b.x, b.z, outer.x, inner.x, inner.XMax(), outer.XMax(), tile.x, countX);
    const Cuts y =
        TileCuts(area.y, area.YMax(), b.y, b.w, outer.y, inner.y, inner.YMax(), outer.YMax(), tile.y, countY);
    AddCells(mesh, x, y, fillCentre, colour);
    return withinLimit;
}

void UiMeshBuilder::Filled(UiMesh& mesh, const Rect& area, const Rect& uv, FillMethod method, float amount,
                           int origin, bool clockwise, Rgba8 colour) {
    amount = Mathf::Clamp01(amount);
    if (amount < 0.001f)
        return;
    if (method == FillMethod::Horizontal || method == FillMethod::Vertical) {
        const int axis = method == FillMethod::Horizontal ? 0 : 1;
        Rect a = area, t = uv;
        float* position[] = {&a.x, &a.y};
        float* size[] = {&a.width, &a.height};
        float* uvPosition[] = {&t.x, &t.y};
        float* uvSize[] = {&t.width, &t.height};
        // The far edge stays put: a width of 100 at 0.25 starts at 75 and is 25 wide. The shift
        // reads the full size, so it must come before the sizes are scaled below.
        if (origin == 1) {
            *position[axis] += *size[axis] * (1 - amount);
            *uvPosition[axis] += *uvSize[axis] * (1 - amount);
        }
        *size[axis] *= amount;
        *uvSize[axis] *= amount;
        mesh.AddRect(a, t, colour);
        return;
    }
    RadialPieces(mesh, area, uv, method, amount, origin, clockwise, colour);
}

void UiMeshBuilder::RadialPieces(UiMesh& mesh, const Rect& area, const Rect& uv, FillMethod method,
                                 float amount, int origin, bool clockwise, Rgba8 colour) {
    // Boundary points met in turn by a clockwise sweep, and the point it turns about.
    static const std::array<glm::vec2, 4> corners{glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1),
                                                  glm::vec2(1, 0)};
    static const std::array<glm::vec2, 4> compass{glm::vec2(0.5f, 0), glm::vec2(0, 0.5f), glm::vec2(0.5f, 1),
                                                  glm::vec2(1, 0.5f)}; // south, west, north, east
    std::vector<glm::vec2> points;
    glm::vec2 pivot;
    if (method == FillMethod::Radial90) {
        // The remainder of a negative number is negative in C++, so 4 is added to bring an origin
        // of -1 to 3, inside the table.
        const int k = ((origin % 4) + 4) % 4;
        pivot = corners[k];
        points = {corners[(k + 1) % 4], corners[(k + 3) % 4]};
    } else if (method == FillMethod::Radial180) {
        const int side = ((origin % 4) + 4) % 4; // bottom, left, top, right: clockwise
        pivot = compass[side];
        // For the bottom side the points are lower left, top middle and lower right, giving two
        // wedges that cover half the rectangle each.
        points = {corners[side], compass[(side + 2) % 4], corners[(side + 3) % 4]};
    } else {
        // Translates this method's origin order into indexes of `compass`, which runs the other
        // way round.
        static const int start[] = {0, 3, 2, 1}; // bottom, right, top, left
        const int first = start[((origin % 4) + 4) % 4];
        pivot = glm::vec2(0.5f);
        for (int i = 0; i <= 4; ++i)
            points.push_back(compass[(first + i) % 4]);
        if (!clockwise)
            for (int i = 0; i <= 4; ++i)
                points[i] = compass[(first - i + 4) % 4];
    }
    if (!clockwise && method != FillMethod::Radial360)
        std::reverse(points.begin(), points.end());
    const int pieces = static_cast<int>(points.size()) - 1;
    // Wedges fill one after another: 0.6 of four pieces is 2.4, so their amounts are 1, 1, 0.4 and
    // 0.
    for (int i = 0; i < pieces; ++i)
        Sweep(mesh, area, uv, Wedge{pivot, points[i], points[i + 1]}, Mathf::Clamp01(amount * pieces - i),
              colour);
}

void UiMeshBuilder::Sweep(UiMesh& mesh, const Rect& area, const Rect& uv, const Wedge& wedge, float amount,
                          Rgba8 colour) {
    if (amount < 0.001f)
        return;
    // (s, t) runs along the edge towards `from` and the edge towards `to`; the sweep turns from s to t.
    std::vector<glm::vec2> outline{{0, 0}, {1, 0}};
    // Near a full quarter the tangent grows without bound, so the whole wedge is drawn directly.
    if (amount > 0.999f) {
        outline.insert(outline.end(), {{1, 1}, {0, 1}});
    } else {
        // Finds where the turning ray leaves the unit square. At 0.25 (22.5 degrees) it meets the
        // side s = 1 at t = 0.41; at 0.75 (67.5 degrees) it has passed the corner and meets t = 1
        // at s = 0.41.
        const float slope = std::tan(amount * 90.0f * Mathf::Deg2Rad);
        if (slope <= 1)
            outline.push_back({1, slope});
        else
            outline.insert(outline.end(), {{1, 1}, {1 / slope, 1}});
    }
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.Vertices().size());
    for (const glm::vec2 st : outline) {
        const glm::vec2 at =
            wedge.pivot + st.x * (wedge.from - wedge.pivot) + st.y * (wedge.to - wedge.pivot);
        mesh.AddVertex(Lerp(area, at), colour, Lerp(uv, at));
    }
    // A fan about the pivot: the outline is convex, so three points give one triangle and four
    // give two.
    for (std::uint32_t i = 1; i + 1 < outline.size(); ++i)
        mesh.AddTriangle(first, first + i, first + i + 1);
}

Rect UiMeshBuilder::FitAspect(const Rect& area, float aspect, glm::vec2 pivot) {
    if (aspect <= 0 || area.width <= 0 || area.height <= 0)
        return area;
    Rect result = area;
    // The area is too wide, so the height stays and the width shrinks: 200 by 100 at aspect 1
    // becomes 100 by 100, moved right by 50 with a pivot of 0.5.
    if (area.width / area.height > aspect) {
        result.width = area.height * aspect;
        result.x += (area.width - result.width) * pivot.x;
    } else {
        result.height = area.width / aspect;
        result.y += (area.height - result.height) * pivot.y;
    }
    return result;
}

} // namespace Engine
