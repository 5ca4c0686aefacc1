/*
 * Builds scene objects and decides when their components' hooks run. Both creation functions hand
 * the object and its Transform to the object table, attach the transform as components[0], and
 * link the object under a parent or among the scene's roots. Changes of activity, building or
 * parentage go through RefreshActivation, which walks down the subtree while RefreshComponent
 * compares each component's wanted state with its live flag. Hooks run in the middle of that walk
 * and may change the object, so the loops use copies and check again.
 */
#include "engine/object/SceneObject.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <fmt/format.h>

VANTREL_REGISTER(Engine::SceneObject)

namespace Engine {

SceneObject& SceneObject::Create(std::string name, Scene* scene) {
    Application& app = Application::Current();
    auto& object = static_cast<SceneObject&>(*app.Objects().Adopt(std::make_unique<SceneObject>()));
    object.SetName(std::move(name));
    object.scene = scene ? scene : &app.ActiveScene();
    auto& transform = static_cast<Transform&>(*app.Objects().Adopt(std::make_unique<Transform>()));
    // Set before AttachComponent, which copies this pointer into the component, here the transform
    // itself.
    object.transform = &transform;
    object.AttachComponent(transform);
    object.scene->AddRoot(object);
    object.RefreshActivation();
    return object;
}

SceneObject& SceneObject::CreateUnbuilt(std::string name, Scene& scene, Transform* parent) {
    Application& app = Application::Current();
    auto& object = static_cast<SceneObject&>(*app.Objects().Adopt(std::make_unique<SceneObject>()));
    object.SetName(std::move(name));
    object.building = true;
    // A parent decides the scene, and the scene argument counts only for a root, so a child never
    // sits in another scene than its parent.
    object.scene = parent ? &parent->GetSceneObject().GetScene() : &scene;
    auto& transform = static_cast<Transform&>(*app.Objects().Adopt(std::make_unique<Transform>()));
    object.transform = &transform;
    object.AttachComponent(transform);
    // Linked by hand rather than through SetParent: the local pose stays at its defaults and no
    // refresh runs, so hooks wait for EndBuild.
    if (parent) {
        transform.parent = parent;
        parent->children.push_back(&transform);
    } else {
        object.scene->AddRoot(object);
    }
    return object;
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value)
        return;
    activeSelf = value;
    RefreshActivation();
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31)
        throw ArgumentError(fmt::format("Layer {} is outside 0 to 31", value));
    layer = value;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(Component::StaticType()))
        throw ArgumentError(fmt::format("{} is not a component", type.QualifiedName()));
    if (type.IsA(Transform::StaticType()))
        return ReplaceTransform(type);
    auto& component = static_cast<Component&>(*Application::Current().Objects().Adopt(type.Create()));
    // Attached before the refresh so that OnCreated already finds its owner and transform. On an
    // inactive object the refresh runs no hook, and creation waits for the first activation.
    AttachComponent(component);
    RefreshComponent(component);
    return component;
}

Transform& SceneObject::ReplaceTransform(const TypeInfo& type) {
    if (&transform->Type() == &type)
        return *transform;
    // The new type must derive from the present one, so a transform can only become more special.
    // Asking for a plain Transform on an object that holds a derived one throws.
    if (!transform->Type().IsA(Transform::StaticType()) || !type.IsA(transform->Type()))
        throw InvalidOperationError(fmt::format("{} cannot take the place of this object's {}", type.Name(),
                                                transform->Type().Name()));
    // A more special transform (one of the screen's, say) takes over pose, parent and children.
    Application& app = Application::Current();
    auto& replacement = static_cast<Transform&>(*app.Objects().Adopt(type.Create()));
    Transform& old = *transform;
    replacement.owner = this;
    replacement.parent = old.parent;
    replacement.children = std::move(old.children);
    for (Transform* child : replacement.children)
        child->parent = &replacement;
    // Swapping the pointer in place keeps the object's sibling index.
    if (old.parent)
        std::replace(old.parent->children.begin(), old.parent->children.end(), &old, &replacement);
    // This marks a move even when the values are equal, so transforms below look at their parent
    // again and find a stamp they were not placed under.
    replacement.SetLocalPose(old.LocalPosition(), old.LocalRotation());
    replacement.SetLocalScale(old.LocalScale());
    components[0] = &replacement;
    transform = &replacement;
    // Each component holds its own copy of the transform pointer; all must be redirected before
    // the old transform is released.
    for (Component* component : components)
        component->transform = &replacement;
    old.destroyed = true;
    app.Objects().Release(old.Handle());
    RefreshComponent(replacement);
    return replacement;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (Component* component : components)
        if (!component->destroyed && component->Type().IsA(type))
            return component;
    return nullptr;
}

void SceneObject::AttachComponent(Component& component) {
    component.owner = this;
    component.transform = transform;
    components.push_back(&component);
}

void SceneObject::KeepAcrossScenes() {
    if (transform->Parent())
        throw InvalidOperationError("Only a root object can be kept across scenes");
    Scene& persistent = Application::Current().PersistentScene();
    if (scene == &persistent)
        return;
    // The old scene must drop the root first, because SetScene overwrites the pointer used to
    // reach it.
    scene->RemoveRoot(*this);
    SetScene(persistent);
    persistent.AddRoot(*this);
}

void SceneObject::EndBuild() {
    // Clears the flag of this object only. A descendant with its own building flag set stays
    // inactive until its own EndBuild.
    building = false;
    RefreshActivation();
}

bool SceneObject::ParentActive() const {
    const Transform* parent = transform->Parent();
    return !parent || parent->GetSceneObject().ActiveInHierarchy();
}

void SceneObject::RefreshActivation() { RefreshSubtree(); }

void SceneObject::RefreshSubtree() {
    const bool target = activeSelf && !building && !destroying && ParentActive();
    // Descendants depend on this result, so an unchanged object ends the walk. For example, a
    // child with activeSelf false is already inactive when its parent is switched off, and its
    // subtree is skipped.
    if (target == activeInHierarchy)
        return;
    activeInHierarchy = target;
    Application& app = Application::Current();
    // A hook may add components, which can reallocate the vector. The copy keeps the loop valid,
    // and an added component gets its own refresh in AddComponent.
    const std::vector<Component*> snapshot = components;
    for (Component* component : snapshot) {
        if (!component->IsAlive() || component->owner != this)
            continue;
        // Runs for disabled components too, for which RefreshComponent would return early without
        // doing anything.
        if (!target)
            app.Routines().StopAllOf(*component);
        RefreshComponent(*component);
    }
    const std::vector<Transform*> children = transform->Children();
    for (Transform* child : children)
        if (child->IsAlive() && child->Parent() == transform)
            child->GetSceneObject().RefreshSubtree();
}

void SceneObject::RefreshComponent(Component& component) {
    if (component.destroyed)
        return;
    Application& app = Application::Current();
    // Creation happens once, at the first activation, and does not look at `enabled`: a disabled
    // component still gets OnCreated, but not OnEnabled.
    if (activeInHierarchy && !component.created) {
        component.created = true;
        app.Guard("creation hook", [&] { component.OnCreated(); });
        if (component.destroyed)
            return;
    }
    // Worked out after OnCreated, which may itself have switched the component or the object off.
    const bool shouldBeLive = activeInHierarchy && component.enabled && component.created;
    if (shouldBeLive == component.live)
        return;
    // Stored before the hook runs, so a nested refresh from inside the hook sees the state as
    // reached and does not call the same hook again.
    component.live = shouldBeLive;
    if (shouldBeLive) {
        app.RegisterUpdates(component);
        app.QueueStart(component);
        app.Guard("enable hook", [&] { component.OnEnabled(); });
    } else {
        app.UnregisterUpdates(component);
        app.Guard("disable hook", [&] { component.OnDisabled(); });
    }
}

void SceneObject::SetScene(Scene& target) {
    // Inactive objects are visited as well, so the whole subtree changes scene together.
    ForEachInSubtree([&](SceneObject& object) { object.scene = &target; });
}

} // namespace Engine
