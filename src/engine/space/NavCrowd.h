#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace Engine {

class NavMesh;
class NavCrowd;

/// How a walker moves (metres, seconds, degrees).
struct NavAgentSettings {
    float radius = 0.4f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 360.0f; ///< degrees a second
    float stoppingDistance = 0.0f;
    /// Steer around other agents that avoid. Off, an agent walks through others and is never pushed.
    bool avoidance = false;
};

/// A walker of a NavCrowd. Its pose is its own: `Step` writes it while `UpdatePosition` and
/// `UpdateRotation` allow, and a position written with `SetPosition` is adopted at the next step.
class NavAgent {
public:
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    const glm::vec3& Position() const { return position; }
    /// The pose's position; the agent is moved there (onto the mesh) at the next step.
    void SetPosition(const glm::vec3& value);
    const glm::quat& Rotation() const { return rotation; }
    void SetRotation(const glm::quat& value) { rotation = value; }
    /// Where the simulation has the agent, also while `UpdatePosition` is off.
    glm::vec3 NextPosition() const;
    /// World metres a second; exactly zero when the agent stands.
    glm::vec3 Velocity() const;

    /// Walks to the nearest mesh point of `point`. Answers false, changing nothing, when `point` is not
    /// near the mesh. Asking again for the destination already held costs no new search.
    bool SetDestination(const glm::vec3& point);
    const glm::vec3& Destination() const { return destination; }
    /// Moves the agent at once to the nearest mesh point of `point`, keeping its destination.
    bool Warp(const glm::vec3& point);
    /// Forgets the destination and stands still.
    void ResetPath();
    /// A stopped agent stands still and keeps its destination until it is started again.
    void SetStopped(bool value);
    bool IsStopped() const { return stopped; }

    bool PathPending() const;
    /// True while a destination is held and a path to it was found, also once arrived.
    bool HasPath() const;
    /// Metres along the path still to walk; 0 without a path.
    float RemainingDistance() const;
    /// True for an agent whose path was cut short because its destination cannot be reached.
    bool PathPartial() const;
    /// True when the agent is not on the mesh (it was placed too far from it).
    bool IsOnMesh() const;

    float StoppingDistance() const { return settings.stoppingDistance; }
    void SetStoppingDistance(float value) { settings.stoppingDistance = value; }
    float Speed() const { return settings.speed; }
    void SetSpeed(float value);
    float Acceleration() const { return settings.acceleration; }
    void SetAcceleration(float value);
    float AngularSpeed() const { return settings.angularSpeed; }
    void SetAngularSpeed(float value) { settings.angularSpeed = value; }
    float Radius() const { return settings.radius; }
    void SetRadius(float value);
    bool Avoidance() const { return settings.avoidance; }
    void SetAvoidance(bool value);
    bool UpdatePosition() const { return updatePosition; }
    void SetUpdatePosition(bool value) { updatePosition = value; }
    bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }

    /// Path searches this agent has asked for; a diagnostic for callers that repeat destinations.
    std::uint64_t PathRequests() const { return pathRequests; }
    /// True while the agent stands out of the crowd's step: it has nowhere to go and nobody in the
    /// crowd steers round others.
    bool Resting() const;

private:
    friend class NavCrowd;
    NavAgent(NavCrowd& crowd, int slot, const NavAgentSettings& settings);

    void ApplySettings();
    void RequestPath();
    void Halt();
    void Rest();
    void Wake();
    void AfterStep(float seconds);
    void Turn(const glm::vec3& velocity, float seconds);
    /// Takes the answers of the queries the game asks every frame from the crowd's record of this
    /// agent; called after every change of that record or of the target.
    void Remember();

    // What the frequent queries answer, as of the last change (see Remember). The crowd's record of
    // an agent is large, and in a full world it has left the cache by the time the game asks.
    struct Answers {
        glm::vec3 velocity{0.0f};
        float pathLength = 0.0f; // metres to the target along the corners the crowd keeps
        unsigned char targetState = 0;
    };

    NavCrowd* crowd;
    int slot;
    Answers answers;
    bool hasDestination = false;
    bool arrived = false;
    bool stopped = false;
    bool moved = false;
    bool updatePosition = true;
    bool updateRotation = true;
    NavAgentSettings settings;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 destination{0.0f};
    glm::vec3 target{0.0f};
    std::uint64_t pathRequests = 0;
};

/// Walkers on one NavMesh, stepped together. The mesh must outlive the crowd.
class NavCrowd {
public:
    explicit NavCrowd(const NavMesh& mesh, int capacity = 1024);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    /// Places a walker at the nearest mesh point of `position`. Throws InvalidOperationError when the
    /// crowd is full. The reference stays valid until the agent is removed.
    NavAgent& AddAgent(const glm::vec3& position, const NavAgentSettings& settings = {});
    void RemoveAgent(NavAgent& agent);
    int AgentCount() const;
    int Capacity() const;

    void Step(float seconds);

    struct Detail;

private:
    friend class NavAgent;
    /// Wakes every resting agent; answers those it woke.
    std::vector<NavAgent*> WakeAll();
    void CountAvoider(int change);

    std::unique_ptr<Detail> detail;
};

} // namespace Engine
