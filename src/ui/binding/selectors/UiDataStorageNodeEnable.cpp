/*
 * Drives a three-way selector state from one flag. Between OnInitialise and OnShutdown, setting or
 * changing enabledSelf selects Enabled or Disabled, and unsetting it selects Default, so Default
 * means "no answer" rather than false.
 */
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeEnable)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeEnableState, Default, Enabled, Disabled)

namespace Torvane::Ui {

void UiDataStorageNodeEnable::Describe(Engine::TypeBuilder<UiDataStorageNodeEnable>& type) {
    DescribeState(type);
    type.Field("enabledSelf", &UiDataStorageNodeEnable::enabledSelf);
}

void UiDataStorageNodeEnable::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNodeSelectorEnumeration::OnInitialise(original);
    // The handlers capture this, so they must be removed before the node goes away.
    setSubscription = enabledSelf.onSet.Subscribe([this](const bool& value) { Follow(value); });
    changeSubscription =
        enabledSelf.onChanged.Subscribe([this](const bool&, const bool& value) { Follow(value); });
    unsetSubscription = enabledSelf.onUnset.Subscribe([this] { SetCurrentState(State::Default); });
}

void UiDataStorageNodeEnable::OnShutdown() {
    // Each id goes back to the event that issued it, before the base class shuts down.
    enabledSelf.onUnset.Unsubscribe(unsetSubscription);
    enabledSelf.onChanged.Unsubscribe(changeSubscription);
    enabledSelf.onSet.Unsubscribe(setSubscription);
    UiDataStorageNodeSelectorEnumeration::OnShutdown();
}

} // namespace Torvane::Ui
