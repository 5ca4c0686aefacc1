#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <limits>
#include <optional>
#include <vector>

namespace Engine {

enum class ShapeKind { Box, Sphere, Capsule };

/// A convex volume with a pose, in world metres. A capsule runs along its local y axis; `height` is
/// its length from end to end, never taken as less than two radii.
struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 halfExtents{0.5f};
    float radius = 0.5f;
    float height = 2.0f;

    static Shape Box(const glm::vec3& centre, const glm::vec3& halfExtents,
                     const glm::quat& rotation = {1.0f, 0.0f, 0.0f, 0.0f});
    static Shape Sphere(const glm::vec3& centre, float radius);
    static Shape Capsule(const glm::vec3& centre, float radius, float height,
                         const glm::quat& rotation = {1.0f, 0.0f, 0.0f, 0.0f});
};

/// Solids answer queries. Triggers also answer queries that include them, and report the movers
/// that overlap them.
enum class ShapeRole { Solid, Trigger, Mover };

struct ShapeHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 never names a shape
    bool operator==(const ShapeHandle&) const = default;
};

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

struct CastHit {
    ShapeHandle shape;
    std::uint64_t owner = 0;
    glm::vec3 point{0.0f};  ///< on the surface of the shape hit
    glm::vec3 normal{0.0f}; ///< of that surface, pointing back along the cast
    float distance = 0.0f;  ///< metres travelled along the cast; 0 for a cast that starts overlapping
};

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    ShapeHandle trigger;
    ShapeHandle mover;
    std::uint64_t triggerOwner = 0;
    std::uint64_t moverOwner = 0;
};

/// What a cast may hit: layers as a bit mask, and whether trigger shapes count.
struct CastFilter {
    std::uint32_t layerMask = ~0u;
    bool triggers = true;
};

/// Shapes for ray and capsule casts and for trigger volumes, with no rigid bodies. Casts report the
/// shape that was hit and its owner, an id that the caller gives.
class CollisionWorld {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    /// `layer` is 0 to 31.
    ShapeHandle Add(const Shape& shape, int layer, std::uint64_t owner, ShapeRole role = ShapeRole::Solid);
    /// Removes the shape; a trigger pair it was part of exits at the next step. Repeating is harmless.
    void Remove(ShapeHandle handle);
    bool Contains(ShapeHandle handle) const;
    /// An inactive shape is in no cast and no pair; deactivating exits its pairs at the next step.
    void SetActive(ShapeHandle handle, bool active);
    bool IsActive(ShapeHandle handle) const;
    void SetPose(ShapeHandle handle, const glm::vec3& position, const glm::quat& rotation);
    void SetShape(ShapeHandle handle, const Shape& shape);
    const Shape& GetShape(ShapeHandle handle) const;
    int Layer(ShapeHandle handle) const;
    std::uint64_t Owner(ShapeHandle handle) const;
    ShapeRole Role(ShapeHandle handle) const;

    Aabb Bounds(ShapeHandle handle) const;
    /// The point of the shape nearest to `point`; `point` itself when it is inside.
    glm::vec3 ClosestPoint(ShapeHandle handle, const glm::vec3& point) const;

    /// Rays that start inside a shape do not hit it.
    std::optional<CastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                   float maxDistance = Unlimited, CastFilter filter = {}) const;
    /// Every shape the ray hits, nearest first.
    std::vector<CastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = Unlimited, CastFilter filter = {}) const;
    /// Sweeps the capsule with end centres `point0`, `point1` and `radius` along `direction`.
    std::optional<CastHit> CapsuleCast(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                       const glm::vec3& direction, float maxDistance = Unlimited,
                                       CastFilter filter = {}) const;
    /// Every shape the swept capsule meets, nearest first; shapes it starts in come first at distance 0.
    std::vector<CastHit> CapsuleCastAll(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                        const glm::vec3& direction, float maxDistance = Unlimited,
                                        CastFilter filter = {}) const;

    /// Finds which movers overlap which triggers. Exits of removed and deactivated shapes come first,
    /// then the pairs by trigger and by mover; the same calls always give the same order.
    const std::vector<TriggerEvent>& Step();

private:
    struct Entry {
        Shape shape;
        Aabb bounds;
        std::uint64_t owner = 0;
        std::uint32_t generation = 0;
        int layer = 0;
        ShapeRole role = ShapeRole::Solid;
        bool active = true;
        bool alive = false;
    };
    using Pair = std::pair<std::uint32_t, std::uint32_t>; // trigger index, mover index
    struct MoverBounds {
        Aabb bounds;
        std::uint32_t index;
    };

    const Entry& Find(ShapeHandle handle) const;
    Entry& Find(ShapeHandle handle);
    ShapeHandle HandleOf(std::uint32_t index) const;
    void ExitPairsOf(std::uint32_t index);
    bool Eligible(const Entry& entry, const CastFilter& filter) const;
    TriggerEvent MakeEvent(TriggerPhase phase, const Pair& pair) const;

    std::vector<Entry> entries;
    std::vector<std::uint32_t> freeSlots;
    std::vector<Pair> pairs;
    std::vector<TriggerEvent> pendingExits;
    std::vector<TriggerEvent> events;
    std::vector<MoverBounds> movers; // made afresh at each step
};

} // namespace Engine
