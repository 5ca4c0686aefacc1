/*
 * Registers collider volumes with the collision world, keeps them in step with their objects and
 * turns the world's trigger events into calls on components. Enabling a collider adds it and
 * disabling it removes it, both through the one Physics service of the application. The world
 * knows owners only as 64-bit ids, which are looked up again as colliders when a hit or an event
 * comes back. The list of current pairs decides which events are news, so that each exit told
 * answers an enter told before.
 */
#include "engine/world/Colliders.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_ENUM(Engine::ColliderRole, Solid, Trigger, Mover)
VANTREL_REGISTER(Engine::Collider)
VANTREL_REGISTER(Engine::BoxCollider)
VANTREL_REGISTER(Engine::SphereCollider)
VANTREL_REGISTER(Engine::CapsuleCollider)

namespace Engine {

namespace {

// Packs the handle with the index in the upper 32 bits and the generation in the lower: index 5,
// generation 2 gives 0x0000000500000002. Physics::Owner unpacks it, so the two must change
// together.
std::uint64_t OwnerId(const Object& object) {
    return (static_cast<std::uint64_t>(object.Handle().index) << 32) | object.Handle().generation;
}

ShapeRole RoleOf(ColliderRole role) {
    switch (role) {
    case ColliderRole::Trigger:
        return ShapeRole::Trigger;
    case ColliderRole::Mover:
        return ShapeRole::Mover;
    default:
        return ShapeRole::Solid;
    }
}

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("role", &Collider::role)
        .Field("centre", &Collider::centre)
        .Field("obstacle", &Collider::obstacle);
}

void Collider::SetRole(ColliderRole value) {
    if (role == value)
        return;
    // The world is given the role only when a collider is added, so a live one leaves under the
    // old role and comes back under the new. Leaving also ends its pairs, and receivers hear those
    // exits before the role changes.
    const bool live = IsLive();
    if (live)
        OnDisabled();
    role = value;
    if (live)
        OnEnabled();
}

void Collider::OnEnabled() { Physics::Of(App()).Add(*this); }

void Collider::OnDisabled() { Physics::Of(App()).Remove(*this); }

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) { type.Field("size", &BoxCollider::size); }

Shape BoxCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    // The box is passed as half extents, and the absolute value keeps them positive under a
    // mirroring scale: size (2, 1, 1) with scale (-3, 1, 1) gives (3, 0.5, 0.5).
    return Shape::Box(transform.TransformPoint(Centre()), glm::abs(size * transform.LossyScale()) * 0.5f,
                      transform.Rotation());
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("radius", &SphereCollider::radius);
}

Shape SphereCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    // A sphere cannot stretch, so the largest axis counts: radius 0.5 under scale (1, 2, 3)
    // becomes 1.5 and still covers the object's widest direction.
    return Shape::Sphere(transform.TransformPoint(Centre()), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Field("radius", &CapsuleCollider::radius).Field("height", &CapsuleCollider::height);
}

Shape CapsuleCollider::WorldShape() const {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = glm::abs(transform.LossyScale());
    // The round section takes the larger of the two sideways scales, while the height follows y
    // alone.
    return Shape::Capsule(transform.TransformPoint(Centre()), radius * std::max(scale.x, scale.z),
                          height * scale.y, transform.Rotation());
}

Physics& Physics::Of(Application& app) {
    Physics& physics = app.GetServices().FindOrCreate<Physics>();
    // The unset pointer marks a service that was just made, so the step is added to the frame
    // once, however often this is called.
    if (!physics.app) {
        physics.app = &app;
        physics.work = app.AddFrameWork(FrameStage::Triggers, OwnerToken(), [&physics] { physics.Step(); });
    }
    return physics;
}

Physics::~Physics() = default;

void Physics::Add(Collider& collider) {
    const int layer = collider.GetSceneObject().Layer();
    collider.shape = world.Add(collider.WorldShape(), layer, OwnerId(collider), RoleOf(collider.role));
    // Remembering the version that this shape was made from spares the next SyncPose a needless
    // rebuild.
    collider.poseVersion = collider.GetTransform().Version();
    colliders.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    // Its pairs end now, while both sides still exist, so that a leaving collider always exits.
    EndPairsOf(collider);
    world.Remove(collider.shape);
    collider.shape = {};
    std::erase(colliders, &collider);
}

void Physics::SyncPose(Collider& collider) {
    // The shape is rebuilt only when the transform's version has changed, so a collider at rest
    // costs one comparison a frame.
    const std::uint64_t version = collider.GetTransform().Version();
    if (version == collider.poseVersion)
        return;
    collider.poseVersion = version;
    world.SetShape(collider.shape, collider.WorldShape());
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask, bool triggers) const {
    // The ray meets the shapes as they were last added or synced; an object moved since the last
    // Step is still hit at its earlier place.
    const auto hit = world.Raycast(origin, direction, maxDistance, CastFilter{layerMask, triggers});
    if (!hit)
        return std::nullopt;
    return RaycastHit{Owner(hit->owner), hit->point, hit->normal, hit->distance};
}

Collider* Physics::Owner(std::uint64_t id) const {
    const ObjectHandle handle{static_cast<std::uint32_t>(id >> 32), static_cast<std::uint32_t>(id)};
    return dynamic_cast<Collider*>(app->Objects().Find(handle));
}

void Physics::Step() {
    // Poses are synced before the world steps, so that the events speak of where the objects stand
    // in this frame.
    for (Collider* collider : colliders)
        SyncPose(*collider);
    const std::vector<TriggerEvent> events = world.Step();
    for (const TriggerEvent& event : events) {
        Collider* trigger = Owner(event.triggerOwner);
        Collider* mover = Owner(event.moverOwner);
        if (!trigger || !mover || event.phase == TriggerPhase::Stay)
            continue;
        const std::pair pair(trigger, mover);
        // An exit for a pair that EndPairsOf has already ended is not found here and is dropped,
        // as is a second enter.
        const bool known = std::find(pairs.begin(), pairs.end(), pair) != pairs.end();
        if (event.phase == TriggerPhase::Enter && !known) {
            // The pair is recorded before anyone is told, so that a hook which disables one of the
            // two finds it in the list and ends it properly. For the same reason an exit erases
            // its pair first.
            pairs.push_back(pair);
            Tell(*trigger, *mover, true);
        } else if (event.phase == TriggerPhase::Exit && known) {
            std::erase(pairs, pair);
            Tell(*trigger, *mover, false);
        }
    }
}

void Physics::EndPairsOf(Collider& collider) {
    // The pairs are taken out of the list before their exits are told, because a hook may disable
    // another collider and come back into this method, changing `pairs` during the loop.
    std::vector<std::pair<Collider*, Collider*>> ending;
    std::erase_if(pairs, [&](const auto& pair) {
        const bool involved = pair.first == &collider || pair.second == &collider;
        if (involved)
            ending.push_back(pair);
        return involved;
    });
    for (const auto& [trigger, mover] : ending)
        Tell(*trigger, *mover, false);
}

void Physics::Tell(Collider& trigger, Collider& mover, bool entered) {
    // Both sides hear of it: the trigger's object of what came in, the mover's of where it went.
    const std::pair<Collider*, Collider*> sides[] = {{&trigger, &mover}, {&mover, &trigger}};
    for (const auto& [self, other] : sides) {
        // The loop runs over a local list, and IsLive is asked right before each call, so a
        // component that an earlier hook switched off is passed over.
        std::vector<Component*> components = self->GetSceneObject().Components();
        for (Component* component : components)
            if (auto* receiver = dynamic_cast<ITriggerReceiver*>(component); receiver && component->IsLive())
                app->Guard("trigger hook", [&] {
                    entered ? receiver->OnTriggerEntered(*other) : receiver->OnTriggerExited(*other);
                });
    }
}

} // namespace Engine
