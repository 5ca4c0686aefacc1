#include "engine/ui/events/EventSystem.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerInputModule.h"
#include "engine/ui/events/Raycaster.h"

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
        for (Raycaster* raycaster : raycasters)
            if (raycaster->IsLive() && raycaster->GetCanvas() && &raycaster->GetCanvas()->RootCanvas() == *it)
                raycaster->Raycast(data, results);
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto* module = GetComponent<PointerInputModule>();
    const PointerEventData* data = module ? module->FindPointerData(pointerId) : nullptr;
    return data && data->pointerEnter;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    if (selecting || object == selected.Get())
        return;
    selecting = true;
    BaseEventData data(this);
    if (SceneObject* previous = selected.Get())
        ExecuteEvents::Execute(*previous, data, &IDeselectHandler::OnDeselect, true);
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
    if (ui.CurrentEventSystem() == this)
        ui.SetCurrentEventSystem(nullptr);
}

} // namespace Engine
