#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/space/CollisionWorld.h"

#include <optional>
#include <vector>

namespace Engine {

class Application;

/// What a collider is for: to be hit by rays and casts, to notice what enters it, or to be noticed.
enum class ColliderRole : std::uint8_t { Solid, Trigger, Mover };

/// A volume on an object, for rays, casts and triggers. Its pose follows the object; it takes its
/// object's layer when it is enabled.
class Collider : public Component {
    VANTREL_TYPE(Collider, Component)
public:
    [[nodiscard]] ColliderRole Role() const { return role; }
    /// Changes what the volume is for; a live one is registered again under its new role.
    void SetRole(ColliderRole value);
    [[nodiscard]] const glm::vec3& Centre() const { return centre; }
    /// Whether walkers go round it when the walking surface is baked.
    [[nodiscard]] bool IsObstacle() const { return obstacle; }
    /// The volume in world space, as the object stands now.
    [[nodiscard]] virtual Shape WorldShape() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics;
    static void Describe(TypeBuilder<Collider>& type);

    ColliderRole role = ColliderRole::Solid;
    glm::vec3 centre{0};
    bool obstacle = false;
    ShapeHandle shape;
    std::uint64_t poseVersion = ~0ull;
};

class BoxCollider : public Collider {
    VANTREL_TYPE(BoxCollider, Collider)
public:
    glm::vec3 size{1};
    [[nodiscard]] Shape WorldShape() const override;

private:
    static void Describe(TypeBuilder<BoxCollider>& type);
};

class SphereCollider : public Collider {
    VANTREL_TYPE(SphereCollider, Collider)
public:
    float radius = 0.5f;
    [[nodiscard]] Shape WorldShape() const override;

private:
    static void Describe(TypeBuilder<SphereCollider>& type);
};

/// Upright along the object's y axis.
class CapsuleCollider : public Collider {
    VANTREL_TYPE(CapsuleCollider, Collider)
public:
    float radius = 0.5f;
    float height = 2;
    [[nodiscard]] Shape WorldShape() const override;

private:
    static void Describe(TypeBuilder<CapsuleCollider>& type);
};

/// Implemented by components that want to hear of colliders entering and leaving a trigger on their
/// object, or of their own object entering and leaving triggers.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEntered(Collider& other) = 0;
    virtual void OnTriggerExited(Collider& other) = 0;
};

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

/// The colliders of a run: rays and casts against them, and trigger pairs each frame at the
/// triggers stage.
class Physics {
public:
    /// The physics of the running application, made on first use.
    static Physics& Of(Application& app);
    ~Physics();

    [[nodiscard]] std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                    float maxDistance, std::uint32_t layerMask = ~0u,
                                                    bool triggers = false) const;
    [[nodiscard]] const std::vector<Collider*>& Colliders() const { return colliders; }
    /// Follows moved objects, then tells receivers of trigger pairs that began or ended.
    void Step();

private:
    friend class Collider;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void SyncPose(Collider& collider);
    void Tell(Collider& trigger, Collider& mover, bool entered);
    void EndPairsOf(Collider& collider);
    [[nodiscard]] Collider* Owner(std::uint64_t id) const;

    Application* app = nullptr;
    CollisionWorld world;
    std::vector<Collider*> colliders;
    std::vector<std::pair<Collider*, Collider*>> pairs; // trigger, mover: inside each other now
    SubscriptionId work = 0;
};

} // namespace Engine
