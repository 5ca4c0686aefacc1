#pragma once

#include "engine/ui/core/UiGeometry.h"

#include <limits>
#include <vector>

namespace Engine {

class ILayoutElement;
class RectTransform;

/// Reads an object's layout sizes from all its live layout elements: for each size, the highest
/// priority that sets it (0 or more) decides, the largest value among equals.
class LayoutUtility {
public:
    [[nodiscard]] static float GetMinSize(const RectTransform& rect, Axis axis);
    /// Never less than the minimum.
    [[nodiscard]] static float GetPreferredSize(const RectTransform& rect, Axis axis);
    [[nodiscard]] static float GetFlexibleSize(const RectTransform& rect, Axis axis);
    [[nodiscard]] static float GetMinWidth(const RectTransform& rect) {
        return GetMinSize(rect, Axis::Horizontal);
    }
    [[nodiscard]] static float GetPreferredWidth(const RectTransform& rect) {
        return GetPreferredSize(rect, Axis::Horizontal);
    }
    [[nodiscard]] static float GetMinHeight(const RectTransform& rect) {
        return GetMinSize(rect, Axis::Vertical);
    }
    [[nodiscard]] static float GetPreferredHeight(const RectTransform& rect) {
        return GetPreferredSize(rect, Axis::Vertical);
    }

    /// The winning value of `read` over the object's elements, or `fallback` when none sets it.
    template <typename Read>
    [[nodiscard]] static float GetLayoutProperty(const RectTransform& rect, Read read, float fallback);
};

} // namespace Engine

#include "engine/object/SceneObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

template <typename Read>
float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Read read, float fallback) {
    std::vector<ILayoutElement*> elements;
    rect.GetSceneObject().GetComponents(elements);
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : elements) {
        const auto* component = dynamic_cast<const Component*>(element);
        if (!component || !component->IsLive())
            continue;
        const float candidate = read(*element);
        if (candidate < 0)
            continue;
        const int rank = element->LayoutPriority();
        if (rank > priority) {
            value = candidate;
            priority = rank;
        } else if (rank == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

} // namespace Engine
