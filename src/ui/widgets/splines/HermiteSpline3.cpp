/*
 * Evaluates a curve through timed nodes by finding the segment around a time and blending that
 * segment's two end nodes. The constructor copies and sorts the nodes, and the lookups depend on
 * that order because they search by bisection. Value and gradient queries share one segment
 * lookup, which also turns the spline's time into the segment's local time for the formulas.
 */
#include "ui/widgets/splines/HermiteSpline3.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Torvane::Maths {

// The four weights are 1, 0, 0, 0 at t = 0 and 0, 0, 1, 0 at t = 1, so the curve passes exactly
// through p0 and p1. Halfway they are 0.5, 0.125, 0.5 and -0.125.
glm::vec3 SplineHelper::Hermite::CalculateValue(glm::vec3 p0, glm::vec3 m0, glm::vec3 p1, glm::vec3 m1,
                                                float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}

glm::vec3 SplineHelper::Hermite::CalculateGradient(glm::vec3, glm::vec3 m0, glm::vec3, glm::vec3 m1,
                                                   float t) {
    return m0 + (m1 - m0) * std::clamp(t, 0.0f, 1.0f);
}

HermiteSpline3::HermiteSpline3(const std::vector<Node>& nodes) : nodesSortedByTime(nodes) {
    // Segment lookup reads the nodes at `second - 1` and `second`, so one node would not be
    // enough.
    if (nodesSortedByTime.size() < 2)
        throw Engine::ArgumentError("A spline needs at least two nodes");
    // Adds up straight distances between nodes, not the arc length of the curve.
    for (std::size_t i = 1; i < nodesSortedByTime.size(); ++i)
        length += glm::distance(nodesSortedByTime[i - 1].Value(), nodesSortedByTime[i].Value());
    const NodeComparerByNormalisedTime comparer;
    std::sort(nodesSortedByTime.begin(), nodesSortedByTime.end(),
              [&](const Node& x, const Node& y) { return comparer.Compare(x, y) < 0; });
}

// Index of the first node at or after the time, or the last index when there is none. With nodes
// at 0, 0.5 and 1, a time of 0.5 gives 1 and 0.6 gives 2.
std::size_t HermiteSpline3::FindNodeIndex(float normalisedTime) const {
    const auto later = std::lower_bound(nodesSortedByTime.begin(), nodesSortedByTime.end(), normalisedTime,
                                        [](const Node& node, float t) { return node.NormalisedTime() < t; });
    if (later == nodesSortedByTime.end())
        return nodesSortedByTime.size() - 1;
    return static_cast<std::size_t>(later - nodesSortedByTime.begin());
}

// With nodes at 0, 0.5 and 1, a time of 0.6 falls in the second segment at local time 0.2. Local
// time is not clamped: 1.25 gives 1.5 in the last segment and -0.25 gives -0.5 in the first. The
// result refers to the spline's own nodes and must not outlive them.
HermiteSpline3::Segment HermiteSpline3::FindNodesForNormalisedTime(float normalisedTime) const {
    std::size_t second;
    if (normalisedTime <= 0)
        second = 1;
    else if (normalisedTime >= 1)
        second = nodesSortedByTime.size() - 1;
    else
        second =
            std::max<std::size_t>(FindNodeIndex(normalisedTime), 1); // a time at the first node: segment 0-1
    const Node& first = nodesSortedByTime[second - 1];
    const Node& last = nodesSortedByTime[second];
    const float span = last.NormalisedTime() - first.NormalisedTime();
    // Two nodes at the same time would divide by zero; local time 1 picks the later one's value.
    const float local = span != 0 ? (normalisedTime - first.NormalisedTime()) / span : 1.0f;
    return {first, last, local};
}

glm::vec3 HermiteSpline3::CalculateValue(float normalisedTime) const {
    const Segment s = FindNodesForNormalisedTime(normalisedTime);
    return SplineHelper::Hermite::CalculateValue(s.first.Value(), s.first.Gradient(), s.second.Value(),
                                                 s.second.Gradient(), s.localTime);
}

glm::vec3 HermiteSpline3::CalculateGradient(float normalisedTime) const {
    const Segment s = FindNodesForNormalisedTime(normalisedTime);
    return SplineHelper::Hermite::CalculateGradient(s.first.Value(), s.first.Gradient(), s.second.Value(),
                                                    s.second.Gradient(), s.localTime);
}

void HermiteSpline3::CalculateValueAndGradient(float normalisedTime, glm::vec3& value,
                                               glm::vec3& gradient) const {
    value = CalculateValue(normalisedTime);
    gradient = CalculateGradient(normalisedTime);
}

} // namespace Torvane::Maths
