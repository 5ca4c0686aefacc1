/*
 * Decides whether two turned or scaled boxes overlap by turning each box into eight corners and
 * testing those against the other box in the other's own space, where that box is axis-aligned. A
 * cheap world-space bounds test rejects distant pairs first; then corners are tested, and after
 * them edges treated as rays cut off at their length. The numbering of the corners ties the steps
 * together, since the edges are picked by corner index.
 */
#include "ui/widgets/colliders/ColliderHelper.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/Colliders.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Torvane {

// The direction is made unit length so that distances along the ray compare directly with
// `distance`.
ColliderHelper::EdgeRay::EdgeRay(const Corners& corners, std::size_t start, std::size_t end)
    : ray{corners[start], glm::normalize(corners[end] - corners[start])},
      distance(glm::distance(corners[start], corners[end])) {}

ColliderHelper::Corners ColliderHelper::LocalCorners(const Engine::BoxCollider& boxCollider) {
    const glm::vec3 c = boxCollider.Centre();
    const glm::vec3 h = boxCollider.size * 0.5f;
    // Corners 0 and 6 differ in all three signs, which `GetBoxColliderRays` relies on, so this
    // order must not change alone.
    return {glm::vec3(c.x + h.x, c.y + h.y, c.z + h.z), glm::vec3(c.x - h.x, c.y + h.y, c.z + h.z),
            glm::vec3(c.x - h.x, c.y - h.y, c.z + h.z), glm::vec3(c.x + h.x, c.y - h.y, c.z + h.z),
            glm::vec3(c.x + h.x, c.y + h.y, c.z - h.z), glm::vec3(c.x - h.x, c.y + h.y, c.z - h.z),
            glm::vec3(c.x - h.x, c.y - h.y, c.z - h.z), glm::vec3(c.x + h.x, c.y - h.y, c.z - h.z)};
}

ColliderHelper::Corners ColliderHelper::GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider) {
    const Engine::Transform& transform = boxCollider.GetSceneObject().GetTransform();
    Corners corners = LocalCorners(boxCollider);
    for (glm::vec3& corner : corners)
        corner = transform.TransformPoint(corner);
    return corners;
}

ColliderHelper::Corners
ColliderHelper::GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                              const Engine::Transform& relativeTransform) {
    Corners corners = GetBoxColliderWorldCorners(boxCollider);
    for (glm::vec3& corner : corners)
        corner = relativeTransform.InverseTransformPoint(corner);
    return corners;
}

std::array<ColliderHelper::EdgeRay, 6> ColliderHelper::GetBoxColliderRays(const Corners& corners) {
    return {EdgeRay(corners, 0, 1), EdgeRay(corners, 0, 4), EdgeRay(corners, 0, 3),
            EdgeRay(corners, 6, 2), EdgeRay(corners, 6, 7), EdgeRay(corners, 6, 5)};
}

bool ColliderHelper::Contains(const Engine::Bounds& bounds, glm::vec3 point) {
    return glm::all(glm::greaterThanEqual(point, bounds.min)) &&
           glm::all(glm::lessThanEqual(point, bounds.max));
}

// Narrows the stretch of the ray inside all three slabs, one axis at a time. From x = -3 along +x,
// a box spanning -1 to 1 gives near 2 and far 4, so the ray enters at 2.
std::optional<float> ColliderHelper::IntersectRay(const Engine::Bounds& bounds, const Ray& ray) {
    // Starting at 0 rejects a box behind the origin: its `leave` is negative, so `enter > leave`.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        if (std::abs(direction) < 1e-12f) {
            if (origin < bounds.min[axis] || origin > bounds.max[axis])
                return std::nullopt; // parallel to this slab and outside it
            continue;
        }
        float near = (bounds.min[axis] - origin) / direction;
        float far = (bounds.max[axis] - origin) / direction;
        // A negative direction meets the max face first, so the two are put in order.
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

bool ColliderHelper::CheckBoundsIntersection(const Engine::Bounds& bounds, const Corners& corners) {
    if (std::any_of(corners.begin(), corners.end(),
                    [&](glm::vec3 corner) { return Contains(bounds, corner); }))
        return true;
    // An edge counts only if the hit lies within it: a hit at 5 on an edge of length 4 is past its
    // far corner.
    for (const EdgeRay& edge : GetBoxColliderRays(corners))
        if (const std::optional<float> hit = IntersectRay(bounds, edge.GetRay());
            hit && *hit <= edge.Distance())
            return true;
    return false;
}

Engine::Bounds ColliderHelper::LocalBounds(const Engine::BoxCollider& boxCollider) {
    const glm::vec3 h = boxCollider.size * 0.5f;
    return {boxCollider.Centre() - h, boxCollider.Centre() + h};
}

Engine::Bounds ColliderHelper::WorldBounds(const Engine::BoxCollider& boxCollider) {
    Engine::Bounds bounds;
    for (const glm::vec3& corner : GetBoxColliderWorldCorners(boxCollider))
        bounds.Include(corner);
    return bounds;
}

bool ColliderHelper::BoxCollidersIntersect(const Engine::BoxCollider& boxCollider,
                                           const Engine::BoxCollider& otherBoxCollider) {
    const Engine::Bounds a = WorldBounds(boxCollider), b = WorldBounds(otherBoxCollider);
    // The comparisons are strict, so boxes whose bounds just touch go on to the finer test.
    if (glm::any(glm::lessThan(a.max, b.min)) || glm::any(glm::lessThan(b.max, a.min)))
        return false;
    const Engine::Transform& aSpace = boxCollider.GetSceneObject().GetTransform();
    const Engine::Transform& bSpace = otherBoxCollider.GetSceneObject().GetTransform();
    // Both directions are needed: when the first box lies wholly inside the second, none of the
    // second's corners or edges reach it, and only the second call finds the overlap.
    return CheckBoundsIntersection(LocalBounds(boxCollider),
                                   GetBoxColliderRelativeCorners(otherBoxCollider, aSpace)) ||
           CheckBoundsIntersection(LocalBounds(otherBoxCollider),
                                   GetBoxColliderRelativeCorners(boxCollider, bSpace));
}

} // namespace Torvane
