#pragma once

#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/events/EventData.h"

#include <vector>

namespace Engine {

class Canvas;

/// Finds what a pointer hits on its canvas: every graphic that is a raycast target and accepts the
/// point, nearest first. Switching it off makes its canvas ignore presses.
class Raycaster : public UiBehaviour {
    VANTREL_TYPE(Raycaster, UiBehaviour)
public:
    /// Appends the hits at the pointer's position, nearest first.
    virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results);
    [[nodiscard]] Canvas* GetCanvas() const;
    [[nodiscard]] int SortOrderPriority() const;
};

} // namespace Engine
