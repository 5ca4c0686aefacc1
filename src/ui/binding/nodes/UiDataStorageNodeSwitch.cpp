#include "ui/binding/nodes/UiDataStorageNodeSwitch.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSwitch)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTextEntryButton)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeUrlButton)

namespace Torvane::Ui {

void UiDataStorageNodeSwitch::Describe(Engine::TypeBuilder<UiDataStorageNodeSwitch>& type) {
    type.Field("state", &UiDataStorageNodeSwitch::state)
        .Field("pressEnabled", &UiDataStorageNodeSwitch::pressEnabled);
}

void UiDataStorageNodeSwitch::OnToggled(bool value) {
    state.SetValue(value);
    toggledAction.Invoke(value);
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
