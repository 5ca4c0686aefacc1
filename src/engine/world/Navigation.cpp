/*
 * Bakes a walkable mesh from a ground box and the world's obstacles, and moves a crowd of walkers
 * over it, one for each joined agent. Agents find the live surface through the application's
 * services and join it when enabled; they get a walker once a crowd exists. In each step the
 * surface first hands outside moves of the objects to the walkers, then steps the crowd, then lets
 * the objects follow. The crowd owns the walkers, so agents must detach before it is destroyed.
 */
#include "engine/world/Navigation.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"

#include <algorithm>

VANTREL_REGISTER(Engine::NavigationSurface)
VANTREL_REGISTER(Engine::NavigationAgent)

namespace Engine {

namespace {

struct LiveSurface {
    NavigationSurface* surface = nullptr;
};

} // namespace

void NavigationSurface::Describe(TypeBuilder<NavigationSurface>& type) {
    type.Field("size", &NavigationSurface::size)
        .Field("agentRadius", &NavigationSurface::agentRadius)
        .Field("capacity", &NavigationSurface::capacity);
}

NavigationSurface* NavigationSurface::Of(Application& app) {
    return app.GetServices().FindOrCreate<LiveSurface>().surface;
}

void NavigationSurface::OnEnabled() {
    // The surface enabled last becomes the one that agents find and join.
    App().GetServices().FindOrCreate<LiveSurface>().surface = this;
    work = App().AddFrameWork(FrameStage::Navigation, Token(), [this] { Step(); });
}

void NavigationSurface::OnDisabled() {
    App().RemoveFrameWork(FrameStage::Navigation, work);
    // Agents give back their walkers while the crowd still exists, and the crowd goes before the
    // mesh it was built on. Rebake keeps the same order.
    for (NavigationAgent* agent : agents)
        agent->Detach();
    agents.clear();
    crowd.reset();
    mesh.reset();
    auto& live = App().GetServices().FindOrCreate<LiveSurface>();
    // Another surface enabled later may hold the place by now, and must keep it.
    if (live.surface == this)
        live.surface = nullptr;
}

void NavigationSurface::OnStarted() { Rebake(); }

void NavigationSurface::Rebake() {
    NavMeshSource source;
    const Transform& transform = GetTransform();
    // The box is 0.5 m thick and sunk by half of that, so its top lies at the height of an upright
    // object. With the object at height 0 and a size of 60 by 60, it spans -0.5 to 0 and reaches
    // 30 m to each side.
    source.AddGroundBox({transform.Position() - glm::vec3(0, 0.25f, 0),
                         {size.x * 0.5f, 0.25f, size.y * 0.5f},
                         transform.Rotation()});
    for (const Collider* collider : Physics::Of(App()).Colliders()) {
        if (!collider->IsObstacle())
            continue;
        const Shape shape = collider->WorldShape();
        // Shapes other than boxes go in as cubes: a radius of 0.5 gives one 1 m wide.
        source.AddObstacle({shape.position,
                            shape.kind == ShapeKind::Box ? shape.halfExtents : glm::vec3(shape.radius),
                            shape.rotation});
    }
    NavMeshSettings settings;
    settings.agentRadius = agentRadius;
    for (NavigationAgent* agent : agents)
        agent->Detach();
    crowd.reset();
    mesh = std::make_unique<NavMesh>(source, settings);
    crowd = std::make_unique<NavCrowd>(*mesh, capacity);
    // Join appends to `agents`, so the list is emptied first; otherwise the loop would run over a
    // growing vector and list agents twice.
    const std::vector<NavigationAgent*> joined = std::exchange(agents, {});
    for (NavigationAgent* agent : joined)
        Join(*agent);
}

void NavigationSurface::Join(NavigationAgent& agent) {
    agents.push_back(&agent);
    // Before the first bake there is no crowd: the agent waits in the list until Rebake attaches
    // it.
    if (crowd)
        agent.Attach(*crowd);
}

void NavigationSurface::Leave(NavigationAgent& agent) {
    agent.Detach();
    std::erase(agents, &agent);
}

void NavigationSurface::Step() {
    if (!crowd)
        return;
    // Outside moves must be taken up before the crowd steps, or FollowWalker would overwrite them.
    for (NavigationAgent* agent : agents)
        agent->AdoptMovedObject();
    crowd->Step(static_cast<float>(App().GetTime().deltaTime));
    for (NavigationAgent* agent : agents)
        agent->FollowWalker();
}

void NavigationAgent::Describe(TypeBuilder<NavigationAgent>& type) {
    type.Field("speed", &NavigationAgent::speed)
        .Field("acceleration", &NavigationAgent::acceleration)
        .Field("angularSpeed", &NavigationAgent::angularSpeed)
        .Field("radius", &NavigationAgent::radius)
        .Field("stoppingDistance", &NavigationAgent::stoppingDistance)
        .Field("avoidance", &NavigationAgent::avoidance)
        .Field("updatePosition", &NavigationAgent::updatePosition)
        .Field("updateRotation", &NavigationAgent::updateRotation);
}

NavAgentSettings NavigationAgent::Settings() const {
    // Filled by position, so the order must match the members of NavAgentSettings.
    return {radius, 2.0f, speed, acceleration, angularSpeed, stoppingDistance, avoidance};
}

void NavigationAgent::OnEnabled() {
    if (NavigationSurface* surface = NavigationSurface::Of(App()))
        surface->Join(*this);
}

void NavigationAgent::OnDisabled() {
    if (NavigationSurface* surface = NavigationSurface::Of(App()))
        surface->Leave(*this);
    // Covers the case of no live surface; after Leave it finds null pointers and does nothing.
    Detach();
}

void NavigationAgent::Attach(NavCrowd& crowd) {
    walker = &crowd.AddAgent(GetTransform().Position(), Settings());
    walker->SetUpdatePosition(updatePosition);
    walker->SetUpdateRotation(updateRotation);
    walker->SetRotation(GetTransform().Rotation());
    // Marks that nothing is written yet, so the first step places the walker at the object and
    // then writes the walker's pose back.
    writtenVersion = ~0ull;
    crowdOf = &crowd;
}

void NavigationAgent::Detach() {
    if (walker && crowdOf)
        crowdOf->RemoveAgent(*walker);
    walker = nullptr;
    crowdOf = nullptr;
}

void NavigationAgent::AdoptMovedObject() {
    // Someone else moved the object since the walker last placed it: the walker goes there too.
    if (walker && GetTransform().Version() != writtenVersion)
        walker->SetPosition(GetTransform().Position());
}

void NavigationAgent::FollowWalker() {
    if (!walker)
        return;
    Transform& transform = GetTransform();
    // A standing walker left where it was written costs no pose change, nor the parent's inverse.
    if (transform.Version() == writtenVersion && walker->Position() == writtenPosition &&
        walker->Rotation() == writtenRotation)
        return;
    if (updatePosition && updateRotation)
        transform.SetPositionAndRotation(walker->Position(), walker->Rotation());
    else if (updatePosition)
        transform.SetPosition(walker->Position());
    else if (updateRotation)
        transform.SetRotation(walker->Rotation());
    // Noted even when neither flag lets the object follow; otherwise the next step would take the
    // object as moved and pull the walker back to it.
    writtenVersion = transform.Version();
    writtenPosition = walker->Position();
    writtenRotation = walker->Rotation();
}

bool NavigationAgent::SetDestination(const glm::vec3& point) {
    return walker && walker->SetDestination(point);
}

glm::vec3 NavigationAgent::Destination() const {
    return walker ? walker->Destination() : GetTransform().Position();
}

bool NavigationAgent::Warp(const glm::vec3& point) {
    if (!walker || !walker->Warp(point))
        return false;
    // The object takes the walker's position rather than `point`, even with updatePosition off.
    // Noting the version keeps the next step from treating this as an outside move.
    GetTransform().SetPosition(walker->Position());
    writtenVersion = GetTransform().Version();
    return true;
}

void NavigationAgent::ResetPath() {
    if (walker)
        walker->ResetPath();
}

void NavigationAgent::SetStopped(bool value) {
    if (walker)
        walker->SetStopped(value);
}

// Without a walker these answer as if at rest: stopped, no path, distance 0. A distance of 0 alone
// therefore does not prove arrival; IsOnSurface tells the cases apart.
bool NavigationAgent::IsStopped() const { return !walker || walker->IsStopped(); }
bool NavigationAgent::PathPending() const { return walker && walker->PathPending(); }
bool NavigationAgent::HasPath() const { return walker && walker->HasPath(); }
float NavigationAgent::RemainingDistance() const { return walker ? walker->RemainingDistance() : 0.0f; }
glm::vec3 NavigationAgent::Velocity() const { return walker ? walker->Velocity() : glm::vec3(0); }

void NavigationAgent::SetSpeed(float value) {
    // Kept here as well as in the walker, so that a walker made by a later bake starts with it.
    speed = value;
    if (walker)
        walker->SetSpeed(value);
}

void NavigationAgent::SetStoppingDistance(float value) {
    stoppingDistance = value;
    if (walker)
        walker->SetStoppingDistance(value);
}

void NavigationAgent::SetUpdatePosition(bool value) {
    updatePosition = value;
    if (walker)
        walker->SetUpdatePosition(value);
}

void NavigationAgent::SetUpdateRotation(bool value) {
    updateRotation = value;
    if (walker)
        walker->SetUpdateRotation(value);
}

} // namespace Engine
