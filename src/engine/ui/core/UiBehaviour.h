#pragma once

#include "engine/object/Component.h"

namespace Engine {

class RectTransform;
class Canvas;

/// The base of the screen's components: hooks for the changes of the rectangle and hierarchy that
/// they depend on. The toolkit calls them; each does nothing unless overridden.
class UiBehaviour : public Component {
    VANTREL_TYPE(UiBehaviour, Component)
public:
    /// The object's rectangle; null when the object has a plain transform.
    [[nodiscard]] RectTransform* GetRectTransform() const;
    /// The nearest canvas on this object or above it, live or not.
    [[nodiscard]] Canvas* FindCanvas() const;

    /// The rectangle's size changed.
    virtual void OnRectTransformDimensionsChange() {}
    /// The object moved to another parent.
    virtual void OnTransformParentChanged() {}
    /// Children were added, removed or reordered.
    virtual void OnTransformChildrenChanged() {}
    /// The canvas above changed: another one, or its scale.
    virtual void OnCanvasHierarchyChanged() {}
    /// A canvas group on this object or above changed.
    virtual void OnCanvasGroupChanged() {}
    /// An animation wrote stored fields directly.
    virtual void OnDidApplyAnimationProperties() {}
};

/// Calls `hook` on every live UI behaviour of the object.
template <typename F>
void ForEachUiBehaviour(const SceneObject& object, F&& hook);

} // namespace Engine

#include "engine/object/SceneObject.h"

namespace Engine {

template <typename F>
void ForEachUiBehaviour(const SceneObject& object, F&& hook) {
    const std::vector<Component*> components = object.Components();
    for (Component* component : components)
        if (auto* behaviour = dynamic_cast<UiBehaviour*>(component); behaviour && behaviour->IsLive())
            hook(*behaviour);
}

} // namespace Engine
