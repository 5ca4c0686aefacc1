#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Torvane::Maths {

/// A 3D cubic Hermite spline over nodes on a normalised time axis from 0 to 1. Node gradients are
/// tangents per unit of segment time. Before the first node and after the last the value
/// extrapolates along the end segment's cubic while the gradient stays at the end node's.
class HermiteSpline3 {
public:
    class Node {
    public:
        Node(glm::vec3 value, glm::vec3 gradient, float normalisedTime)
            : value(value), gradient(gradient), normalisedTime(normalisedTime) {}
        [[nodiscard]] glm::vec3 Value() const { return value; }
        [[nodiscard]] glm::vec3 Gradient() const { return gradient; }
        [[nodiscard]] float NormalisedTime() const { return normalisedTime; }

    private:
        glm::vec3 value;
        glm::vec3 gradient;
        float normalisedTime;
    };

    struct NodeComparerByNormalisedTime {
        [[nodiscard]] int Compare(const Node& x, const Node& y) const {
            return x.NormalisedTime() < y.NormalisedTime()   ? -1
                   : x.NormalisedTime() > y.NormalisedTime() ? 1
                                                             : 0;
        }
    };

    /// `length` is measured between consecutive nodes in the order given, before they are sorted by
    /// time. At least two nodes, the first at time 0, at distinct times within a segment.
    explicit HermiteSpline3(const std::vector<Node>& nodes);

    [[nodiscard]] float Length() const { return length; }
    [[nodiscard]] const std::vector<Node>& Nodes() const { return nodesSortedByTime; }
    [[nodiscard]] auto begin() const { return nodesSortedByTime.begin(); }
    [[nodiscard]] auto end() const { return nodesSortedByTime.end(); }

    [[nodiscard]] glm::vec3 CalculateValue(float normalisedTime) const;
    [[nodiscard]] glm::vec3 CalculateGradient(float normalisedTime) const;
    void CalculateValueAndGradient(float normalisedTime, glm::vec3& value, glm::vec3& gradient) const;

private:
    struct Segment {
        const Node& first;
        const Node& second;
        float localTime;
    };
    [[nodiscard]] Segment FindNodesForNormalisedTime(float normalisedTime) const;
    [[nodiscard]] std::size_t FindNodeIndex(float normalisedTime) const;

    std::vector<Node> nodesSortedByTime;
    float length = 0;
};

/// The cubic Hermite formulas.
struct SplineHelper {
    struct Hermite {
        /// The curve's point; t is not clamped.
        [[nodiscard]] static glm::vec3 CalculateValue(glm::vec3 p0, glm::vec3 m0, glm::vec3 p1, glm::vec3 m1,
                                                      float t);
        /// A straight blend of the two tangents with t clamped to [0, 1] (not the curve's derivative).
        [[nodiscard]] static glm::vec3 CalculateGradient(glm::vec3 p0, glm::vec3 m0, glm::vec3 p1,
                                                         glm::vec3 m1, float t);
    };
};

} // namespace Torvane::Maths
