#pragma once

#include "engine/ui/controls/Selectable.h"

#include <vector>

namespace Engine {

class ToggleGroup;

/// A switch that a tap turns on or off, showing its mark while on. Every change is reported, the
/// player's and the code's alike; the silent setter reports nothing. In a group, turning one on
/// turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
    VANTREL_TYPE(Toggle, Selectable)
public:
    [[nodiscard]] bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    [[nodiscard]] ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* value);
    /// The mark shown while on.
    void SetGraphic(Graphic* value);

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& data) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void Set(bool value, bool notify);

private:
    static void Describe(TypeBuilder<Toggle>& type);
    void ShowMark() const;

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
};

/// Keeps at most one of its toggles on, and exactly one unless switching off is allowed.
class ToggleGroup : public UiBehaviour {
    VANTREL_TYPE(ToggleGroup, UiBehaviour)
public:
    [[nodiscard]] bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    [[nodiscard]] bool AnyTogglesOn() const;
    [[nodiscard]] std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    /// Turns the others off; the toggle calls it when it comes on.
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    /// Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void OnStarted() override { EnsureValidState(); }

private:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

} // namespace Engine
