#include "ui/binding/nodes/UiDataStorageNodeSwitch.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSwitch)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTextEntryButton)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeUrlButton)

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

void UiDataStorageNodeTextEntryButton::Describe(Engine::TypeBuilder<UiDataStorageNodeTextEntryButton>& type) {
    type.Field("text", &UiDataStorageNodeTextEntryButton::text);
}

void UiDataStorageNodeTextEntryButton::OnChanged(const std::string& value) {
    text.SetValue(value);
    changedActionWithValue.Invoke(value);
}

void UiDataStorageNodeUrlButton::Describe(Engine::TypeBuilder<UiDataStorageNodeUrlButton>& type) {
    type.Field("url", &UiDataStorageNodeUrlButton::url).Field("title", &UiDataStorageNodeUrlButton::title);
}

} // namespace Torvane::Ui
