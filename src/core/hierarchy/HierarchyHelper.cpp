/*
 * Finds or makes the scene objects that the framework hangs things on. The Acquire methods search
 * by name first and create only on a miss, so repeated calls for the active scene share one root.
 * The CreateSceneObject overloads make a new object each time and differ in how they place it.
 */
#include "core/hierarchy/HierarchyHelper.h"

#include "engine/object/Scene.h"

namespace Torvane {

TorvaneRoot& HierarchyHelper::GetTorvaneRoot() {
    if (TorvaneRoot* root = TorvaneRoot::Instance())
        return *root;
    Engine::SceneObject& object = Engine::SceneObject::Create("Torvane");
    // Lets the root outlive scene changes, so later calls can go on finding the same instance.
    object.KeepAcrossScenes();
    return object.AddComponent<TorvaneRoot>();
}

Engine::SceneObject* HierarchyHelper::TryGetRootSceneObject(const Engine::Scene& scene,
                                                            std::string_view name) {
    for (Engine::SceneObject* root : scene.Roots())
        if (root->IsAlive() && root->Name() == name)
            return root;
    return nullptr;
}

Engine::SceneObject& HierarchyHelper::AcquireRootSceneObject(const Engine::Scene& scene,
                                                             std::string_view name) {
    if (Engine::SceneObject* found = TryGetRootSceneObject(scene, name))
        return *found;
    return Engine::SceneObject::Create(std::string(name));
}

Engine::Transform& HierarchyHelper::AcquireRootTransformInCurrentScene(std::string_view name) {
    return AcquireRootSceneObject(App().ActiveScene(), name).GetTransform();
}

Engine::SceneObject& HierarchyHelper::CreateSceneObject(std::string name) {
    return CreateSceneObject(std::move(name), AcquireRootTransformInCurrentScene(GameObjectsName));
}

Engine::SceneObject& HierarchyHelper::CreateSceneObject(std::string name, Engine::Transform& parent) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    // With false, the world pose is not preserved: the new object's local pose is read relative to
    // the parent.
    object.GetTransform().SetParent(&parent, false);
    return object;
}

Engine::SceneObject& HierarchyHelper::CreateSceneObject(std::string name, const glm::vec3& position,
                                                        const glm::quat& rotation) {
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    object.GetTransform().SetPositionAndRotation(position, rotation);
    return object;
}

Engine::SceneObject& HierarchyHelper::CreateSceneObject(std::string name, const glm::vec3& position,
                                                        const glm::quat& rotation,
                                                        Engine::Transform& parent) {
    Engine::SceneObject& object = CreateSceneObject(std::move(name), position, rotation);
    // With true, the world pose is kept and the local one recomputed: at x = 1 under an unrotated,
    // unscaled parent at x = 10, local x becomes -9.
    object.GetTransform().SetParent(&parent, true);
    return object;
}

void HierarchyHelper::Destroy(Engine::Object* object) {
    // Null and already destroyed objects are ignored, so callers need no check of their own.
    if (object && object->IsAlive())
        App().Destroy(*object);
}

} // namespace Torvane
