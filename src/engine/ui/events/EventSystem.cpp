/*
 * Ranks what lies under a pointer, keeps the selected object and runs the input module each frame.
 * Process hands the frame to the PointerInputModule on the same object, whose per-pointer data
 * also answers IsPointerOverGameObject. RaycastAll walks the sorted canvases backwards and merges
 * hits when several raycasters serve one root. Enabling claims the UI's current-system place if it
 * is free, and disabling gives it up.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerInputModule.h"
#include "engine/ui/events/Raycaster.h"

#include <algorithm>

VANTREL_REGISTER(Engine::EventSystem)

namespace Engine {

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
    type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    std::vector<Canvas*> canvases = UiSystem::Of(App()).SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->GetRenderMode() == RenderMode::Camera)
            continue; // drawn into a picture, not where a finger can reach it
        std::vector<Raycaster*> raycasters;
        (*it)->GetSceneObject().GetComponentsInChildren(raycasters);
        const std::size_t first = results.size();
        int used = 0;
        // The search below a canvas can reach raycasters of another root; those are skipped here.
        for (Raycaster* raycaster : raycasters)
            if (raycaster->IsLive() && raycaster->GetCanvas() &&
                &raycaster->GetCanvas()->RootCanvas() == *it) {
                raycaster->Raycast(data, results);
                ++used;
            }
        if (used > 1)
            MergeNestedHits(results, first);
    }
}

void EventSystem::MergeNestedHits(std::vector<RaycastResult>& results, std::size_t first) {
    // The raycasters of one root and of the canvases nested in it see the same graphics, which the
    // root has put in one drawing order: the nearest hit is the one drawn last, whichever found it.
    const auto begin = results.begin() + static_cast<std::ptrdiff_t>(first);
    // Depths 3, 7 from one raycaster and 7, 5 from another become 7, 7, 5, 3. Sorting first means
    // a repeated object keeps its highest depth.
    std::stable_sort(begin, results.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    std::vector<const SceneObject*> seen;
    const auto repeated = std::remove_if(begin, results.end(), [&seen](const RaycastResult& hit) {
        const SceneObject* object = hit.object.Get();
        if (std::find(seen.begin(), seen.end(), object) != seen.end())
            return true;
        seen.push_back(object);
        return false;
    });
    results.erase(repeated, results.end());
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto* module = GetComponent<PointerInputModule>();
    const PointerEventData* data = module ? module->FindPointerData(pointerId) : nullptr;
    return data && data->pointerEnter;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    // `selecting` makes a selection requested from inside a select or deselect handler do nothing.
    if (selecting || object == selected.Get())
        return;
    selecting = true;
    BaseEventData data(this);
    // Inactive objects are included so that one just deactivated still hears its deselection.
    if (SceneObject* previous = selected.Get())
        ExecuteEvents::Execute(*previous, data, &IDeselectHandler::OnDeselect, true);
    // Changed between the two events: OnDeselect still sees the old selection, OnSelect the new
    // one.
    selected = Ref<SceneObject>(object);
    if (object)
        ExecuteEvents::Execute(*object, data, &ISelectHandler::OnSelect);
    selecting = false;
}

void EventSystem::Process() {
    if (auto* module = GetComponent<PointerInputModule>(); module && module->IsLive())
        module->Process();
}

void EventSystem::OnEnabled() {
    UiSystem& ui = UiSystem::Of(App());
    if (!ui.CurrentEventSystem())
        ui.SetCurrentEventSystem(this);
}

void EventSystem::OnDisabled() {
    UiSystem& ui = UiSystem::Of(App());
    // Only the holder clears the place, so disabling a second system leaves the first in charge.
    if (ui.CurrentEventSystem() == this)
        ui.SetCurrentEventSystem(nullptr);
}

} // namespace Engine
