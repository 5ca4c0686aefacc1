/*
 * Turns a glyph's coverage bytes into a distance field in linear time. The public function pads
 * the coverage, splits the texels at half coverage into inside and outside, and measures every
 * texel's distance to both sets. Each measurement runs a one-dimensional pass over the columns and
 * then over the rows of that result, reusing the same scratch buffers. The two distances and the
 * coverage itself then become one byte a texel.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {
namespace {

// Stands for "no seed here". It must be finite, because two infinite values would subtract to NaN
// where their parabolas meet.
constexpr float Far = 1e20f;

// The squared distance along one line to the nearest point whose `f` is 0, for every point: the lower
// envelope of parabolas rooted at each point (linear time).
void SquaredDistances1D(const std::vector<float>& f, std::vector<float>& out, std::vector<int>& roots,
                        std::vector<float>& bounds) {
    const int n = static_cast<int>(f.size());
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    int k = 0;
    roots[0] = 0;
    bounds[0] = -Infinity;
    bounds[1] = Infinity;
    for (int q = 1; q < n; ++q) {
        const auto meeting = [&](int r) {
            return ((f[q] + static_cast<float>(q * q)) - (f[r] + static_cast<float>(r * r))) /
                   static_cast<float>(2 * (q - r));
        };
        float s = meeting(roots[k]);
        // Drops the parabolas that the new one hides. With f = {0, Far, 0}, point 2 meets point 1
        // far to the left, so point 1 goes and points 0 and 2 meet at 1. The loop ends because
        // bounds[0] is minus infinity.
        while (s <= bounds[k]) {
            --k;
            s = meeting(roots[k]);
        }
        ++k;
        roots[k] = q;
        bounds[k] = s;
        bounds[k + 1] = Infinity;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (bounds[k + 1] < static_cast<float>(q))
            ++k;
        const float offset = static_cast<float>(q - roots[k]);
        out[q] = offset * offset + f[roots[k]];
    }
}

// Squared distances from every texel to the nearest texel that is a seed: columns, then rows.
std::vector<float> SquaredDistances(const std::vector<bool>& seeds, int width, int height) {
    std::vector<float> grid(seeds.size());
    for (std::size_t i = 0; i < seeds.size(); ++i)
        grid[i] = seeds[i] ? 0.0f : Far;
    const int longest = std::max(width, height);
    // `bounds` has one entry more than the line, for the right end of the last parabola.
    std::vector<float> line(longest), result(longest), bounds(longest + 1);
    std::vector<int> roots(longest);
    line.resize(height);
    result.resize(height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y)
            line[y] = grid[static_cast<std::size_t>(y) * width + x];
        SquaredDistances1D(line, result, roots, bounds);
        for (int y = 0; y < height; ++y)
            grid[static_cast<std::size_t>(y) * width + x] = result[y];
    }
    // The pass takes its length from the line's size. The rows start from the squared column
    // distances, so their result is dx² + dy².
    line.resize(width);
    result.resize(width);
    for (int y = 0; y < height; ++y) {
        std::copy_n(grid.begin() + static_cast<std::ptrdiff_t>(y) * width, width, line.begin());
        SquaredDistances1D(line, result, roots, bounds);
        std::copy_n(result.begin(), width, grid.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    return grid;
}

} // namespace

Bitmap DistanceFieldFromCoverage(const std::uint8_t* coverage, int width, int height, int pitch, int spread) {
    const int fieldWidth = width + 2 * spread;
    const int fieldHeight = height + 2 * spread;
    const auto texels = static_cast<std::size_t>(fieldWidth) * fieldHeight;
    std::vector<float> amount(texels, 0.0f);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            amount[static_cast<std::size_t>(y + spread) * fieldWidth + x + spread] =
                coverage[static_cast<std::ptrdiff_t>(y) * pitch + x] / 255.0f;
    std::vector<bool> inside(texels), outside(texels);
    for (std::size_t i = 0; i < texels; ++i) {
        inside[i] = amount[i] >= 0.5f;
        outside[i] = !inside[i];
    }
    const std::vector<float> toInside = SquaredDistances(inside, fieldWidth, fieldHeight);
    const std::vector<float> toOutside = SquaredDistances(outside, fieldWidth, fieldHeight);

    Bitmap field(fieldWidth, fieldHeight, 1);
    // With a spread of 8 a pixel is worth 16 steps. An inside texel directly beside an outside one
    // is half a pixel from the outline and gets 136, its neighbour 120. The spread must be above
    // zero.
    const float perPixel = 128.0f / static_cast<float>(spread);
    for (std::size_t i = 0; i < texels; ++i) {
        float signedDistance = 0; // positive inside
        if (amount[i] > 0.0f && amount[i] < 1.0f)
            signedDistance = amount[i] - 0.5f; // a texel the outline crosses: its coverage places the line
        else if (inside[i])
            signedDistance = std::sqrt(toOutside[i]) - 0.5f;
        else
            signedDistance = 0.5f - std::sqrt(toInside[i]);
        // Clamping also handles blank coverage: without an inside texel the distances stay huge
        // and the whole field becomes 0.
        field.pixels[i] =
            static_cast<std::uint8_t>(std::clamp(128.0f + signedDistance * perPixel, 0.0f, 255.0f));
    }
    return field;
}

} // namespace Engine
