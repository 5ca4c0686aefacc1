#pragma once

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/types/TypeInfo.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Torvane {

/// A pose that can be read.
class ILocator {
public:
    virtual ~ILocator() = default;
    [[nodiscard]] virtual glm::vec3 Position() const = 0;
    [[nodiscard]] virtual glm::quat Rotation() const = 0;
    [[nodiscard]] virtual glm::vec3 Scale() const = 0;
    [[nodiscard]] virtual glm::vec3 Forward() const = 0;
};

/// A pose that can also be written.
class IMutableLocator : public ILocator {
public:
    virtual void SetPosition(const glm::vec3& value) = 0;
    virtual void SetRotation(const glm::quat& value) = 0;
    virtual void SetScale(const glm::vec3& value) = 0;
};

/// A plain pose holder.
class DummyLocator final : public IMutableLocator {
public:
    explicit DummyLocator(const glm::vec3& at, const glm::quat& turn = glm::quat(1, 0, 0, 0),
                          const glm::vec3& size = glm::vec3(1))
        : position(at), rotation(turn), scale(size) {}

    [[nodiscard]] glm::vec3 Position() const override { return position; }
    [[nodiscard]] glm::quat Rotation() const override { return rotation; }
    [[nodiscard]] glm::vec3 Scale() const override { return scale; }
    /// The forward axis (z) turned by the rotation.
    [[nodiscard]] glm::vec3 Forward() const override { return rotation * glm::vec3(0, 0, 1); }
    void SetPosition(const glm::vec3& value) override { position = value; }
    void SetRotation(const glm::quat& value) override { rotation = value; }
    void SetScale(const glm::vec3& value) override { scale = value; }

private:
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

/// An object that places children and components for others (the audio handles find or add their
/// sources through it).
class IComponentLocator {
public:
    virtual ~IComponentLocator() = default;
    virtual Engine::SceneObject& InstantiateChild(const Engine::SceneObject& original) = 0;
    virtual Engine::SceneObject& InstantiateChild(const Engine::SceneObject& original,
                                                  const glm::vec3& position, const glm::quat& rotation) = 0;
    /// The component of class T on the locator's object, added when there is none.
    template <typename T>
    T& AcquireComponent() {
        return static_cast<T&>(AcquireComponent(T::StaticType()));
    }
    virtual void LinkChild(Engine::Transform& child) = 0;

protected:
    virtual Engine::Component& AcquireComponent(const Engine::TypeInfo& type) = 0;
};

} // namespace Torvane
