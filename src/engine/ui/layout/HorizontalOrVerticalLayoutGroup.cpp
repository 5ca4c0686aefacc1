/*
 * Lays children out in a line, with one shared implementation for rows and columns. The
 * calculation passes turn each child's sizes into totals for the group, and the placing passes
 * compare those totals with the group's real size to share out the room. On each axis the work is
 * either along the line, where sizes add up, or across it, where the largest child decides. Totals
 * must be calculated before placing on the same axis, and the horizontal calculation must come
 * first because it collects the children.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>

VANTREL_REGISTER(Engine::HorizontalOrVerticalLayoutGroup)
VANTREL_REGISTER(Engine::HorizontalLayoutGroup)
VANTREL_REGISTER(Engine::VerticalLayoutGroup)

namespace Engine {

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
    // The described names differ from the members for most of these: "childControlWidth" stands
    // for controlWidth, for example.
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::forceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::forceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::controlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::controlHeight)
        .Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::scaleWidth)
        .Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::scaleHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverse);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value) {
    if (value == spacing)
        return;
    spacing = value;
    SetDirty();
}

// Common path for the flags, so that setting one to its present value does not cause a rebuild.
void HorizontalOrVerticalLayoutGroup::Store(bool& field, bool value) {
    if (field == value)
        return;
    field = value;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool value) { Store(forceExpandWidth, value); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool value) {
    Store(forceExpandHeight, value);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool value) { Store(controlWidth, value); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool value) { Store(controlHeight, value); }
void HorizontalOrVerticalLayoutGroup::SetChildScaleWidth(bool value) { Store(scaleWidth, value); }
void HorizontalOrVerticalLayoutGroup::SetChildScaleHeight(bool value) { Store(scaleHeight, value); }
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool value) { Store(reverse, value); }

HorizontalOrVerticalLayoutGroup::ChildSizes
HorizontalOrVerticalLayoutGroup::SizesOf(const RectTransform& child, Axis axis) const {
    const bool control = axis == Axis::Horizontal ? controlWidth : controlHeight;
    const bool expand = axis == Axis::Horizontal ? forceExpandWidth : forceExpandHeight;
    ChildSizes sizes{};
    if (control) {
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        // An uncontrolled child keeps its own size, so minimum and preferred are the same and it
        // cannot shrink.
        const float fixed = child.SizeDelta()[Index(axis)];
        sizes = {fixed, fixed, 0};
    }
    // Applies to uncontrolled children as well: their cell then grows while the child itself keeps
    // its size and is aligned inside the cell.
    if (expand)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, Axis axis) const {
    const bool use = axis == Axis::Horizontal ? scaleWidth : scaleHeight;
    return use ? child.LocalScale()[Index(axis)] : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis, bool isVertical) {
    const auto edges = static_cast<float>(padding.Along(axis));
    // True when the axis is not the one the line runs along: the vertical axis of a row or the
    // horizontal axis of a column.
    const bool across = isVertical != (axis == Axis::Vertical);
    float min = edges, preferred = edges, flexible = 0;
    for (const RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        if (across) {
            // Padding is added inside the comparison because children share this extent rather
            // than following one another.
            min = std::max(min, sizes.min * scale + edges);
            preferred = std::max(preferred, sizes.preferred * scale + edges);
            flexible = std::max(flexible, sizes.flexible);
        } else {
            min += sizes.min * scale + spacing;
            preferred += sizes.preferred * scale + spacing;
            flexible += sizes.flexible;
        }
    }
    // The loop added a spacing after each child, but there is one gap fewer than children. Three
    // children of 50 with spacing 10 and padding 10 give 10 + 180 - 10 = 180. An empty group has
    // no spacing to take back.
    if (!across && !RectChildren().empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    // Preferred is kept from falling below the minimum, which the interpolation in SetAlong relies
    // on.
    SetLayoutInputForAxis(min, std::max(min, preferred), flexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, bool isVertical) {
    if (isVertical != (axis == Axis::Vertical))
        SetAcross(axis);
    else
        SetAlong(axis);
}

void HorizontalOrVerticalLayoutGroup::SetAcross(Axis axis) {
    const float size = OwnSize()[Index(axis)];
    const float inner = size - static_cast<float>(padding.Along(axis));
    const bool control = axis == Axis::Horizontal ? controlWidth : controlHeight;
    for (RectTransform* child : RectChildren()) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        const float space = std::clamp(inner, sizes.min, sizes.flexible > 0 ? size : sizes.preferred);
        // The scaled extent is what the child covers on screen, so alignment uses that, while the
        // unscaled size is what gets stored.
        const float start = StartOffset(axis, space * scale);
        if (control) {
            SetChildAlongAxis(*child, axis, start, space, scale);
        } else {
            // Aligns the child within its cell: a child of 100 in a cell of 200 moves by 50 when
            // centred.
            const float inCell = (space - child->SizeDelta()[Index(axis)]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, start + inCell);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlong(Axis axis) {
    const float size = OwnSize()[Index(axis)];
    const bool control = axis == Axis::Horizontal ? controlWidth : controlHeight;
    float position = static_cast<float>(axis == Axis::Horizontal ? padding.left : padding.top);
    float perFlexible = 0;
    const float surplus = size - TotalPreferredSize(axis);
    // Room beyond the preferred total goes to flexible children by their share: a surplus of 90
    // over a flexible total of 3 gives 30 per unit. With nothing flexible, the whole line is
    // shifted by the alignment instead.
    if (surplus > 0) {
        if (TotalFlexibleSize(axis) == 0)
            position = StartOffset(axis, TotalPreferredSize(axis) - static_cast<float>(padding.Along(axis)));
        else
            perFlexible = surplus / TotalFlexibleSize(axis);
    }
    float towardsPreferred = 0;
    // How far children grow from minimum to preferred: size 150 between totals of 100 and 200
    // gives 0.5. Below the minimum it stays 0, so children keep their minimum and run past the
    // edge. Equal totals are skipped to avoid dividing by zero.
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        towardsPreferred =
            Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    // Reversed on a copy, so the collected list keeps its order for the other passes.
    std::vector<RectTransform*> order = RectChildren();
    if (reverse)
        std::reverse(order.begin(), order.end());
    for (RectTransform* child : order) {
        const ChildSizes sizes = SizesOf(*child, axis);
        const float scale = ScaleOf(*child, axis);
        const float childSize =
            Mathf::LerpUnclamped(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize, scale);
        } else {
            const float inCell = (childSize - child->SizeDelta()[Index(axis)]) * AlignmentOnAxis(axis);
            SetChildAlongAxis(*child, axis, position + inCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child smaller than
        // its cell does not pull the next one closer.
        position += childSize * scale + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Collects the children before they are measured; the vertical calculation reuses that list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The width of a column is measured across the line, from the same list the base call has just
    // refilled.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, true);
}

} // namespace Engine
