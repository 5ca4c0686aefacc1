/*
 * Keeps a panel's lists of raycasters and occluders current as these come and go, and names to the
 * type system the fields that are set up beforehand.
 */
#include "ui/binding/manager/UiPanel.h"

#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/binding/input/Occluder.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiPanel)

namespace Torvane::Ui {

// The raycasters and occluders that arrive through the OnAdded methods are left out, as they are
// collected at run time.
void UiPanel::Describe(Engine::TypeBuilder<UiPanel>& type) {
    type.Field("dataStorage", &UiPanel::dataStorage)
        .Field("eventSystem", &UiPanel::eventSystem)
        .Field("secondaryDataStorageList", &UiPanel::secondaryDataStorageList)
        .Field("canvases", &UiPanel::canvases)
        .Field("legacyRaycasters", &UiPanel::legacyRaycasters);
}

void UiPanel::OnRaycasterAdded(Engine::Raycaster& raycaster) { raycasters.emplace_back(raycaster); }

// Erases every matching entry, so a raycaster that was added twice is gone after one removal.
void UiPanel::OnRaycasterRemoved(Engine::Raycaster& raycaster) {
    std::erase_if(raycasters, [&](const Engine::Ref<Engine::Raycaster>& each) { return each == &raycaster; });
}

// Adding an occluder that is already listed changes nothing, so each has at most one entry.
void UiPanel::OnOccluderAdded(Occluder& occluder) {
    if (std::find(occluders.begin(), occluders.end(), &occluder) == occluders.end())
        occluders.emplace_back(occluder);
}

void UiPanel::OnOccluderRemoved(Occluder& occluder) {
    std::erase_if(occluders, [&](const Engine::Ref<Occluder>& each) { return each == &occluder; });
}

} // namespace Torvane::Ui
