#pragma once

#include "engine/object/Component.h"
#include "engine/space/PathCurve.h"

#include <memory>
#include <vector>

namespace Engine {

/// A path through points placed in its object's space, measured in metres along it: for queues,
/// vehicles and marches. Open paths clamp distances to their ends; closed ones wrap.
class SplinePath : public Component {
    VANTREL_TYPE(SplinePath, Component)
public:
    [[nodiscard]] float Length() const;
    [[nodiscard]] bool Closed() const { return closed; }
    /// World position and the rotation that looks along the path there.
    [[nodiscard]] Pose PoseAt(float distance) const;
    [[nodiscard]] glm::vec3 PositionAt(float distance) const { return PoseAt(distance).position; }
    [[nodiscard]] const std::vector<glm::vec3>& Points() const { return points; }
    /// Points in the object's space; the path is measured again.
    void SetPoints(std::vector<glm::vec3> value, bool closedPath = false);

private:
    static void Describe(TypeBuilder<SplinePath>& type);
    [[nodiscard]] const PathCurve& Curve() const;

    std::vector<glm::vec3> points;
    bool closed = false;
    bool smooth = true; // a curve through the points, or straight pieces between them
    mutable std::unique_ptr<PathCurve> curve;
};

} // namespace Engine
