#pragma once

#include "engine/render/Bounds.h"

#include <array>
#include <glm/vec3.hpp>
#include <optional>

namespace Engine {
class BoxCollider;
class Transform;
} // namespace Engine

namespace Torvane {

/// Whether box colliders, each possibly turned and scaled, overlap, from their corners and edges
/// rather than the physics.
class ColliderHelper {
public:
    using Corners = std::array<glm::vec3, 8>;

    /// An origin and a unit direction.
    struct Ray {
        glm::vec3 origin{0.0f};
        glm::vec3 direction{0.0f, 0.0f, 1.0f};
    };

    /// A box edge: the ray from one corner towards another, and the edge's length.
    class EdgeRay {
    public:
        EdgeRay(Ray ray, float length) : ray(ray), distance(length) {}
        EdgeRay(const Corners& corners, std::size_t start, std::size_t end);
        [[nodiscard]] const Ray& GetRay() const { return ray; }
        [[nodiscard]] float Distance() const { return distance; }

    private:
        Ray ray;
        float distance;
    };

    /// Corners 0 to 3 on the +z side (+x+y, -x+y, -x-y, +x-y), then 4 to 7 the same on the -z side.
    [[nodiscard]] static Corners GetBoxColliderWorldCorners(const Engine::BoxCollider& boxCollider);
    [[nodiscard]] static Corners GetBoxColliderRelativeCorners(const Engine::BoxCollider& boxCollider,
                                                               const Engine::Transform& relativeTransform);
    /// The edges 0→1, 0→4, 0→3, 6→2, 6→7 and 6→5: the three meeting at corner 0 and the three at the
    /// opposite corner 6.
    [[nodiscard]] static std::array<EdgeRay, 6> GetBoxColliderRays(const Corners& corners);
    /// A corner inside `bounds`, or an edge entering it within its length.
    [[nodiscard]] static bool CheckBoundsIntersection(const Engine::Bounds& bounds, const Corners& corners);
    [[nodiscard]] static bool BoxCollidersIntersect(const Engine::BoxCollider& boxCollider,
                                                    const Engine::BoxCollider& otherBoxCollider);

    /// Inclusive of the faces.
    [[nodiscard]] static bool Contains(const Engine::Bounds& bounds, glm::vec3 point);
    /// The distance along the ray at which it enters `bounds` (0 when it starts inside), if it does.
    [[nodiscard]] static std::optional<float> IntersectRay(const Engine::Bounds& bounds, const Ray& ray);

private:
    [[nodiscard]] static Corners LocalCorners(const Engine::BoxCollider& boxCollider);
    [[nodiscard]] static Engine::Bounds LocalBounds(const Engine::BoxCollider& boxCollider);
    [[nodiscard]] static Engine::Bounds WorldBounds(const Engine::BoxCollider& boxCollider);
};

} // namespace Torvane
