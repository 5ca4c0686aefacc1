/*
 * Turns a distance along a list of points into a position and a facing. The constructor walks the
 * segments once and stores the running length at each sample. PoseAt wraps or clamps the distance,
 * finds its span in that table, then converts the span back to a segment and a parameter for
 * Evaluate and Tangent. No method changes the points or the table afterwards, so the two stay in
 * step.
 */
#include "engine/space/PathCurve.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Engine {

namespace {

constexpr int CurveSamples = 32;

} // namespace

// Summed chords stand in for arc length, which is exact for a polyline with one sample per
// segment. A closed curve of 4 points stores 4 * 32 + 1 = 129 entries; a single point stores just
// the 0.
PathCurve::PathCurve(std::span<const glm::vec3> source, PathShape pathShape, bool isClosed)
    : points(source.begin(), source.end()), shape(pathShape), closed(isClosed),
      samples(pathShape == PathShape::Polyline ? 1 : CurveSamples) {
    if (points.empty()) {
        throw ArgumentError("a path needs at least one point");
    }
    cumulative.push_back(0.0f);
    for (int s = 0; s < SegmentCount(); ++s) {
        glm::vec3 previous = Evaluate(s, 0.0f);
        for (int i = 1; i <= samples; ++i) {
            glm::vec3 next = Evaluate(s, static_cast<float>(i) / static_cast<float>(samples));
            cumulative.push_back(cumulative.back() + glm::distance(previous, next));
            previous = next;
        }
    }
}

int PathCurve::SegmentCount() const {
    int n = static_cast<int>(points.size());
    return n < 2 ? 0 : (closed ? n : n - 1);
}

glm::vec3 PathCurve::Point(int index) const {
    int n = static_cast<int>(points.size());
    if (closed) {
        // The remainder keeps the sign of index, hence the added n: with 4 points, -1 becomes -1 +
        // 4 = 3.
        return points[static_cast<size_t>(((index % n) + n) % n)];
    }
    // Past an open end, mirror the neighbour so the curve leaves the end heading straight on.
    if (index < 0) {
        return 2.0f * points[0] - points[1];
    }
    if (index >= n) {
        return 2.0f * points[static_cast<size_t>(n - 1)] - points[static_cast<size_t>(n - 2)];
    }
    return points[static_cast<size_t>(index)];
}

glm::vec3 PathCurve::Evaluate(int segment, float t) const {
    glm::vec3 p1 = Point(segment), p2 = Point(segment + 1);
    if (shape == PathShape::Polyline) {
        return p1 + (p2 - p1) * t;
    }
    glm::vec3 p0 = Point(segment - 1), p3 = Point(segment + 2);
    float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// The derivative of Evaluate by t: not of unit length, and possibly zero where points coincide.
glm::vec3 PathCurve::Tangent(int segment, float t) const {
    glm::vec3 p1 = Point(segment), p2 = Point(segment + 1);
    if (shape == PathShape::Polyline) {
        return p2 - p1;
    }
    glm::vec3 p0 = Point(segment - 1), p3 = Point(segment + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * t * t);
}

float PathCurve::Wrap(float distance) const {
    float length = Length();
    if (!closed || length <= 0.0f) {
        return std::clamp(distance, 0.0f, length);
    }
    // fmod keeps the sign too: on a length of 10, -3 becomes 7 and 23 becomes 3.
    float wrapped = std::fmod(distance, length);
    return wrapped < 0.0f ? wrapped + length : wrapped;
}

Pose PathCurve::PoseAt(float distance) const {
    if (SegmentCount() == 0 || Length() <= 0.0f) {
        return {points.front(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    }
    float d = Wrap(distance);
    // The sample span holding d, skipping spans of zero length (repeated points).
    auto upper = std::upper_bound(cumulative.begin() + 1, cumulative.end() - 1, d);
    // Leaving the first and last entries out of the search keeps index and index + 1 valid even at
    // d = Length(). For {0, 4, 4, 10} and d = 4, index is 2.
    auto index = static_cast<int>(upper - cumulative.begin()) - 1;
    // Matters for repeats at the end: {0, 4, 4} with d = 4 starts at 1 and steps back to 0.
    while (index > 0 &&
           cumulative[static_cast<size_t>(index) + 1] - cumulative[static_cast<size_t>(index)] <= 0.0f) {
        --index;
    }
    float span = cumulative[static_cast<size_t>(index) + 1] - cumulative[static_cast<size_t>(index)];
    float within =
        span > 0.0f ? std::clamp((d - cumulative[static_cast<size_t>(index)]) / span, 0.0f, 1.0f) : 0.0f;
    int segment = index / samples;
    // With 32 samples, index 40 and within 0.5 give segment 1 and t = 8.5 / 32.
    float t = (static_cast<float>(index % samples) + within) / static_cast<float>(samples);

    Pose pose;
    pose.position = Evaluate(segment, t);
    glm::vec3 forward = Tangent(segment, t);
    // Normalizing a zero vector would give NaN, so the default rotation stays.
    if (glm::length(forward) < 1e-6f) {
        return pose;
    }
    forward = glm::normalize(forward);
    // An up vector parallel to forward defines no rotation, so near-vertical paths use z.
    glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    pose.rotation = glm::quatLookAtLH(forward, up);
    return pose;
}

} // namespace Engine
