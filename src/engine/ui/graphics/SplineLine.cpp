/*
 * Turns the points into a ribbon of triangles. OnPopulateMesh samples the curve with Evaluate,
 * puts a pair of vertices across the line at each sample and joins each pair to the one before.
 */
#include "engine/ui/graphics/SplineLine.h"

#include "engine/app/Application.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Engine::SplineLine)

namespace Engine {

void SplineLine::Describe(TypeBuilder<SplineLine>& type) {
    type.Field("points", &SplineLine::points)
        .Field("thickness", &SplineLine::thickness)
        .Field("segmentsPerSpan", &SplineLine::segmentsPerSpan);
}

void SplineLine::SetPoints(std::vector<glm::vec2> value) {
    if (value == points)
        return;
    points = std::move(value);
    SetVerticesDirty();
}

void SplineLine::SetThickness(float value) {
    if (value == thickness)
        return;
    thickness = value;
    SetVerticesDirty();
}

void SplineLine::SetSegmentsPerSpan(int value) {
    // OnPopulateMesh divides by this number, so zero and negative values become 1.
    value = std::max(1, value);
    if (value == segmentsPerSpan)
        return;
    segmentsPerSpan = value;
    SetVerticesDirty();
}

glm::vec2 SplineLine::Evaluate(float t) const {
    if (points.empty())
        return glm::vec2(0);
    const int last = static_cast<int>(points.size()) - 1;
    t = std::clamp(t, 0.0f, static_cast<float>(last));
    // The last point belongs to the span before it. With 4 points, t = 3 gives span 2 and u = 1,
    // which lands exactly on points[3]. Neighbours beyond either end repeat the end point, so a
    // single point is also valid.
    const int span = std::min(static_cast<int>(t), std::max(0, last - 1));
    const float u = t - static_cast<float>(span);
    const auto at = [&](int i) { return points[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
    const glm::vec2 p0 = at(span - 1), p1 = at(span), p2 = at(span + 1), p3 = at(span + 2);
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

void SplineLine::OnPopulateMesh(UiMesh& target) {
    if (points.size() < 2 || thickness <= 0)
        return;
    std::vector<glm::vec2> samples;
    const int spans = static_cast<int>(points.size()) - 1;
    // Both ends are included: 4 points with 8 segments give 3 * 8 + 1 = 25 samples. Dividing the
    // index, not adding up steps, makes every eighth sample fall on a given point.
    for (int i = 0; i <= spans * segmentsPerSpan; ++i)
        samples.push_back(Evaluate(static_cast<float>(i) / static_cast<float>(segmentsPerSpan)));
    const Sprite& white = UiSystem::Of(App()).WhiteSprite();
    const glm::vec2 uv(white.uv.x + white.uv.width / 2, white.uv.y + white.uv.height / 2);
    const Rgba8 tone = GetColour().ToRgba8();
    const float half = thickness / 2;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The direction runs from the sample before to the one after, so adjoining pieces share
        // one edge and leave no gap. The first and last samples use their single neighbour.
        const glm::vec2 before = samples[i == 0 ? 0 : i - 1],
                        after = samples[std::min(i + 1, samples.size() - 1)];
        glm::vec2 along = after - before;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Coinciding samples have no direction; a level one stands in and avoids dividing by zero.
        along = length > 0 ? along / length : glm::vec2(1, 0);
        const glm::vec2 side(-along.y * half, along.x * half);
        target.AddVertex(samples[i] - side, tone, uv);
        target.AddVertex(samples[i] + side, tone, uv);
        if (i > 0) {
            // Index of the previous pair: b and b + 1 are its two sides, b + 2 and b + 3 those of
            // the present sample.
            const auto b = static_cast<std::uint32_t>(target.Vertices().size() - 4);
            target.AddTriangle(b, b + 1, b + 3);
            target.AddTriangle(b + 3, b + 2, b);
        }
    }
}

} // namespace Engine
