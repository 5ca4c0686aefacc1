#pragma once

#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Torvane::ComponentExtensions {

/// Whether the component's object also has a component of class T.
template <typename T>
[[nodiscard]] bool HasComponent(const Engine::Component& component) {
    return component.GetComponent<T>() != nullptr;
}

/// The first T on the component's object (when `includeSelf`) or on its parents, nearest first; null
/// at the top.
template <typename T>
[[nodiscard]] T* GetComponentInParent(const Engine::Component& component, bool includeSelf) {
    Engine::Transform* at = &component.GetTransform();
    if (!includeSelf)
        at = at->Parent();
    for (; at; at = at->Parent()) {
        if (T* found = at->GetSceneObject().template GetComponent<T>())
            return found;
    }
    return nullptr;
}

} // namespace Torvane::ComponentExtensions
