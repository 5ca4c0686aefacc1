/*
 * Shows a long list through a small pool of cells. Layout does the work: it sizes the content for
 * all items, derives the range of indices near the view from the scroll position, clears cells
 * outside it and shows one cell for each index inside it. It runs after each change of a setting
 * and on every LateUpdate, so scrolling needs no event. A cell with a negative index is waiting to
 * be used again.
 */
#include "engine/ui/controls/RecyclingList.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"

#include <cmath>

VANTREL_REGISTER(Engine::RecyclingList)

namespace Engine {

void RecyclingList::Describe(TypeBuilder<RecyclingList>& type) {
    type.Field("cellTemplate", &RecyclingList::cellTemplate)
        .Field("cellSize", &RecyclingList::cellSize)
        .Field("spacing", &RecyclingList::spacing)
        .Field("axis", &RecyclingList::axis)
        .Field("itemCount", &RecyclingList::itemCount);
}

ScrollRect* RecyclingList::Scroll() const { return GetComponent<ScrollRect>(); }

RectTransform* RecyclingList::ContentRect() const { return Scroll() ? Scroll()->Content() : nullptr; }

void RecyclingList::SetItemCount(int count) {
    count = std::max(0, count);
    if (count == itemCount)
        return;
    itemCount = count;
    // A smaller count makes Layout clear the cells past the new end. Items that change while their
    // number stays the same need Refresh instead.
    Layout();
}

void RecyclingList::SetCellTemplate(RectTransform* cell) {
    cellTemplate = Ref<RectTransform>(cell);
    if (cell)
        cell->GetSceneObject().SetActive(false);
    Layout();
}

void RecyclingList::SetCellSize(float size) {
    cellSize = size;
    Layout();
}

void RecyclingList::SetSpacing(float value) {
    spacing = value;
    Layout();
}

void RecyclingList::SetAxis(Axis value) {
    axis = value;
    Layout();
}

void RecyclingList::SizeContent() {
    RectTransform* content = ContentRect();
    if (!content)
        return;
    const int i = Index(axis);
    // The last item has no spacing after it: 10 items of 200 with a spacing of 10 give 10 * 210 -
    // 10 = 2090.
    const float length = itemCount > 0 ? static_cast<float>(itemCount) * Step() - spacing : 0;
    if (axis == Axis::Vertical) {
        // Pinned to the top edge and stretched across the width, so the anchored y position is the
        // distance scrolled, which Layout and ScrollTo rely on.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
    } else {
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
    }
    glm::vec2 size(0);
    size[i] = length;
    content->SetSizeDelta(size);
}

void RecyclingList::Clear(Cell& cell) {
    if (cell.index < 0 || !cell.rect)
        return;
    std::vector<IScrollCell*> parts;
    cell.rect->GetSceneObject().GetComponentsInChildren(parts, true);
    // The parts hear of the clearing before the cell loses its index and is switched off.
    for (IScrollCell* part : parts)
        App().Guard("RecyclingList", [&] { part->CellCleared(); });
    cell.index = -1;
    cell.rect->GetSceneObject().SetActive(false);
}

RecyclingList::Cell& RecyclingList::FreeCell() {
    // A waiting cell is preferred to a new copy, so the pool grows only when more cells are needed
    // at once than before.
    for (Cell& cell : cells)
        if (cell.index < 0 && cell.rect)
            return cell;
    SceneObject& copy = Instantiate(cellTemplate->GetSceneObject(), ContentRect());
    // Adding to the vector can move its cells, so a reference to a cell must not be kept across
    // this call.
    cells.push_back({Ref<RectTransform>(dynamic_cast<RectTransform*>(&copy.GetTransform())), -1});
    return cells.back();
}

void RecyclingList::Show(Cell& cell, int index) {
    RectTransform& rect = *cell.rect;
    const float at = static_cast<float>(index) * Step();
    if (axis == Axis::Vertical) {
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, cellSize});
        // Y grows upwards from the top edge, so later items have lower positions: index 3 with a
        // step of 210 sits at -630.
        rect.SetAnchoredPosition({0, -at});
    } else {
        rect.SetAnchors({0, 0}, {0, 1});
        rect.SetPivot({0, 0.5f});
        rect.SetSizeDelta({cellSize, 0});
        rect.SetAnchoredPosition({at, 0});
    }
    // Layout comes here each frame for each cell in range. The position is set every time, but the
    // parts and onCellShown hear only of a new index.
    const bool changed = cell.index != index;
    cell.index = index;
    rect.GetSceneObject().SetActive(true);
    if (!changed)
        return;
    std::vector<IScrollCell*> parts;
    rect.GetSceneObject().GetComponentsInChildren(parts, true);
    for (IScrollCell* part : parts)
        App().Guard("RecyclingList", [&] { part->ScrollCellIndex(index); });
    onCellShown.Invoke(rect.GetSceneObject(), index);
}

void RecyclingList::Layout() {
    RectTransform* content = ContentRect();
    ScrollRect* scroll = Scroll();
    // A step of zero or less would break the divisions by Step() below.
    if (!content || !scroll || !cellTemplate || !IsLive() || Step() <= 0)
        return;
    SizeContent();
    const int i = Index(axis);
    const float viewLength = scroll->Viewport()->GetRect().Size()[i];
    const float scrolled =
        axis == Axis::Vertical ? content->AnchoredPosition().y : -content->AnchoredPosition().x;
    // With a step of 200, a view of 600 and 500 scrolled, items 2 to 5 are visible. The floor less
    // one gives 1 and the ceiling of 5.5 gives 6, one spare at each end.
    const int first = std::max(0, static_cast<int>(std::floor(scrolled / Step())) - 1);
    const int last = std::min(itemCount - 1, static_cast<int>(std::ceil((scrolled + viewLength) / Step())));
    // Cells that left the range are cleared first, so that FreeCell can hand them out again in the
    // same pass.
    for (Cell& cell : cells)
        if (cell.index >= 0 && (cell.index < first || cell.index > last))
            Clear(cell);
    for (int index = first; index <= last; ++index) {
        Cell* shown = nullptr;
        for (Cell& cell : cells)
            if (cell.index == index)
                shown = &cell;
        Show(shown ? *shown : FreeCell(), index);
    }
}

void RecyclingList::Refresh() {
    for (Cell& cell : cells)
        if (cell.index >= 0) {
            const int index = cell.index;
            cell.index = -2; // not -1: the cell stays in use, and hears its index again
            Show(cell, index);
        }
}

void RecyclingList::ScrollTo(int index) {
    RectTransform* content = ContentRect();
    if (!content)
        return;
    const float at = static_cast<float>(std::clamp(index, 0, std::max(0, itemCount - 1))) * Step();
    glm::vec2 position = content->AnchoredPosition();
    if (axis == Axis::Vertical)
        position.y = at;
    else
        position.x = -at;
    // This may go past the end of the content for the last items. A ScrollRect that is not
    // Unrestricted brings it back in its own LateUpdate.
    content->SetAnchoredPosition(position);
    if (ScrollRect* scroll = Scroll())
        scroll->StopMovement();
    Layout();
}

void RecyclingList::LateUpdate() { Layout(); }

} // namespace Engine
