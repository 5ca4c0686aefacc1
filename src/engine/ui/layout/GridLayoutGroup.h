/*
 * Declares a grid layout and two components that resize their own rectangle. The grid splits its
 * work over calculate and set calls for each axis, where the horizontal calculation collects the
 * children that the other three calls use. The fitters keep no results between calls: they read
 * current sizes when a set call arrives, and mark themselves for layout when enabled, disabled or
 * resized.
 */
#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

/// Children in cells of one size, filled row by row (or column by column) from a corner.
class GridLayoutGroup : public LayoutGroup {
    VANTREL_TYPE(GridLayoutGroup, LayoutGroup)
public:
    // The order matters: the placing code takes the value modulo 2 as left or right and divided by
    // 2 as upper or lower.
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    [[nodiscard]] glm::vec2 CellSize() const { return cellSize; }
    void SetCellSize(glm::vec2 value);
    [[nodiscard]] glm::vec2 Spacing() const { return spacing; }
    void SetSpacing(glm::vec2 value);
    [[nodiscard]] Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value);
    /// Horizontal fills rows first.
    [[nodiscard]] Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value);
    [[nodiscard]] Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value);
    [[nodiscard]] int ConstraintCount() const { return constraintCount; }
    /// At least 1.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Only sizes the cells; their x positions are written by the vertical pass, so running this
    // alone leaves children where they were.
    void SetLayoutHorizontal() override { SetCellsAlongAxis(Axis::Horizontal); }
    void SetLayoutVertical() override { SetCellsAlongAxis(Axis::Vertical); }

protected:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};

private:
    static void Describe(TypeBuilder<GridLayoutGroup>& type);
    void SetCellsAlongAxis(Axis axis);
    [[nodiscard]] int FittingCells(Axis axis) const;

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Columns or rows, depending on the constraint; ignored while it is Flexible.
    int constraintCount = 2;
};

/// Sizes its own rectangle to its content's minimum or preferred size, on either axis.
class ContentSizeFitter : public UiBehaviour, public ILayoutSelfController {
    VANTREL_TYPE(ContentSizeFitter, UiBehaviour)
public:
    enum class FitMode : std::uint8_t { Unconstrained, MinSize, PreferredSize };

    [[nodiscard]] FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode value);
    [[nodiscard]] FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode value);

    // Each axis is fitted in its own pass, so one can follow the content while the other stays
    // unconstrained.
    void SetLayoutHorizontal() override { Fit(Axis::Horizontal); }
    void SetLayoutVertical() override { Fit(Axis::Vertical); }

    void OnEnabled() override { SetDirty(); }
    // Marked on disabling too, so the layout is computed again without this component's influence.
    void OnDisabled() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    static void Describe(TypeBuilder<ContentSizeFitter>& type);
    void Fit(Axis axis);
    void SetDirty();

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

/// Keeps its rectangle at an aspect ratio (width over height): one side follows the other, or it
/// fits inside or covers its parent.
class AspectRatioFitter : public UiBehaviour, public ILayoutSelfController {
    VANTREL_TYPE(AspectRatioFitter, UiBehaviour)
public:
    // The first two active modes change one side and keep the anchors; the two parent modes take
    // over anchors, position and size.
    enum class AspectMode : std::uint8_t {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    [[nodiscard]] AspectMode GetAspectMode() const { return aspectMode; }
    void SetAspectMode(AspectMode value);
    [[nodiscard]] float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float value);

    // Both passes run the same full update, since either side may be the one that follows and the
    // other may have changed in between.
    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }

    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    // The parent modes measure the parent, so a new parent can mean a new size.
    void OnTransformParentChanged() override { SetDirty(); }

protected:
    void SetDirty();
    void UpdateRect();

    AspectMode aspectMode = AspectMode::None;
    // Width divided by height: 2 is twice as wide as high. Zero or less turns the fitting off.
    float aspectRatio = 1;

private:
    static void Describe(TypeBuilder<AspectRatioFitter>& type);
};

} // namespace Engine
