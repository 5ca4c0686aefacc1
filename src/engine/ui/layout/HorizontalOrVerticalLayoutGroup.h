#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Places children in a row or a column. Along the line each child gets its minimum size, then
/// grows towards its preferred size as room allows, then shares what is left by flexible size;
/// across the line it fills the group (up to its preferred size unless flexible).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    VANTREL_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)
public:
    [[nodiscard]] float Spacing() const { return spacing; }
    void SetSpacing(float value);
    /// Children count as flexible (at least 1) along the axis.
    [[nodiscard]] bool ChildForceExpandWidth() const { return forceExpandWidth; }
    void SetChildForceExpandWidth(bool value);
    [[nodiscard]] bool ChildForceExpandHeight() const { return forceExpandHeight; }
    void SetChildForceExpandHeight(bool value);
    /// The group sizes its children along the axis; otherwise it only places them.
    [[nodiscard]] bool ChildControlWidth() const { return controlWidth; }
    void SetChildControlWidth(bool value);
    [[nodiscard]] bool ChildControlHeight() const { return controlHeight; }
    void SetChildControlHeight(bool value);
    /// Children's local scale counts in their sizes.
    [[nodiscard]] bool ChildScaleWidth() const { return scaleWidth; }
    void SetChildScaleWidth(bool value);
    [[nodiscard]] bool ChildScaleHeight() const { return scaleHeight; }
    void SetChildScaleHeight(bool value);
    /// The last child first.
    [[nodiscard]] bool ReverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool value);

protected:
    /// Gathers the sizes along `axis` for a row (`isVertical` false) or a column.
    void CalcAlongAxis(Axis axis, bool isVertical);
    /// Places the children along `axis` for a row or a column.
    void SetChildrenAlongAxis(Axis axis, bool isVertical);

    float spacing = 0;
    bool forceExpandWidth = true;
    bool forceExpandHeight = true;
    bool controlWidth = true;
    bool controlHeight = true;
    bool scaleWidth = false;
    bool scaleHeight = false;
    bool reverse = false;

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);
    [[nodiscard]] ChildSizes SizesOf(const RectTransform& child, Axis axis) const;
    [[nodiscard]] float ScaleOf(const RectTransform& child, Axis axis) const;
    void SetAcross(Axis axis);
    void SetAlong(Axis axis);
    void Store(bool& field, bool value);
};

/// Children in a row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    VANTREL_TYPE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical, false); }
};

/// Children in a column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    VANTREL_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical, true); }
};

} // namespace Engine
