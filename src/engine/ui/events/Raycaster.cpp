/*
 * Tests the graphics under its canvas against the pointer and appends the hits, topmost first, to
 * a list the caller owns. Earlier entries in that list stay.
 */
#include "engine/ui/events/Raycaster.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

VANTREL_REGISTER(Engine::Raycaster)

namespace Engine {

Canvas* Raycaster::GetCanvas() const { return GetComponent<Canvas>(); }

// Taken from the root canvas, so raycasters on nested canvases report the same order as their
// root.
int Raycaster::SortOrderPriority() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas().SortingOrder() : 0;
}

void Raycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas)
        return;
    const Camera* camera = canvas->EventCamera();
    std::vector<Graphic*> hits;
    // The root's list also holds graphics outside this canvas, hence the IsChildOf test.
    for (Graphic* graphic : canvas->RootCanvas().Graphics())
        if (graphic->IsLive() && graphic->RaycastTarget() &&
            graphic->GetSceneObject().GetTransform().IsChildOf(canvas->GetTransform()) &&
            graphic->Raycast(data.position, camera))
            hits.push_back(graphic);
    // Higher depth comes first, 7 before 3; equal depths keep the root list's order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Graphic* a, const Graphic* b) { return a->Depth() > b->Depth(); });
    for (Graphic* graphic : hits)
        results.push_back({Ref<SceneObject>(graphic->GetSceneObject()), this, SortOrderPriority(),
                           graphic->Depth(), 0, data.position, graphic->GetTransform().Position()});
}

} // namespace Engine
