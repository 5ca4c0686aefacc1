#pragma once

#include "engine/object/SceneObject.h"

#include <concepts>
#include <utility>
#include <vector>

namespace Engine {

/// Where each object of a copied subtree went: originals to copies, for remapping references.
class CloneMap final : public CopyContext {
public:
    void Add(ObjectHandle original, ObjectHandle copy) { pairs.emplace_back(original, copy); }
    [[nodiscard]] ObjectHandle Map(ObjectHandle original) const override;
    /// The copy of an original, or null when it was not copied.
    [[nodiscard]] Object* CopyOf(const Object& original) const;

private:
    std::vector<std::pair<ObjectHandle, ObjectHandle>> pairs;
};

/// Copies a subtree: stored fields are copied, references inside the subtree go to the copies and
/// those outside stay, run-time fields start fresh. The copy goes under `parent` (or to the top of
/// the active scene) and its hooks run inside this call when it is active.
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                         bool keepWorldPose = false);

/// Copies the component's object and returns the copy's matching component.
template <typename T>
requires std::derived_from<T, Component> T& Instantiate(const T& original, Transform* parent = nullptr,
                                                        bool keepWorldPose = false);

/// The copy, left unbuilt (no hooks yet) so that a builder can change it before it comes alive.
SceneObject& InstantiateUnbuilt(const SceneObject& original, Scene& scene, Transform* parent, CloneMap& map);

/// Instantiate that also tells where each original went.
SceneObject& InstantiateMapped(const SceneObject& original, Transform* parent, bool keepWorldPose,
                               CloneMap& map);

template <typename T>
requires std::derived_from<T, Component> T& Instantiate(const T& original, Transform* parent,
                                                        bool keepWorldPose) {
    CloneMap map;
    InstantiateMapped(original.GetSceneObject(), parent, keepWorldPose, map);
    return *static_cast<T*>(map.CopyOf(original));
}

} // namespace Engine
