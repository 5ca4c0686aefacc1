/*
 * Wraps a Detour crowd so that each walker has a destination, a pose and simple answers about its
 * path. Step first warps walkers whose position was set by hand, then updates the crowd, then lets
 * each walker judge its arrival and copy its pose back. Velocity, path state and remaining
 * distance are read from a snapshot, so a method that changes the walk ends by calling Remember.
 * While no walker avoids others, standing ones are switched inactive inside Detour, and they must
 * be woken before they walk or before a slot is handed out.
 */
#include "engine/space/NavCrowd.h"

#include "engine/base/Errors.h"
#include "engine/space/NavMeshDetail.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

// An agent closer than this to its goal is placed on it and stops (metres); the crowd's own steering
// only ever slows down towards the goal, it never gets there.
constexpr float ArriveTolerance = 0.02f;
// Neighbour search range of an agent that does not avoid: nothing is near enough to push it.
constexpr float NoNeighbours = 1e-4f;
// Given to the crowd at init, where Detour derives its neighbour grid and its search extents from
// it.
constexpr float MaxAgentRadius = 1.0f;

void Zero(float* v) { v[0] = v[1] = v[2] = 0.0f; }

// Brings a difference of angles into -pi to pi, so a turn takes the short way: 350 degrees becomes
// -10.
float WrapAngle(float radians) { return std::remainder(radians, glm::two_pi<float>()); }

// Metres along the path still to walk: along the corners the crowd keeps, then straight on to the
// corridor's end; straight to the target while there is no path yet.
float PathLength(const dtCrowdAgent& agent, const glm::vec3& target) {
    if (agent.targetState != DT_CROWDAGENT_TARGET_VALID || agent.ncorners == 0) {
        return glm::distance(Vec(agent.npos), target);
    }
    float length = 0.0f;
    glm::vec3 from = Vec(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        glm::vec3 corner = Vec(&agent.cornerVerts[i * 3]);
        length += glm::distance(from, corner);
        from = corner;
    }
    // The crowd keeps only the next few corners; beyond them count the straight line.
    if ((agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END) == 0) {
        length += glm::distance(from, Vec(agent.corridor.getTarget()));
    }
    return length;
}

} // namespace

// Holds the Detour crowd and owns the agents. An agent's slot is its index in the crowd, not its
// place in `agents`, which shifts as agents are removed.
struct NavCrowd::Detail {
    const NavMesh& mesh;
    dtCrowd* crowd = dtAllocCrowd();
    int capacity;
    // Agents with avoidance on; standing agents may rest only while this is 0.
    int avoiders = 0;
    // Held by pointer so that the references AddAgent returns stay valid when the vector grows.
    std::vector<std::unique_ptr<NavAgent>> agents;

    Detail(const NavMesh& navMesh, int size) : mesh(navMesh), capacity(size) {}
    ~Detail() { dtFreeCrowd(crowd); }

    NavMesh::Detail& Mesh() const { return mesh.Internals(); }
    const dtCrowdAgent& Agent(int slot) const { return *crowd->getAgent(slot); }
    dtCrowdAgent& EditableAgent(int slot) { return *crowd->getEditableAgent(slot); }
};

NavAgent::NavAgent(NavCrowd& owner, int index, const NavAgentSettings& values)
    : crowd(&owner), slot(index), settings(values) {}

// Hands over the complete parameter set each time, since Detour replaces all of an agent's
// parameters at once.
void NavAgent::ApplySettings() {
    dtCrowdAgentParams params{};
    params.radius = settings.radius;
    params.height = settings.height;
    params.maxAcceleration = settings.acceleration;
    params.maxSpeed = settings.speed;
    // A radius of 0.4 gives a neighbour range of 4.8 m, and below it a shortcut range of 12 m.
    params.collisionQueryRange = settings.avoidance ? settings.radius * 12.0f : NoNeighbours;
    params.pathOptimizationRange = settings.radius * 30.0f;
    params.separationWeight = 0.0f;
    // A walker that keeps to its path needs no per-frame shortcut search; one that steers round others
    // leaves its path and looks for shortcuts back.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO |
                         (settings.avoidance ? DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS : 0);
    crowd->detail->crowd->updateAgentParameters(slot, &params);
}

// Only notes the move; the next Step warps the agent there before the crowd updates. Until then
// `position` holds the raw point, not yet fitted to the mesh.
void NavAgent::SetPosition(const glm::vec3& value) {
    position = value;
    moved = true;
}

glm::vec3 NavAgent::NextPosition() const { return Vec(crowd->detail->Agent(slot).npos); }

glm::vec3 NavAgent::Velocity() const { return answers.velocity; }

bool NavAgent::SetDestination(const glm::vec3& point) {
    glm::vec3 diff = point - destination;
    // The limit is on the squared distance, so it means 0.01 mm. Asking for the same point each
    // frame therefore costs no new path search.
    if (hasDestination && glm::dot(diff, diff) < 1e-10f) {
        return true;
    }
    NavMesh::Detail& mesh = crowd->detail->Mesh();
    glm::vec3 onMesh{0.0f};
    // With no mesh near the point, the previous destination and path stay in force.
    if (mesh.Nearest(point, mesh.NearExtents(), onMesh) == 0) {
        return false;
    }
    destination = point;
    target = onMesh;
    hasDestination = true;
    arrived = false;
    // A stopped agent only stores the destination; SetStopped(false) asks for the path later.
    if (!stopped) {
        RequestPath();
    }
    Remember();
    return true;
}

void NavAgent::RequestPath() {
    // The crowd updates active agents only, so a request made for a resting one would not be
    // worked on.
    Wake();
    NavMesh::Detail& mesh = crowd->detail->Mesh();
    glm::vec3 onMesh = target;
    // Only the target's position is kept, so its polygon is looked up afresh for each request.
    dtPolyRef ref = mesh.Nearest(target, mesh.NearExtents(), onMesh);
    crowd->detail->crowd->requestMoveTarget(slot, ref, Floats(onMesh));
    ++pathRequests;
}

bool NavAgent::Warp(const glm::vec3& point) {
    NavMesh::Detail& mesh = crowd->detail->Mesh();
    glm::vec3 onMesh{0.0f};
    dtPolyRef ref = mesh.Nearest(point, mesh.NearExtents(), onMesh);
    // Cleared before the lookup can fail, so Step does not retry a point off the mesh every frame.
    moved = false;
    if (ref == 0) {
        return false;
    }
    dtCrowdAgent& agent = crowd->detail->EditableAgent(slot);
    // The corridor, boundary, neighbours and corners all describe the old place and must go
    // together with the position, or the next update would steer by them.
    agent.corridor.reset(ref, Floats(onMesh));
    agent.boundary.reset();
    agent.partial = false;
    agent.topologyOptTime = 0.0f;
    agent.targetReplanTime = 0.0f;
    agent.nneis = 0;
    agent.ncorners = 0;
    // An agent that was added off the mesh is in the invalid state; this brings it back into play.
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    dtVcopy(agent.npos, Floats(onMesh));
    Halt();
    position = onMesh;
    // Halt dropped the move target, so a walk in progress needs a new path from here. An agent
    // that had arrived sets out again too, as it may no longer be at its goal.
    if (hasDestination && !stopped) {
        arrived = false;
        RequestPath();
    }
    Remember();
    return true;
}

// Drops the path and all motion but leaves `hasDestination` alone, so the walk can be taken up
// again. It does not refresh the snapshot; callers do that with Remember.
void NavAgent::Halt() {
    crowd->detail->crowd->resetMoveTarget(slot);
    dtCrowdAgent& agent = crowd->detail->EditableAgent(slot);
    // Without this the agent would glide on while the crowd slows it within its acceleration
    // limit.
    Zero(agent.vel);
    Zero(agent.dvel);
    Zero(agent.nvel);
    agent.desiredSpeed = 0.0f;
    agent.ncorners = 0;
    Rest();
}

// In a crowd where nobody steers round others, a standing walker is left out of the crowd's step: it
// neither moves nor is pushed, so stepping it would only repeat its corridor and boundary checks every
// frame. Its slot stays its own (see NavCrowd::AddAgent).
void NavAgent::Rest() {
    if (crowd->detail->avoiders == 0)
        crowd->detail->EditableAgent(slot).active = false;
}

void NavAgent::Wake() { crowd->detail->EditableAgent(slot).active = true; }

bool NavAgent::Resting() const { return !crowd->detail->Agent(slot).active; }

void NavAgent::ResetPath() {
    hasDestination = false;
    arrived = false;
    Halt();
    Remember();
}

void NavAgent::SetStopped(bool value) {
    if (value == stopped) {
        return;
    }
    stopped = value;
    if (stopped) {
        Halt();
    } else if (hasDestination && !arrived) {
        // Halt threw the old path away, so going on means planning again from the current place.
        RequestPath();
    }
    Remember();
}

bool NavAgent::PathPending() const {
    if (!hasDestination || arrived || stopped) {
        return false;
    }
    unsigned char state = answers.targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavAgent::HasPath() const {
    // Halt clears Detour's target state, so an arrived or stopped agent has to be counted
    // separately.
    return hasDestination && (arrived || stopped || answers.targetState == DT_CROWDAGENT_TARGET_VALID);
}

float NavAgent::RemainingDistance() const {
    if (!hasDestination || arrived) {
        return 0.0f;
    }
    return answers.pathLength;
}

// Copies what the getters report. Call it after the change it should show, as it reads the crowd's
// state at that moment.
void NavAgent::Remember() {
    const dtCrowdAgent& agent = crowd->detail->Agent(slot);
    answers.velocity = Vec(agent.vel);
    answers.targetState = agent.targetState;
    answers.pathLength = hasDestination && !arrived ? PathLength(agent, target) : 0.0f;
}

bool NavAgent::PathPartial() const { return hasDestination && crowd->detail->Agent(slot).partial; }

bool NavAgent::IsOnMesh() const { return crowd->detail->Agent(slot).state != DT_CROWDAGENT_STATE_INVALID; }

void NavAgent::SetSpeed(float value) {
    settings.speed = value;
    ApplySettings();
}

void NavAgent::SetAcceleration(float value) {
    settings.acceleration = value;
    ApplySettings();
}

void NavAgent::SetRadius(float value) {
    settings.radius = value;
    ApplySettings();
}

void NavAgent::SetAvoidance(bool value) {
    if (value != settings.avoidance) {
        // Counted only on a real change, so setting the same value twice cannot skew the total.
        crowd->CountAvoider(value ? 1 : -1);
    }
    settings.avoidance = value;
    ApplySettings();
}

// Settles arrival first and the pose after it, so the copied position includes the final placement
// on the goal.
void NavAgent::AfterStep(float seconds) {
    dtCrowdAgent& agent = crowd->detail->EditableAgent(slot);
    if (hasDestination && !arrived && !stopped) {
        if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED) {
            // The search failed, so the destination is given up and the agent reports no path.
            ResetPath();
        } else if (agent.targetState == DT_CROWDAGENT_TARGET_VALID) {
            // While more corners lie beyond those kept, PathLength ends in a straight line that
            // can be far shorter than the real way, for instance round a wall. Arrival therefore
            // waits until the path's end is among the corners.
            bool lastCorner =
                agent.ncorners == 0 || (agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END);
            float remaining = PathLength(agent, target);
            // With stoppingDistance 1.5 the agent halts where it is at 1.5 m; with 0 it goes on to
            // 0.02 m and is then put exactly on the goal.
            if (lastCorner && remaining <= std::max(settings.stoppingDistance, ArriveTolerance)) {
                if (remaining <= ArriveTolerance) {
                    NavMesh::Detail& mesh = crowd->detail->Mesh();
                    // Moves through the corridor rather than writing the position alone, so its
                    // polygons stay in step with where the agent stands.
                    agent.corridor.movePosition(agent.corridor.getTarget(), mesh.query, &mesh.filter);
                    dtVcopy(agent.npos, agent.corridor.getPos());
                }
                Halt();
                arrived = true;
            }
        }
    }
    if (updatePosition) {
        position = Vec(agent.npos);
    }
    if (updateRotation) {
        // Halt has zeroed the velocity of an agent that just arrived, so it keeps its facing.
        Turn(Vec(agent.vel), seconds);
    }
    Remember();
}

void NavAgent::Turn(const glm::vec3& velocity, float seconds) {
    // Below 0.1 mm/s the direction of travel means nothing, so the facing is kept.
    if (velocity.x * velocity.x + velocity.z * velocity.z < 1e-8f) {
        return;
    }
    glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    float current = std::atan2(forward.x, forward.z);
    float wanted = std::atan2(velocity.x, velocity.z);
    float most = glm::radians(settings.angularSpeed) * seconds;
    // Facing 170 degrees and wanting -170, the difference of -340 wraps to 20; at 120 degrees per
    // second a 0.1 s step turns 12 of them.
    float turn = std::clamp(WrapAngle(wanted - current), -most, most);
    // Rebuilt from the heading alone, so any tilt in the old rotation is dropped.
    rotation = glm::angleAxis(current + turn, glm::vec3(0.0f, 1.0f, 0.0f));
}

NavCrowd::NavCrowd(const NavMesh& mesh, int capacity) : detail(std::make_unique<Detail>(mesh, capacity)) {
    // If this throws, `detail` is already built and its destructor frees the crowd.
    if (capacity <= 0 || !detail->crowd->init(capacity, MaxAgentRadius, mesh.Internals().mesh)) {
        throw InvalidOperationError("navigation crowd could not be made");
    }
    // The crowd searches with a filter of its own, so the mesh's include flags are copied in,
    // once.
    detail->crowd->getEditableFilter(0)->setIncludeFlags(mesh.Internals().filter.getIncludeFlags());
    // Coarser velocity sampling than the library's default, which is costly for a full base.
    dtObstacleAvoidanceParams avoidance = *detail->crowd->getObstacleAvoidanceParams(0);
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    // Set 0 is the one in use, because ApplySettings leaves the agents' avoidance type at zero.
    detail->crowd->setObstacleAvoidanceParams(0, &avoidance);
}

NavCrowd::~NavCrowd() = default;

NavAgent& NavCrowd::AddAgent(const glm::vec3& position, const NavAgentSettings& settings) {
    dtCrowdAgentParams params{};
    params.radius = settings.radius;
    params.height = settings.height;
    // The crowd hands out the first slot it sees inactive: resting walkers show theirs as taken.
    std::vector<NavAgent*> resting = WakeAll();
    int slot = detail->crowd->addAgent(Floats(position), &params);
    // Put back before the check for a full crowd, so a throw leaves the others as they were.
    for (NavAgent* agent : resting) {
        agent->Rest();
    }
    if (slot < 0) {
        throw InvalidOperationError("navigation crowd is full");
    }
    auto agent = std::unique_ptr<NavAgent>(new NavAgent(*this, slot, settings));
    agent->ApplySettings();
    agent->Remember();
    // Counted before Warp, whose Halt would otherwise put an avoiding agent to rest.
    if (settings.avoidance) {
        CountAvoider(1);
    }
    // Off the mesh the agent still joins and reports the position it was given.
    if (!agent->Warp(position)) {
        agent->position = position;
    }
    detail->agents.push_back(std::move(agent));
    return *detail->agents.back();
}

void NavCrowd::RemoveAgent(NavAgent& agent) {
    auto found = std::find_if(detail->agents.begin(), detail->agents.end(),
                              [&](const std::unique_ptr<NavAgent>& a) { return a.get() == &agent; });
    if (found == detail->agents.end()) {
        throw ArgumentError("agent is not in this crowd");
    }
    if (agent.settings.avoidance) {
        CountAvoider(-1);
    }
    // The slot is read from the agent, so it is released before the erase destroys the agent and
    // ends the caller's reference.
    detail->crowd->removeAgent(agent.slot);
    detail->agents.erase(found);
}

// Returns only the agents it woke, so AddAgent can put exactly those back to rest.
std::vector<NavAgent*> NavCrowd::WakeAll() {
    std::vector<NavAgent*> woken;
    for (auto& agent : detail->agents) {
        if (agent->Resting()) {
            agent->Wake();
            woken.push_back(agent.get());
        }
    }
    return woken;
}

// Once anyone steers round others, everyone standing is an obstacle again and steps with the crowd.
void NavCrowd::CountAvoider(int change) {
    detail->avoiders += change;
    // A falling count rests nobody at once; agents go inactive at their next Halt.
    if (change > 0) {
        WakeAll();
    }
}

int NavCrowd::AgentCount() const { return static_cast<int>(detail->agents.size()); }

int NavCrowd::Capacity() const { return detail->capacity; }

void NavCrowd::Step(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    // Warps come before the update, so the crowd steers from the new places.
    for (auto& agent : detail->agents) {
        if (agent->moved) {
            agent->Warp(agent->position);
        }
    }
    detail->crowd->update(seconds, nullptr);
    for (auto& agent : detail->agents) {
        agent->AfterStep(seconds);
    }
}

} // namespace Engine
