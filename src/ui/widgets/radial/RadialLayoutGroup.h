#pragma once

#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"

/// Arranges its active children as spokes from its centre to its top edge, turned clockwise by
/// their share of an arc (a closed circle at 360 degrees). Each spoke is `segmentRatio` times half
/// the group wide. Inactive children keep their pose and take no share.
class RadialLayoutGroup : public Engine::LayoutGroup {
    VANTREL_TYPE(RadialLayoutGroup, Engine::LayoutGroup)
public:
    float angle = 360;      // degrees of the arc
    float angleOffset = 0;  // degrees, the first child's turn
    float segmentRatio = 1; // a spoke's width as a share of half the group

    [[nodiscard]] int ChildCount() const { return static_cast<int>(GetTransform().ChildCount()); }
    [[nodiscard]] int ActiveChildCount() const;
    [[nodiscard]] bool Complete() const;
    [[nodiscard]] int SegmentCount() const;
    /// Null when the child is not a rectangle.
    [[nodiscard]] Engine::RectTransform* GetChild(int index) const;
    /// Places the spokes.
    void Calculate();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { Calculate(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    void OnEnabled() override;

private:
    static void Describe(Engine::TypeBuilder<RadialLayoutGroup>& type);
};
