#pragma once

#include "engine/types/Codecs.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/core/UiGeometry.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace Engine {

/// Where content sits in its box: rows from the top, columns from the left.
enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCentre,
    UpperRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    LowerLeft,
    LowerCentre,
    LowerRight
};

/// Space kept free inside a box, in layout units.
struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    [[nodiscard]] int Horizontal() const { return left + right; }
    [[nodiscard]] int Vertical() const { return top + bottom; }
    [[nodiscard]] int Along(Axis axis) const { return axis == Axis::Horizontal ? Horizontal() : Vertical(); }
    friend bool operator==(const Padding&, const Padding&) = default;

    static void Describe(RecordBuilder<Padding>& record) {
        record.Field("left", &Padding::left)
            .Field("right", &Padding::right)
            .Field("top", &Padding::top)
            .Field("bottom", &Padding::bottom);
    }
};

class RectTransform;

/// The base of groups that place their children: it gathers the children that take part (live,
/// not ignoring layout) and reports the group's own sizes to the layout above.
class LayoutGroup : public UiBehaviour, public ILayoutElement, public ILayoutGroup {
    VANTREL_TYPE(LayoutGroup, UiBehaviour)
public:
    [[nodiscard]] const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value);
    [[nodiscard]] TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value);

    /// Gathers the children; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float MinWidth() const override { return totalMin.x; }
    [[nodiscard]] float PreferredWidth() const override { return totalPreferred.x; }
    [[nodiscard]] float FlexibleWidth() const override { return totalFlexible.x; }
    [[nodiscard]] float MinHeight() const override { return totalMin.y; }
    [[nodiscard]] float PreferredHeight() const override { return totalPreferred.y; }
    [[nodiscard]] float FlexibleHeight() const override { return totalFlexible.y; }
    [[nodiscard]] int LayoutPriority() const override { return 0; }

    [[nodiscard]] const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }

    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformChildrenChanged() override { SetDirty(); }
    void OnDidApplyAnimationProperties() override { SetDirty(); }

protected:
    void SetDirty();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis);
    [[nodiscard]] float TotalMinSize(Axis axis) const { return totalMin[Index(axis)]; }
    [[nodiscard]] float TotalPreferredSize(Axis axis) const { return totalPreferred[Index(axis)]; }
    [[nodiscard]] float TotalFlexibleSize(Axis axis) const { return totalFlexible[Index(axis)]; }
    /// 0 for left or top, 0.5 for the centre, 1 for right or bottom.
    [[nodiscard]] float AlignmentOnAxis(Axis axis) const;
    /// Where content of `requiredSpace` starts on the axis, from the left or the top.
    [[nodiscard]] float StartOffset(Axis axis, float requiredSpace) const;
    /// Places and sizes a child, `position` from the parent's left or top edge.
    void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size, float scale = 1);
    /// Places a child and keeps its size.
    void SetChildAlongAxis(RectTransform& child, Axis axis, float position);
    [[nodiscard]] glm::vec2 OwnSize() const;

    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

private:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    std::vector<RectTransform*> rectChildren;
    glm::vec2 totalMin{0};
    glm::vec2 totalPreferred{0};
    glm::vec2 totalFlexible{0};
};

} // namespace Engine
