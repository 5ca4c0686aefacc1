#pragma once

#include "engine/base/Event.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/core/UiGeometry.h"

#include <vector>

namespace Engine {

class RectTransform;
class ScrollRect;

/// A component of a cell that a recycling list fills: it hears which item the cell now shows,
/// and when the list takes the cell back.
class IScrollCell {
public:
    virtual ~IScrollCell() = default;
    virtual void ScrollCellIndex(int index) = 0;
    virtual void CellCleared() = 0;
};

/// A long list in a scroll view that makes only the cells in view (and one more at each end) and
/// moves them along as the list scrolls, telling each which item it shows now. Cells are copies of
/// a template, all of one size along the list.
class RecyclingList : public UiBehaviour {
    VANTREL_TYPE(RecyclingList, UiBehaviour)
public:
    [[nodiscard]] int ItemCount() const { return itemCount; }
    void SetItemCount(int count);
    /// The cell to copy; it is kept inactive.
    void SetCellTemplate(RectTransform* cell);
    /// Along the list, in layout units.
    void SetCellSize(float size);
    void SetSpacing(float value);
    void SetAxis(Axis value);
    /// Tells every cell in view its item again, as after the items changed.
    void Refresh();
    /// Scrolls so that item `index` is at the start of the view.
    void ScrollTo(int index);
    /// The cells made so far, in view or waiting.
    [[nodiscard]] int CellCount() const { return static_cast<int>(cells.size()); }

    /// A cell came to show an item: its object and the item's index.
    Event<SceneObject&, int> onCellShown;

    void LateUpdate() override;
    void OnEnabled() override { Layout(); }

private:
    struct Cell {
        Ref<RectTransform> rect;
        int index = -1;
    };
    static void Describe(TypeBuilder<RecyclingList>& type);
    [[nodiscard]] ScrollRect* Scroll() const;
    [[nodiscard]] RectTransform* ContentRect() const;
    [[nodiscard]] float Step() const { return cellSize + spacing; }
    void SizeContent();
    void Layout();
    void Show(Cell& cell, int index);
    void Clear(Cell& cell);
    Cell& FreeCell();

    Ref<RectTransform> cellTemplate;
    float cellSize = 200;
    float spacing = 0;
    Axis axis = Axis::Vertical;
    int itemCount = 0;
    std::vector<Cell> cells;
};

} // namespace Engine
