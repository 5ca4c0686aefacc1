/*
 * Applies and checks selector states given by name. Setting one goes through the virtual
 * `SetCurrentStateString`, so that a kind such as the toggle can check the name before the base
 * stores it and raises the version.
 */
#include "ui/binding/nodes/UiDataStorageNodeSelector.h"

#include "engine/types/TypeInfo.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelector)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorToggle)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSelectorDevice)

namespace Torvane::Ui {

void UiDataStorageNodeSelector::Describe(Engine::TypeBuilder<UiDataStorageNodeSelector>& type) {
    type.Field("state", &UiDataStorageNodeSelector::currentStateString);
}

void UiDataStorageNodeSelector::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    // A copy is passed because the setter rewrites the very member the argument would otherwise
    // refer to. An empty state is not set: a toggle, for one, would throw on it.
    if (!currentStateString.empty())
        SetCurrentStateString(std::string(currentStateString));
}

void UiDataStorageNodeSelector::SetCurrentStateString(const std::string& value) {
    currentStateString = value;
    MarkStateSet();
}

const Engine::EnumInfo& SelectorEnumInfo(std::type_index type) {
    const Engine::EnumInfo* info = Engine::TypeRegistry::Instance().FindEnum(type);
    if (!info)
        throw Engine::InvalidOperationError("A selector's enumeration is not registered");
    return *info;
}

void UiDataStorageNodeSelectorToggle::SetCurrentStateString(const std::string& value) {
    // The check comes before the store, so a refused name such as "on" leaves the state and its
    // version as they were.
    if (value != "On" && value != "Off")
        throw Engine::ArgumentError("'" + value + "' is not a state of a toggle: On or Off");
    UiDataStorageNodeSelector::SetCurrentStateString(value);
}

} // namespace Torvane::Ui
