/*
 * Takes the player's changes of toggles and sliders and passes them on, and describes the authored
 * fields of these and a few plain data nodes. Both handlers store the new value first, so that a
 * subscriber reading the node finds it there already.
 */
#include "ui/binding/nodes/UiDataStorageNodeToggle.h"

#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeToggle)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeToggleGroup)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeSlider)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeOnboarding)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeOutline)

namespace Torvane::Ui {

void UiDataStorageNodeToggle::Describe(Engine::TypeBuilder<UiDataStorageNodeToggle>& type) {
    type.Field("ticked", &UiDataStorageNodeToggle::ticked);
}

void UiDataStorageNodeToggle::OnTickedChanged(bool value) {
    ticked.SetValue(value);
    // The notification is only a fallback: one subscriber is enough to keep it from being posted.
    // With neither a subscriber nor a manager, the change shows only in `ticked`.
    if (!tickedAction.Empty()) {
        tickedAction.Invoke(value);
        return;
    }
    if (UiManager* manager = Manager())
        manager->Trigger(UiToggleNotification(*this, value));
}

void UiDataStorageNodeToggleGroup::Describe(Engine::TypeBuilder<UiDataStorageNodeToggleGroup>& type) {
    type.Field("allowSwitchOff", &UiDataStorageNodeToggleGroup::allowSwitchOff);
}

void UiDataStorageNodeSlider::Describe(Engine::TypeBuilder<UiDataStorageNodeSlider>& type) {
    type.Field("maximumValue", &UiDataStorageNodeSlider::maximumValue)
        .Field("minimumValue", &UiDataStorageNodeSlider::minimumValue)
        .Field("value", &UiDataStorageNodeSlider::value);
}

// The value is stored as it is given; `minimumValue` and `maximumValue` are not consulted here, so
// the caller decides the range.
void UiDataStorageNodeSlider::OnSliderChanged(float newValue) {
    value.SetValue(newValue);
    valueChangedAction.Invoke(newValue);
}

void UiDataStorageNodeOnboarding::Describe(Engine::TypeBuilder<UiDataStorageNodeOnboarding>& type) {
    type.Field("onboardingElementId", &UiDataStorageNodeOnboarding::onboardingElementId);
}

void UiDataStorageNodeOutline::Describe(Engine::TypeBuilder<UiDataStorageNodeOutline>& type) {
    type.Field("colour", &UiDataStorageNodeOutline::colour);
}

} // namespace Torvane::Ui
