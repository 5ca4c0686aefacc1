/*
 * Answers size queries for one axis by passing the matching getter to GetLayoutProperty, with 0 as
 * the result when no element sets that size. Callers therefore get 0 or more, not the -1 that
 * marks an unset size.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/ui/core/RectTransform.h"

#include <algorithm>

namespace Engine {

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal)
        return GetLayoutProperty(
            rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0);
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
    const float preferred = axis == Axis::Horizontal
                                ? GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0)
                                : GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0);
    // Minimum and preferred size may be decided by different elements, so they can contradict each
    // other: a minimum of 50 with a preferred size of 30 gives 50.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
    if (axis == Axis::Horizontal)
        return GetLayoutProperty(
            rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0);
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

} // namespace Engine
