#pragma once

#include "engine/space/OrientedBox.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// What a navigation mesh is baked from, in world metres with y up. Ground is walkable where its slope
/// allows; obstacles cut the ground away over their footprint, widened by the agent radius.
class NavMeshSource {
public:
    /// A triangle soup; winding does not matter, each triangle is taken facing up.
    void AddTriangles(std::span<const glm::vec3> vertices, std::span<const int> indices);
    /// A solid box whose top face is ground.
    void AddGroundBox(const OrientedBox& box);
    /// A flat simple polygon (x, z outline in either winding) at the given height.
    void AddGroundPolygon(std::span<const glm::vec2> outline, float height);
    void AddObstacle(const OrientedBox& box);

    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<OrientedBox>& Obstacles() const { return obstacles; }

private:
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    std::vector<OrientedBox> obstacles;
};

/// Baking resolution and the size of the walkers the mesh is made for (metres, degrees).
struct NavMeshSettings {
    float cellSize = 0.35f;
    float cellHeight = 0.2f;
    float agentRadius = 0.4f;
    float agentHeight = 2.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
};

enum class NavPathStatus {
    Complete, ///< the path ends at the nearest mesh point to the goal
    Partial,  ///< the goal cannot be reached; the path ends as close to it as the mesh allows
    Invalid,  ///< start or goal is not near the mesh
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// Start, turning points and end, all on the mesh.
    std::vector<glm::vec3> corners;

    float Length() const;
};

/// The result of walking a straight line over the mesh.
struct NavRaycastHit {
    bool blocked = false;     ///< an edge of the mesh stopped the line before its end
    glm::vec3 position{0.0f}; ///< where the line stops, on the mesh
    glm::vec3 normal{0.0f};   ///< the normal of the edge that stopped it; zero when not blocked
    float distance = 0.0f;    ///< horizontal distance from the start to `position`
};

/// A baked walking surface. Queries share one search state: use a mesh from one thread at a time.
class NavMesh {
public:
    /// Throws ArgumentError when the source has no ground and InvalidOperationError when baking fails.
    NavMesh(const NavMeshSource& source, const NavMeshSettings& settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& Settings() const;
    int PolygonCount() const;

    /// The nearest point on the mesh within `maxDistance` metres of `point`, if any.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance) const;
    NavPath CalculatePath(const glm::vec3& from, const glm::vec3& to) const;
    /// Walks from `from` (snapped to the mesh) towards `to` until an edge of the mesh is met.
    /// Returns nothing when `from` is not near the mesh.
    std::optional<NavRaycastHit> Raycast(const glm::vec3& from, const glm::vec3& to) const;

    /// The library objects behind the mesh, for the crowd.
    struct Detail;
    Detail& Internals() const;

private:
    std::unique_ptr<Detail> detail;
};

} // namespace Engine
