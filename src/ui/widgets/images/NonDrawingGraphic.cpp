/*
 * Catches presses over an invisible rectangle while letting those inside any listed hole pass; the
 * hole list is the only state, and it is consulted afresh on each raycast.
 */
#include "ui/widgets/images/NonDrawingGraphic.h"

#include "engine/types/Register.h"
#include "engine/ui/core/RectTransformUtility.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::NonDrawingGraphic)

namespace Torvane::Ui {

void NonDrawingGraphic::Describe(Engine::TypeBuilder<NonDrawingGraphic>& type) {
    type.Field("holeList", &NonDrawingGraphic::holeList);
}

void NonDrawingGraphic::RemoveHole(const Engine::RectTransform& hole) {
    // Entries are matched by address, so one that no longer resolves is never matched here.
    std::erase_if(holeList,
                  [&](const Engine::Ref<Engine::RectTransform>& entry) { return entry.Get() == &hole; });
}

bool NonDrawingGraphic::Raycast(glm::vec2 screenPoint, const Engine::Camera* camera) const {
    // Holes are tested before the base test; entries that resolve to nothing are skipped.
    for (const Engine::Ref<Engine::RectTransform>& entry : holeList)
        if (const Engine::RectTransform* hole = entry.Get();
            hole && Engine::RectTransformUtility::RectangleContainsScreenPoint(*hole, screenPoint, camera))
            return false;
    return Graphic::Raycast(screenPoint, camera);
}

} // namespace Torvane::Ui
