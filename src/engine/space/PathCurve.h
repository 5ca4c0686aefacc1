#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Engine {

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

enum class PathShape {
    Polyline,  ///< straight pieces between the points
    CatmullRom ///< a smooth curve through every point
};

/// A path through points, measured in metres along it. Open paths clamp distances to their ends;
/// closed ones run back from the last point to the first and wrap.
class PathCurve {
public:
    /// Throws ArgumentError for an empty point list.
    PathCurve(std::span<const glm::vec3> points, PathShape shape = PathShape::Polyline, bool closed = false);

    float Length() const { return cumulative.back(); }
    bool Closed() const { return closed; }
    const std::vector<glm::vec3>& Points() const { return points; }

    /// Position at `distance` along the path, with the rotation that looks along the path there (local
    /// +z forward, y kept up). A path of one point, or of points all in one place, looks along +z.
    Pose PoseAt(float distance) const;

private:
    int SegmentCount() const;
    glm::vec3 Point(int index) const;
    glm::vec3 Evaluate(int segment, float t) const;
    glm::vec3 Tangent(int segment, float t) const;
    float Wrap(float distance) const;

    std::vector<glm::vec3> points;
    PathShape shape;
    bool closed;
    // Arc length at every sample: `samples` per segment, for the distance-to-parameter lookup.
    std::vector<float> cumulative;
    int samples;
};

} // namespace Engine
