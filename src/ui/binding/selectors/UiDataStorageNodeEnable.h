#pragma once

#include "ui/binding/selectors/UiDataStorageNodeSelector.h"

namespace Torvane::Ui {

enum class UiDataStorageNodeEnableState : std::uint8_t { Default = 0, Enabled = 1, Disabled = 2 };

/// Shows or hides one object from a flag; as a selector, its state tells whether the flag is set,
/// and to what.
class UiDataStorageNodeEnable : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeEnableState> {
    VANTREL_TYPE(UiDataStorageNodeEnable, UiDataStorageNodeSelector)
public:
    using State = UiDataStorageNodeEnableState;

    /// Shorthand for setting `enabledSelf`.
    void SetEnabled(bool value) { enabledSelf.SetValue(value); }

    void OnInitialise(UiDataStorageNode* original) override;
    void OnShutdown() override;

    BooleanValue enabledSelf;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeEnable>& type);
    void Follow(bool value) { SetCurrentState(value ? State::Enabled : State::Disabled); }

    Engine::SubscriptionId setSubscription = 0;
    Engine::SubscriptionId changeSubscription = 0;
    Engine::SubscriptionId unsetSubscription = 0;
};

} // namespace Torvane::Ui
