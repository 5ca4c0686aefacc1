/*
 * Builds arrows, crosshairs and spheres out of single straight lines. The compound shapes work out
 * their points and pass them to the fan or strip, or straight to `LineAttributes::DrawLine`, which
 * picks the `DebugLines::Add` call that matches its type. Attributes may be null all the way down,
 * and are replaced by the defaults only where a line is drawn. The lines are held by the
 * `DebugLines` passed in, so nothing shows until that is emitted.
 */
#include "ui/widgets/debug/DebugHelper.h"

#include "engine/base/Errors.h"

#include <array>
#include <cmath>
#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <vector>

namespace Torvane::Helper {

using Maths::Normal;

// Its type is `Default`, so the zero colour held here is not used: such lines come out in the
// `DebugLines` defaults, white and for one frame.
const DebugHelper::LineAttributes DebugHelper::defaultAttributes{};

void DebugHelper::LineAttributes::DrawLine(DebugLines& lines, glm::vec3 start, glm::vec3 end) const {
    switch (type) {
    case Type::Default:
        lines.Add(start, end);
        return;
    case Type::Colour:
        lines.Add(start, end, colour);
        return;
    case Type::ColourDuration:
        lines.Add(start, end, colour, duration);
        return;
    case Type::ColourDurationDepthTest:
        lines.Add(start, end, colour, duration, depthTest);
        return;
    }
    // Reached only by a value cast from outside the enumeration, as each named case returns.
    throw Engine::ArgumentError(fmt::format("Unexpected type {}", static_cast<int>(type)));
}

void DebugHelper::DrawLine(DebugLines& lines, glm::vec3 start, glm::vec3 end,
                           const LineAttributes* attributes) {
    Or(attributes).DrawLine(lines, start, end);
}

void DebugHelper::DrawLineFan(DebugLines& lines, std::span<const glm::vec3> points,
                              const LineAttributes* attributes) {
    for (std::size_t i = 1; i < points.size(); ++i)
        Or(attributes).DrawLine(lines, points[0], points[i]);
}

void DebugHelper::DrawLineStrip(DebugLines& lines, std::span<const glm::vec3> points,
                                const LineAttributes* attributes) {
    for (std::size_t i = 1; i < points.size(); ++i)
        Or(attributes).DrawLine(lines, points[i - 1], points[i]);
}

void DebugHelper::DrawArrow(DebugLines& lines, glm::vec3 from, glm::vec3 to,
                            const LineAttributes* attributes) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    const Normal n = Normal::FromNonNormalisedVector(d);
    const Normal reference = Normal::Dot(n, Normal::forward) > 0.707f ? Normal::up : Normal::forward;
    const Normal a = Normal::Cross(n, reference);
    const Normal b = Normal::Cross(n, a);
    const Normal c = Normal::Cross(n, b);
    // For a length of 4 the head's base sits 1 back from `to` and the barbs reach 0.4 to each
    // side.
    const glm::vec3 head = to - n * (0.25f * length);
    const float barb = 0.1f * length;
    // `to` comes first because the fan draws from its first point: the shaft to `from`, then the
    // four barbs.
    const std::array<glm::vec3, 6> fan{
        to, from, head + c * barb, head - c * barb, head + b * barb, head - b * barb};
    DrawLineFan(lines, fan, attributes);
}

void DebugHelper::DrawArrow(DebugLines& lines, glm::vec3 from, const Normal& direction,
                            const LineAttributes* attributes) {
    DrawArrow(lines, from, direction, 1.0f, attributes);
}

void DebugHelper::DrawArrow(DebugLines& lines, glm::vec3 from, const Normal& direction, float length,
                            const LineAttributes* attributes) {
    DrawArrow(lines, from, from + direction * length, attributes);
}

void DebugHelper::DrawCrosshair(DebugLines& lines, glm::vec3 position, float size,
                                const LineAttributes* attributes) {
    for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)})
        Or(attributes).DrawLine(lines, position - axis * size, position + axis * size);
}

void DebugHelper::DrawSphere(DebugLines& lines, glm::vec3 position, float radius, int numSegments,
                             const LineAttributes* attributes) {
    // Also keeps the division below away from zero.
    if (numSegments < 1)
        return;
    std::array<std::vector<glm::vec3>, 3> circles;
    // The end value is included so the last point falls on the first and closes the circle: 4
    // segments take 5 points, at 0, 90, 180, 270 and 360 degrees.
    for (int k = 0; k <= numSegments; ++k) {
        const float theta = 6.2831855f * static_cast<float>(k) / static_cast<float>(numSegments);
        const float s = std::sin(theta) * radius;
        const float c = std::cos(theta) * radius;
        circles[0].push_back(position + glm::vec3(0, s, c));
        circles[1].push_back(position + glm::vec3(s, 0, c));
        circles[2].push_back(position + glm::vec3(s, c, 0));
    }
    for (const auto& circle : circles)
        DrawLineStrip(lines, circle, attributes);
}

} // namespace Torvane::Helper
