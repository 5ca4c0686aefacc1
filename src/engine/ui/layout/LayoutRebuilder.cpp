/*
 * Lays out a subtree in four recursive walks: sizes are gathered and then applied along the
 * horizontal axis, then both again along the vertical. Gathering works upwards, since a group sums
 * up its children, and placing works downwards, since a child shares out the space its parent gave
 * it. The walks keep nothing between them but what the elements and rectangles themselves store.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <vector>

namespace Engine {

namespace {

template <typename T>
std::vector<T*> LiveOf(const SceneObject& object) {
    std::vector<T*> found;
    object.GetComponents(found);
    // Layout interfaces are not components by type, so the cast is what gives access to IsLive; an
    // item that is no Component is dropped.
    std::erase_if(found, [](T* item) {
        const auto* component = dynamic_cast<const Component*>(item);
        return !component || !component->IsLive();
    });
    return found;
}

template <typename F>
void ForEachActiveChildRect(const RectTransform& rect, F&& visit) {
    const std::vector<Transform*> children = rect.Children();
    for (Transform* child : children)
        if (auto* childRect = dynamic_cast<RectTransform*>(child);
            childRect && childRect->GetSceneObject().ActiveInHierarchy())
            visit(*childRect);
}

// The walk ends at an object without a live element, and goes below one only if it also has a live
// group.
void Calculate(RectTransform& rect, bool horizontal) {
    const std::vector<ILayoutElement*> elements = LiveOf<ILayoutElement>(rect.GetSceneObject());
    if (elements.empty())
        return;
    if (!LiveOf<ILayoutGroup>(rect.GetSceneObject()).empty())
        ForEachActiveChildRect(rect, [&](RectTransform& child) { Calculate(child, horizontal); });
    for (ILayoutElement* element : elements) {
        if (horizontal)
            element->CalculateLayoutInputHorizontal();
        else
            element->CalculateLayoutInputVertical();
    }
}

void Control(RectTransform& rect, bool horizontal) {
    const std::vector<ILayoutController*> controllers = LiveOf<ILayoutController>(rect.GetSceneObject());
    if (controllers.empty())
        return;
    const auto run = [&](ILayoutController& controller) {
        if (horizontal)
            controller.SetLayoutHorizontal();
        else
            controller.SetLayoutVertical();
    };
    for (ILayoutController* controller : controllers)
        if (dynamic_cast<ILayoutSelfController*>(controller))
            run(*controller);
    // Groups wait for the self controllers, which may still resize the rectangle the groups
    // divide.
    for (ILayoutController* controller : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(controller))
            run(*controller);
    ForEachActiveChildRect(rect, [&](RectTransform& child) { Control(child, horizontal); });
}

} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Calculate(root, true);
    Control(root, true);
    Calculate(root, false);
    Control(root, false);
}

RectTransform* LayoutRebuilder::FindRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    // The climb stops at the first parent without a live group, even if a group lies further up.
    // For a label in a row in a column, the root is the column.
    for (RectTransform* parent = root->ParentRect();
         parent && !LiveOf<ILayoutGroup>(parent->GetSceneObject()).empty(); parent = root->ParentRect())
        root = parent;
    if (root == &rect && LiveOf<ILayoutController>(rect.GetSceneObject()).empty())
        return nullptr;
    return root;
}

} // namespace Engine
