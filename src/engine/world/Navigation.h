#pragma once

#include "engine/object/Component.h"
#include "engine/space/NavCrowd.h"
#include "engine/space/NavMesh.h"

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Engine {

class NavigationAgent;

/// The ground that walkers walk on: a flat rectangle centred on its object, less every obstacle
/// collider in the world when it is baked (at start, and again on Rebake). Walkers step at the
/// navigation stage of each frame.
class NavigationSurface : public Component {
    VANTREL_TYPE(NavigationSurface, Component)
public:
    /// The live surface, or null.
    static NavigationSurface* Of(Application& app);

    /// Bakes again from the obstacles as they stand now; walkers keep their places.
    void Rebake();
    [[nodiscard]] const NavMesh* Mesh() const { return mesh.get(); }
    [[nodiscard]] NavCrowd* Crowd() const { return crowd.get(); }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

private:
    friend class NavigationAgent;
    static void Describe(TypeBuilder<NavigationSurface>& type);
    void Step();
    void Join(NavigationAgent& agent);
    void Leave(NavigationAgent& agent);

    glm::vec2 size{60, 60}; // metres along x and z
    float agentRadius = 0.3f;
    int capacity = 1500;
    std::unique_ptr<NavMesh> mesh;
    std::unique_ptr<NavCrowd> crowd;
    std::vector<NavigationAgent*> agents;
    SubscriptionId work = 0;
};

/// A walker on the navigation surface. Its object follows the walker while `updatePosition` and
/// `updateRotation` allow; a position written to the object from outside is adopted.
class NavigationAgent : public Component {
    VANTREL_TYPE(NavigationAgent, Component)
public:
    /// False when the point is not near the walking surface; nothing changes then.
    bool SetDestination(const glm::vec3& point);
    [[nodiscard]] glm::vec3 Destination() const;
    bool Warp(const glm::vec3& point);
    void ResetPath();
    void SetStopped(bool value);
    [[nodiscard]] bool IsStopped() const;
    [[nodiscard]] bool PathPending() const;
    [[nodiscard]] bool HasPath() const;
    [[nodiscard]] float RemainingDistance() const;
    [[nodiscard]] glm::vec3 Velocity() const;
    [[nodiscard]] bool IsOnSurface() const { return walker != nullptr; }

    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value);
    [[nodiscard]] float StoppingDistance() const { return stoppingDistance; }
    void SetStoppingDistance(float value);
    [[nodiscard]] bool UpdatePosition() const { return updatePosition; }
    void SetUpdatePosition(bool value);
    [[nodiscard]] bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationSurface;
    static void Describe(TypeBuilder<NavigationAgent>& type);
    void Attach(NavCrowd& crowd);
    void Detach();
    void AdoptMovedObject();
    void FollowWalker();

    [[nodiscard]] NavAgentSettings Settings() const;

    float speed = 3.5f;          // metres a second
    float acceleration = 8.0f;   // metres a second squared
    float angularSpeed = 360.0f; // degrees a second
    float radius = 0.3f;
    float stoppingDistance = 0.3f;
    bool avoidance = false;
    bool updatePosition = true;
    bool updateRotation = true;
    NavAgent* walker = nullptr;
    NavCrowd* crowdOf = nullptr;
    std::uint64_t writtenVersion = ~0ull; // the transform's version after the walker last moved it
    glm::vec3 writtenPosition{0};         // and the walker's pose it wrote then
    glm::quat writtenRotation{1, 0, 0, 0};
};

} // namespace Engine
