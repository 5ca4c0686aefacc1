/*
 * Places a curve from the object's space in the world: a distance is divided by the object's
 * scale, looked up on a curve built on first use, and the pose found there is transformed to the
 * world.
 */
#include "engine/world/SplinePath.h"

#include "engine/object/Transform.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Engine::SplinePath)

namespace Engine {

void SplinePath::Describe(TypeBuilder<SplinePath>& type) {
    type.Field("points", &SplinePath::points)
        .Field("closed", &SplinePath::closed)
        .Field("smooth", &SplinePath::smooth);
}

const PathCurve& SplinePath::Curve() const {
    if (!curve) {
        // A path with no points becomes a single point at the object's origin.
        const std::vector<glm::vec3> used = points.empty() ? std::vector<glm::vec3>{glm::vec3(0)} : points;
        curve =
            std::make_unique<PathCurve>(used, smooth ? PathShape::CatmullRom : PathShape::Polyline, closed);
    }
    return *curve;
}

void SplinePath::SetPoints(std::vector<glm::vec3> value, bool closedPath) {
    points = std::move(value);
    closed = closedPath;
    // Drops the cached curve, so that the next use builds one from the new points.
    curve.reset();
}

float SplinePath::Length() const {
    const glm::vec3 scale = GetTransform().LossyScale();
    return Curve().Length() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}

Pose SplinePath::PoseAt(float distance) const {
    const glm::vec3 scale = GetTransform().LossyScale();
    // At a scale of 2, 10 m along the path is 5 on the curve. The floor of 1e-6 avoids dividing by
    // zero.
    const float factor = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z), 1e-6f});
    const Pose local = Curve().PoseAt(distance / factor);
    const Transform& transform = GetTransform();
    return {transform.TransformPoint(local.position), transform.Rotation() * local.rotation};
}

} // namespace Engine
