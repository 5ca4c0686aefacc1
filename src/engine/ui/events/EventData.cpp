/*
 * Finds the event camera for a pointer's current hit or its press hit.
 */
#include "engine/ui/events/EventData.h"

#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/Raycaster.h"

namespace Engine {

namespace {

const Camera* CameraOf(const RaycastResult& hit) {
    // A hit without a raycaster or an object gives null before any canvas is asked.
    const Canvas* canvas = hit.module && hit.object ? hit.module->GetCanvas() : nullptr;
    return canvas ? canvas->EventCamera() : nullptr;
}

} // namespace

const Camera* PointerEventData::EnterEventCamera() const { return CameraOf(pointerCurrentRaycast); }
const Camera* PointerEventData::PressEventCamera() const { return CameraOf(pointerPressRaycast); }

} // namespace Engine
