/*
 * Keeps an on-off state that starts from the authored default and is flipped by a press, which
 * three events then report.
 */
#include "ui/binding/nodes/UiDataStorageNodeSwitch.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSwitch)

namespace Torvane::Ui {

void UiDataStorageNodeSwitch::Describe(Engine::TypeBuilder<UiDataStorageNodeSwitch>& type) {
    type.Field("state", &UiDataStorageNodeSwitch::state)
        .Field("defaultState", &UiDataStorageNodeSwitch::defaultState);
}

void UiDataStorageNodeSwitch::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    state.SetValue(defaultState);
}

void UiDataStorageNodeSwitch::OnPressed(const Engine::PointerEventData* data) {
    // A state without a value counts as off, so a press then gives true. It is stored before the
    // events are raised, so that subscribers read the new state.
    state.SetValue(!(state.Assigned() && state.Value()));
    toggledAction.Invoke();
    toggledActionShared.Invoke(*this);
    toggledActionWithData.Invoke(data);
}

void UiDataStorageNodeSwitch::ClearAllActions() {
    toggledAction.Clear();
    toggledActionShared.Clear();
    toggledActionWithData.Clear();
}

} // namespace Torvane::Ui
