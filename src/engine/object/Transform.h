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

    /// Counts changes of the world pose, so that watchers can tell cheaply whether it moved.
    [[nodiscard]] std::uint64_t Version() const { return version; }

private:
    friend class SceneObject;
    friend class Application;
    static void Describe(TypeBuilder<Transform>& type);

    void MarkMoved();
    void DetachFromParent();

    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1};
    mutable glm::mat4 world{1};
    mutable bool worldDirty = true;
    std::uint64_t version = 0;
};

} // namespace Engine
