/*
 * Ties a raycaster to a panel for its lifetime, reporting to it on creation and destruction, and
 * lets callers raycast from a bare screen position.
 */
#include "ui/binding/input/GraphicRaycaster.h"

#include "engine/types/Register.h"
#include "engine/ui/events/EventData.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/manager/UiPanel.h"

VANTREL_REGISTER(Torvane::Ui::GraphicRaycaster)

namespace Torvane::Ui {

void GraphicRaycaster::Describe(Engine::TypeBuilder<GraphicRaycaster>& type) {
    type.Field("uiPanel", &GraphicRaycaster::uiPanel);
}

void GraphicRaycaster::OnCreated() {
    Engine::Raycaster::OnCreated();
    // The walk starts at the object itself and stops at the first panel found, so an inner panel
    // wins over an outer one. A panel that was set beforehand skips the search.
    if (!uiPanel)
        for (Engine::Transform* at = &GetTransform(); at && !uiPanel; at = at->Parent())
            uiPanel = Engine::Ref<UiPanel>(at->GetSceneObject().GetComponent<UiPanel>());
    if (UiPanel* panel = uiPanel.Get())
        panel->OnRaycasterAdded(*this);
}

void GraphicRaycaster::OnDestroyed() {
    // A panel that went first reads as null here and needs no notice.
    if (UiPanel* panel = uiPanel.Get())
        panel->OnRaycasterRemoved(*this);
    Engine::Raycaster::OnDestroyed();
}

void GraphicRaycaster::Raycast(glm::vec2 screenPosition, Engine::EventSystem* eventSystem,
                               std::vector<Engine::RaycastResult>& results) {
    Engine::PointerEventData data(eventSystem);
    data.position = screenPosition;
    Raycast(data, results);
}

} // namespace Torvane::Ui
