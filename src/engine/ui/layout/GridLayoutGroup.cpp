/*
 * Arranges children in a grid of equal cells, and resizes single rectangles to fit their content
 * or an aspect ratio. The grid gathers its children and reports its width needs first, then its
 * height needs. Applying the result also takes two passes: the horizontal one sets cell sizes, and
 * the vertical one sets positions on both axes. In flexible mode the row count depends on the
 * grid's current width, so the width has to be settled before heights are calculated. Setters that
 * change a value mark the rectangle for rebuild through the UiSystem.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <cmath>

VANTREL_ENUM(Engine::Axis, Horizontal, Vertical)
VANTREL_ENUM(Engine::GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight)
VANTREL_ENUM(Engine::GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount)
VANTREL_ENUM(Engine::ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)
VANTREL_ENUM(Engine::AspectRatioFitter::AspectMode, None, WidthControlsHeight, HeightControlsWidth,
             FitInParent, EnvelopeParent)
VANTREL_REGISTER(Engine::GridLayoutGroup)
VANTREL_REGISTER(Engine::ContentSizeFitter)
VANTREL_REGISTER(Engine::AspectRatioFitter)

namespace Engine {

namespace {

// Rounds up so that a partly filled line still counts: 7 cells at 3 per line give (7 + 2) / 3 = 3
// lines. A `per` of zero or less gives one line per cell instead of dividing by zero.
int CeilDiv(int count, int per) { return per > 0 ? (count + per - 1) / per : count; }

// Shared by both fitters, which do not derive from LayoutGroup and so lack its SetDirty. Does
// nothing without a rectangle or a running application, so values can be set before either exists.
void MarkLayout(const UiBehaviour& behaviour) {
    if (RectTransform* rect = behaviour.GetRectTransform(); rect && Application::Exists())
        UiSystem::Of(behaviour.App()).MarkLayoutForRebuild(*rect);
}

} // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

void GridLayoutGroup::SetCellSize(glm::vec2 value) {
    if (value == cellSize)
        return;
    cellSize = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(glm::vec2 value) {
    if (value == spacing)
        return;
    spacing = value;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner value) {
    if (value == startCorner)
        return;
    startCorner = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value) {
    if (value == startAxis)
        return;
    startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
    if (value == constraint)
        return;
    constraint = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // Clamped before the comparison, so passing 0 while the count is already 1 does not trigger a
    // rebuild. The count later divides the child total, which is why it must not reach zero here.
    value = std::max(1, value);
    if (value == constraintCount)
        return;
    constraintCount = value;
    SetDirty();
}

int GridLayoutGroup::FittingCells(Axis axis) const {
    const int i = Index(axis);
    const float step = cellSize[i] + spacing[i];
    if (step <= 0)
        return INT_MAX;
    // n cells have only n - 1 gaps between them, so one spacing is added to the room before
    // dividing by cell plus spacing. With 320 of width, no padding, cells of 100 and spacing 10,
    // 330 / 110 gives 3 columns. The small extra keeps an exact fit from being rounded down to 2.
    const float room = OwnSize()[i] - static_cast<float>(padding.Along(axis)) + spacing[i] + 0.001f;
    // One cell is the least, even when the room is smaller than a cell, because callers divide by
    // this result.
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call refills the child list that the count below and the later passes read, so it
    // has to come first.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    // The flexible mode can shrink to one column but prefers a roughly square grid: 10 children
    // give ceil(3.16) = 4 columns. Both fixed modes leave no such range, so minimum and preferred
    // are equal.
    int min = 1, preferred = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint == Constraint::FixedColumnCount)
        min = preferred = constraintCount;
    else if (constraint == Constraint::FixedRowCount)
        min = preferred = CeilDiv(count, constraintCount);
    const auto width = [&](int columns) {
        return static_cast<float>(padding.Horizontal()) +
               (cellSize.x + spacing.x) * static_cast<float>(columns) - spacing.x;
    };
    // The -1 reports no flexible size, since the cells have a set size and gain nothing from extra
    // room.
    SetLayoutInputForAxis(width(min), width(preferred), -1, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    // Reads the width the grid has now, so a change of width can change the height asked for. The
    // fixed modes below replace this value and do not depend on the width.
    int rows = CeilDiv(count, FittingCells(Axis::Horizontal));
    if (constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count, constraintCount);
    else if (constraint == Constraint::FixedRowCount)
        rows = constraintCount;
    const float height = static_cast<float>(padding.Vertical()) +
                         (cellSize.y + spacing.y) * static_cast<float>(rows) - spacing.y;
    SetLayoutInputForAxis(height, height, -1, Axis::Vertical);
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == Axis::Horizontal) {
        // Sizes only; the vertical pass places, once the grid's own size is known.
        for (RectTransform* child : children) {
            // Anchoring both corners at the parent's top left makes the size delta the child's
            // full size.
            child->SetAnchors(glm::vec2(0, 1), glm::vec2(0, 1));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        rows = std::max(1, CeilDiv(count, columns));
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = std::max(1, CeilDiv(count, rows));
    } else {
        columns = FittingCells(Axis::Horizontal);
        rows = FittingCells(Axis::Vertical);
    }
    const int corner = static_cast<int>(startCorner);
    // Number of cells filled before moving to the next line: a row's columns when filling
    // horizontally, a column's rows when filling vertically.
    const int perLine = startAxis == Axis::Horizontal ? columns : rows;
    // Counts the columns and rows the children really take, so alignment and corner flips work on
    // the occupied block. With 4 children, 3 fixed columns and vertical filling, there are 2 rows,
    // the children take 4 / 2 = 2 columns, and the third column is left out.
    const int usedColumns = startAxis == Axis::Horizontal
                                ? std::clamp(columns, 1, std::max(1, count))
                                : std::clamp(columns, 1, std::max(1, CeilDiv(count, perLine)));
    const int usedRows = startAxis == Axis::Horizontal
                             ? std::clamp(rows, 1, std::max(1, CeilDiv(count, perLine)))
                             : std::clamp(rows, 1, std::max(1, count));
    const glm::vec2 used(
        static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
        static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
    const glm::vec2 start(StartOffset(Axis::Horizontal, used.x), StartOffset(Axis::Vertical, used.y));
    for (int i = 0; i < count; ++i) {
        // The remainder walks along the line and the quotient picks the line. With 3 per line and
        // horizontal filling, child 4 lands at x = 1, y = 1.
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Odd corners are on the right and the last two are at the bottom, so this depends on the
        // order of the Corner enumerators. LowerRight is 3 and flips both axes; in a block of 3 by
        // 2, cell (0, 0) becomes (2, 1).
        if (corner % 2 == 1)
            x = usedColumns - 1 - x;
        if (corner / 2 == 1)
            y = usedRows - 1 - y;
        SetChildAlongAxis(*children[i], Axis::Horizontal,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[i], Axis::Vertical,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
    if (value == horizontalFit)
        return;
    horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
    if (value == verticalFit)
        return;
    verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetDirty() { MarkLayout(*this); }

// Takes the size from the layout elements on this same rectangle and leaves an unconstrained axis
// as it was.
void ContentSizeFitter::Fit(Axis axis) {
    const FitMode mode = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    RectTransform* rect = GetRectTransform();
    if (mode == FitMode::Unconstrained || !rect)
        return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Field("aspectMode", &AspectRatioFitter::aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode value) {
    if (value == aspectMode)
        return;
    aspectMode = value;
    SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float value) {
    if (value == aspectRatio)
        return;
    aspectRatio = value;
    SetDirty();
}

void AspectRatioFitter::SetDirty() { MarkLayout(*this); }

// A ratio of zero or less is ignored, which also keeps the divisions below valid.
void AspectRatioFitter::UpdateRect() {
    RectTransform* rect = GetRectTransform();
    if (!rect || !IsLive() || aspectRatio <= 0)
        return;
    const Rect own = rect->GetRect();
    switch (aspectMode) {
    case AspectMode::None:
        return;
    case AspectMode::WidthControlsHeight:
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, own.width / aspectRatio);
        return;
    case AspectMode::HeightControlsWidth:
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal, own.height * aspectRatio);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
        break;
    }
    const RectTransform* parent = rect->ParentRect();
    const glm::vec2 room = parent ? parent->GetRect().Size() : glm::vec2(0);
    // Stretched over the whole parent, the rectangle's size is the parent's size plus the size
    // delta, so only the difference is needed below.
    rect->SetAnchors(glm::vec2(0), glm::vec2(1));
    rect->SetAnchoredPosition(glm::vec2(0));
    glm::vec2 delta(0);
    const bool wider = room.y * aspectRatio < room.x;
    // Fitting shrinks the side with room to spare, while enveloping grows the other. For a 400 by
    // 100 parent and a ratio of 2, `wider` is true: fitting sets delta.x to 200 - 400 = -200,
    // giving 200 by 100, and enveloping sets delta.y to 200 - 100 = 100, giving 400 by 200.
    if (wider != (aspectMode == AspectMode::FitInParent))
        delta.y = room.x / aspectRatio - room.y;
    else
        delta.x = room.y * aspectRatio - room.x;
    rect->SetSizeDelta(delta);
}

} // namespace Engine
