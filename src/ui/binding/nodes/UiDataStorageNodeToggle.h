#pragma once

#include "core/notifications/Notification.h"
#include "engine/base/Event.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Torvane::Ui {

/// An on/off choice the player ticks: game code sets `ticked` and hears the player's changes.
class UiDataStorageNodeToggle : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeToggle, UiDataStorageNode)
public:
    /// Stores the new state, then tells the subscribers, or posts a `UiToggleNotification` when
    /// there are none.
    void OnTickedChanged(bool value);

    BooleanValue ticked;
    Engine::Event<bool> tickedAction;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeToggle>& type);
};

/// Posted for a change of a toggle that nobody subscribed to.
class UiToggleNotification final : public BaseNotification {
public:
    UiToggleNotification(UiDataStorageNodeToggle& data, bool ticked) : Data(data), Ticked(ticked) {}
    Engine::Ref<UiDataStorageNodeToggle> Data;
    bool Ticked;
};

/// Whether a group of toggles may have none ticked.
class UiDataStorageNodeToggleGroup : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeToggleGroup, UiDataStorageNode)
public:
    BooleanValue allowSwitchOff;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeToggleGroup>& type);
};

/// A value in a range that the player can drag and game code can set.
class UiDataStorageNodeSlider : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeSlider, UiDataStorageNode)
public:
    /// Stores the player's value, then raises `valueChangedAction`.
    void OnSliderChanged(float newValue);

    FloatValue maximumValue;
    FloatValue minimumValue;
    FloatValue value;
    Engine::Event<float> valueChangedAction;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSlider>& type);
};

/// The id of an onboarding anchor, for anchors that are copied with a list's cells.
class UiDataStorageNodeOnboarding : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeOnboarding, UiDataStorageNode)
public:
    StringValue onboardingElementId;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeOnboarding>& type);
};

/// The colour of a text's outline.
class UiDataStorageNodeOutline : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeOutline, UiDataStorageNode)
public:
    ColourValue colour;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeOutline>& type);
};

} // namespace Torvane::Ui
