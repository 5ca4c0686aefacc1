#pragma once

#include "engine/object/Component.h"
#include "engine/object/Transform.h"

#include <string>
#include <vector>

namespace Engine {

class Scene;

/// An object in a scene: a name, a layer, a tag, an active flag, a transform and components.
class SceneObject final : public Object {
    VANTREL_TYPE(SceneObject, Object)
public:
    /// A new active object at the top of `scene`, or of the active scene when null.
    static SceneObject& Create(std::string name, Scene* scene = nullptr);
    /// A new object that is still being built (see BeginBuild), placed under `parent` or at the top of
    /// `scene`. Builders of content and copies use it so that no hook runs before all fields are set.
    static SceneObject& CreateUnbuilt(std::string name, Scene& scene, Transform* parent);

    [[nodiscard]] Transform& GetTransform() const { return *transform; }
    [[nodiscard]] Scene& GetScene() const { return *scene; }

    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int value);
    [[nodiscard]] const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    [[nodiscard]] bool CompareTag(std::string_view value) const { return tag == value; }

    /// Adds a component; its creation hook runs inside this call when the object is active. Adding a
    /// kind of transform replaces the object's transform by it, keeping pose, parent and children.
    template <typename T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(T::StaticType()));
    }
    Component& AddComponent(const TypeInfo& type);
    [[nodiscard]] const std::vector<Component*>& Components() const { return components; }

    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    void GetComponents(std::vector<T*>& result) const;
    [[nodiscard]] Component* GetComponent(const TypeInfo& type) const;
    /// Depth first in child order, this object first.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& result, bool includeInactive = false) const;
    /// This object, then its parents.
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    /// Moves the object (a root) to the scene that outlives scene changes.
    void KeepAcrossScenes();

    /// While an object is being built, its subtree counts as inactive: no hook runs until the build
    /// is finished, so creation hooks see every stored field and reference already set.
    void BeginBuild() { building = true; }
    void EndBuild();
    [[nodiscard]] bool IsBuilding() const { return building; }

    /// Visits this object and its descendants depth first in child order.
    template <typename F>
    void ForEachInSubtree(F&& visit, bool includeInactive = true) const;

    /// Calls the hooks of every component whose live state must change; used after any change of
    /// activation, enabling or the hierarchy.
    void RefreshActivation();

private:
    friend class Application;
    friend class Transform;
    friend class Scene;
    friend class Component;

    void AttachComponent(Component& component);
    Transform& ReplaceTransform(const TypeInfo& type);
    [[nodiscard]] bool ParentActive() const;
    void RefreshSubtree();
    void RefreshComponent(Component& component);
    void SetScene(Scene& target);

    Transform* transform = nullptr;
    Scene* scene = nullptr;
    std::vector<Component*> components;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool building = false;
    bool destroying = false;
};

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (Component* component : components)
        if (auto* match = dynamic_cast<T*>(component); match && !component->destroyed)
            return match;
    return nullptr;
}

template <typename T>
void SceneObject::GetComponents(std::vector<T*>& result) const {
    for (Component* component : components)
        if (auto* match = dynamic_cast<T*>(component); match && !component->destroyed)
            result.push_back(match);
}

template <typename F>
void SceneObject::ForEachInSubtree(F&& visit, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy)
        return;
    visit(const_cast<SceneObject&>(*this));
    for (std::size_t i = 0; i < transform->Children().size(); ++i)
        transform->Children()[i]->GetSceneObject().ForEachInSubtree(visit, includeInactive);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    ForEachInSubtree(
        [&](SceneObject& object) {
            if (!found)
                found = object.GetComponent<T>();
        },
        includeInactive);
    return found;
}

template <typename T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& result, bool includeInactive) const {
    ForEachInSubtree([&](SceneObject& object) { object.GetComponents(result); }, includeInactive);
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* at = transform; at; at = at->Parent()) {
        SceneObject& object = at->GetSceneObject();
        if (!includeInactive && !object.ActiveInHierarchy())
            continue;
        if (T* found = object.GetComponent<T>())
            return found;
    }
    return nullptr;
}

} // namespace Engine
