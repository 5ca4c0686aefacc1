#pragma once

#include "engine/object/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace Engine {

/// Where an object is: a local pose under its parent, and its place among its siblings. Every scene
/// object has exactly one, as its first component. Left-handed: x right, y up, z forward.
class Transform : public Component {
    VANTREL_TYPE(Transform, Component)
public:
    [[nodiscard]] Transform* Parent() const { return parent; }
    /// Moves this object under `newParent` (or to the top of its scene when null), keeping the world
    /// pose or the local one. The subtree moves to the parent's scene.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    [[nodiscard]] std::size_t ChildCount() const { return children.size(); }
    [[nodiscard]] Transform& Child(std::size_t index) const;
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children; }
    [[nodiscard]] std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by path of names, "Body/Arm"; null when there is none.
    [[nodiscard]] Transform* Find(std::string_view path) const;
    [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;
    [[nodiscard]] Transform& Root();

    [[nodiscard]] const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& value);
    [[nodiscard]] const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& value);
    [[nodiscard]] const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& value);
    void SetLocalPose(const glm::vec3& position, const glm::quat& rotation);

    [[nodiscard]] glm::vec3 Position() const;
    void SetPosition(const glm::vec3& value);
    [[nodiscard]] glm::quat Rotation() const;
    void SetRotation(const glm::quat& value);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);
    [[nodiscard]] glm::vec3 LossyScale() const;

    [[nodiscard]] const glm::mat4& LocalToWorld() const;
    [[nodiscard]] glm::mat4 WorldToLocal() const;
    [[nodiscard]] glm::vec3 TransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    [[nodiscard]] glm::vec3 TransformDirection(const glm::vec3& direction) const;
    [[nodiscard]] glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;
    [[nodiscard]] glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    [[nodiscard]] glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    [[nodiscard]] glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));
    void Translate(const glm::vec3& offset) { SetPosition(Position() + offset); }

    /// Tells the transform that its stored pose fields were written directly, as content loading does.
    void RefreshPose() { MarkMoved(); }

    /// Changes whenever the world pose changed since it was last asked, so that watchers can tell
    /// cheaply whether it moved: its own move, or a move or change of any object above it.
    [[nodiscard]] std::uint64_t Version() const;

private:
    friend class SceneObject;
    friend class Application;
    static void Describe(TypeBuilder<Transform>& type);

    void MarkMoved();
    /// Brings `world` and `worldStamp` up to date with this object's pose and those above it.
    void Place() const;
    void DetachFromParent();

    // A move marks only the moved object; the parts below find out when their pose is next read, by
    // the stamp of the world pose each was placed under. A walker's step costs one mark, not one for
    // each part of its body, and parts nobody reads are never recomputed.
    //
    // The fields are laid out by use: the local pose beside the flag its writes set, so that posing a
    // part touches one stretch of memory; then what a check of the world pose reads, its parent and
    // stamps; then the world pose itself. A full world has more transforms than the processor's own
    // cache holds, so each further cache line read is a miss. (Starting each transform on a cache
    // line, which keeps every group on one line, made the step slower by the clock, not faster.)
    mutable bool localChanged = true; // the local pose changed since `world` was made from it
    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};

    Transform* parent = nullptr;
    mutable std::uint64_t checkedAtMove = ~0ull; // `moves` when `world` was last found current
    mutable std::uint64_t placedUnder = 0;       // the parent's `worldStamp` then; 0 for none
    mutable std::uint64_t worldStamp = 0;        // new with each recomputation of `world`, unique
    std::vector<Transform*> children;

    mutable glm::mat4 world{1};
};

} // namespace Engine
