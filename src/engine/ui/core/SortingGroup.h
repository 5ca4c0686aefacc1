#pragma once

#include "engine/ui/core/UiBehaviour.h"

namespace Engine {

/// Draws the graphics below it, its own included, as one layer of their canvas: in front of the
/// canvas's graphics of a lower order and behind those of a higher one, where graphics outside any
/// group count as order 0. Within one order the hierarchy decides, and presses go in the same
/// order as the drawing. A graphic belongs to the nearest live group above it.
class SortingGroup : public UiBehaviour {
    VANTREL_TYPE(SortingGroup, UiBehaviour)
public:
    [[nodiscard]] int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value);

    /// The order of the nearest live group from `object` up; 0 when there is none.
    [[nodiscard]] static int OrderAt(const SceneObject& object);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<SortingGroup>& type);
    void Changed() const;

    int sortingOrder = 0;
};

} // namespace Engine
