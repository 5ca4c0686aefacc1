/*
 * Copies a subtree in two passes. CopyObjects first makes every object and component and records
 * original and copy handles in the CloneMap; then CopyFields copies the stored fields through that
 * map. The order matters because a field may refer to an object further along in the tree, whose
 * copy must already be known. The root stays unbuilt until InstantiateMapped, or the caller of
 * InstantiateUnbuilt, ends its build.
 */
#include "engine/content/Instantiate.h"

#include "engine/app/Application.h"

#include <algorithm>

namespace Engine {

namespace {

void CopyFields(const Component& original, Component& copy, const CloneMap& map) {
    original.Type().ForEachField([&](const FieldInfo& field) {
        void* source = field.address(static_cast<Object*>(const_cast<Component*>(&original)));
        field.codec->Copy(field.address(static_cast<Object*>(&copy)), source, map);
    });
}

using ComponentPairs = std::vector<std::pair<const Component*, Component*>>;

/// Makes the objects and components of the copy, all unbuilt, so that no hook runs yet.
SceneObject& CopyObjects(const SceneObject& original, Scene& scene, Transform* parent, CloneMap& map,
                         ComponentPairs& components, bool isRoot) {
    SceneObject& copy = SceneObject::CreateUnbuilt(original.Name(), scene, parent);
    copy.SetLayer(original.Layer());
    copy.SetTag(original.Tag());
    copy.SetActive(original.ActiveSelf());
    const Transform& from = original.GetTransform();
    // An object of a derived transform class needs that class on the copy too. The copy's
    // transform is fetched after this step, so the map and the field pairs refer to the final one.
    if (&from.Type() != &Transform::StaticType())
        copy.AddComponent(from.Type());
    Transform& to = copy.GetTransform();
    map.Add(original.Handle(), copy.Handle());
    map.Add(from.Handle(), to.Handle());
    components.emplace_back(&from, &to); // the pose is among its stored fields
    // The transform was paired above; adding it again here would duplicate it.
    for (const Component* component : original.Components()) {
        if (component == &from)
            continue;
        Component& made = copy.AddComponent(component->Type());
        made.SetEnabled(component->Enabled());
        map.Add(component->Handle(), made.Handle());
        components.emplace_back(component, &made);
    }
    for (const Transform* child : from.Children())
        CopyObjects(child->GetSceneObject(), scene, &to, map, components, false);
    if (!isRoot)
        copy.EndBuild(); // the unbuilt root keeps it inactive
    return copy;
}

} // namespace

// A handle that is not in the map comes back unchanged, which keeps references to objects outside
// the subtree pointing where they did.
ObjectHandle CloneMap::Map(ObjectHandle original) const {
    for (const auto& [from, to] : pairs)
        if (from == original)
            return to;
    return original;
}

Object* CloneMap::CopyOf(const Object& original) const {
    const ObjectHandle mapped = Map(original.Handle());
    return mapped == original.Handle() ? nullptr : Application::Current().Objects().Find(mapped);
}

SceneObject& InstantiateUnbuilt(const SceneObject& original, Scene& scene, Transform* parent, CloneMap& map) {
    ComponentPairs components;
    SceneObject& copy = CopyObjects(original, scene, parent, map, components, true);
    for (const auto& [from, to] : components)
        CopyFields(*from, *to, map);
    // CopyFields writes straight to field addresses, not through the pose setters, so the poses
    // are refreshed once the values are in.
    copy.ForEachInSubtree([](SceneObject& object) { object.GetTransform().RefreshPose(); });
    return copy;
}

SceneObject& InstantiateMapped(const SceneObject& original, Transform* parent, bool keepWorldPose,
                               CloneMap& map) {
    Scene& scene = parent ? parent->GetSceneObject().GetScene() : Application::Current().ActiveScene();
    SceneObject& copy = InstantiateUnbuilt(original, scene, parent, map);
    // Done before EndBuild so that hooks already see the final pose. Position and rotation are
    // restored in world space; scale is not.
    if (keepWorldPose)
        copy.GetTransform().SetPositionAndRotation(original.GetTransform().Position(),
                                                   original.GetTransform().Rotation());
    copy.EndBuild();
    return copy;
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool keepWorldPose) {
    CloneMap map;
    return InstantiateMapped(original, parent, keepWorldPose, map);
}

} // namespace Engine
