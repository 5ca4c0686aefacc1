#pragma once

#include "core/execution/TorvaneRoot.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace Torvane {

/// Scene-tree operations shared by the framework.
class HierarchyHelper {
public:
    /// The root object under which new scene objects go by default.
    static constexpr const char* GameObjectsName = "Game Objects";

    /// The framework's root, made (kept across scenes) when there is none.
    static TorvaneRoot& GetTorvaneRoot();
    /// The first T on the root or its active descendants; else a new child of the root named after
    /// the class, carrying a new T.
    template <typename T>
    static T& GetChildOfTorvaneRoot();

    /// The first root object of `scene` named exactly `name`, or null.
    [[nodiscard]] static Engine::SceneObject* TryGetRootSceneObject(const Engine::Scene& scene,
                                                                    std::string_view name);
    /// That root object, or a new one of that name in the active scene.
    static Engine::SceneObject& AcquireRootSceneObject(const Engine::Scene& scene, std::string_view name);
    static Engine::Transform& AcquireRootTransformInCurrentScene(std::string_view name);

    /// A new object under the active scene's "Game Objects" root (made when missing).
    static Engine::SceneObject& CreateSceneObject(std::string name);
    static Engine::SceneObject& CreateSceneObject(std::string name, Engine::Transform& parent);
    /// A new root object at that world pose.
    static Engine::SceneObject& CreateSceneObject(std::string name, const glm::vec3& position,
                                                  const glm::quat& rotation);
    /// The pose is set first, then the parent, keeping the world pose.
    static Engine::SceneObject& CreateSceneObject(std::string name, const glm::vec3& position,
                                                  const glm::quat& rotation, Engine::Transform& parent);

    template <typename T, typename... Where>
    static T& CreateSceneObjectWithComponent(std::string name, Where&&... where) {
        return CreateSceneObject(std::move(name), std::forward<Where>(where)...).template AddComponent<T>();
    }

    /// Destroys the object (at the end of the frame) unless it is already gone.
    static void Destroy(Engine::Object* object);

private:
    [[nodiscard]] static Engine::Application& App() { return Engine::Application::Current(); }
};

template <typename T>
T& HierarchyHelper::GetChildOfTorvaneRoot() {
    TorvaneRoot& root = GetTorvaneRoot();
    if (T* found = root.GetSceneObject().GetComponentInChildren<T>(false))
        return *found;
    Engine::SceneObject& child = Engine::SceneObject::Create(T::StaticType().Name());
    child.GetTransform().SetParent(&root.GetTransform(), false);
    return child.AddComponent<T>();
}

} // namespace Torvane
