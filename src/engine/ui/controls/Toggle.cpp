/*
 * Runs on/off switches that can share a group. A change by click or by code goes through Set,
 * which may refuse to put out a group's last lit toggle, stores the state, has the group turn the
 * others off, then tints the mark and reports. Toggles register with their group when enabled and
 * leave it when disabled, so the group's queries and switching work on that list.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/types/Register.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Graphic.h"

VANTREL_REGISTER(Engine::Toggle)
VANTREL_REGISTER(Engine::ToggleGroup)

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn).Field("group", &Toggle::group).Field("graphic", &Toggle::graphic);
}

ToggleGroup* Toggle::Group() const { return group.Get(); }

// A toggle that is not live only stores the group here, and OnEnabled registers it later. Joining
// while on turns the others off, with their events.
void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get())
        old->Unregister(*this);
    group = Ref<ToggleGroup>(value);
    if (value && IsLive()) {
        value->Register(*this);
        if (isOn)
            value->NotifyToggleOn(*this);
    }
}

void Toggle::SetGraphic(Graphic* value) {
    graphic = Ref<Graphic>(value);
    ShowMark();
}

void Toggle::ShowMark() const {
    if (Graphic* mark = graphic.Get())
        mark->SetTint(Colour{1, 1, 1, isOn ? 1.0f : 0.0f});
}

// With A on and B clicked, B stores its state first, then A goes off and reports, and B's own
// event comes last.
void Toggle::Set(bool value, bool notify) {
    if (value == isOn)
        return;
    ToggleGroup* owner = group.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!value && owner && owner->IsLive() && !owner->AllowSwitchOff() && IsLive() &&
        owner->ActiveToggles().size() <= 1)
        return;
    isOn = value;
    if (isOn && owner && owner->IsLive())
        owner->NotifyToggleOn(*this, notify);
    ShowMark();
    if (notify)
        onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsLive() && IsInteractable())
        SetIsOn(!isOn);
}

void Toggle::OnCreated() {
    Selectable::OnCreated();
    // Set returns early on an unchanged value, so the first tint has to come from here.
    ShowMark();
}

void Toggle::OnEnabled() {
    Selectable::OnEnabled();
    if (ToggleGroup* owner = group.Get()) {
        owner->Register(*this);
        // isOn survives being disabled and another toggle may have come on meanwhile; this one
        // wins, and the others go off without events.
        if (isOn)
            owner->NotifyToggleOn(*this, false);
    }
    ShowMark();
}

void Toggle::OnDisabled() {
    Selectable::OnDisabled();
    if (ToggleGroup* owner = group.Get())
        owner->Unregister(*this);
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const Ref<Toggle>& known : toggles)
        if (known.Get() == &toggle)
            return;
    toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& known) { return !known || known.Get() == &toggle; });
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles)
        if (Toggle* live = toggle.Get(); live && live->IsOn())
            on.push_back(live);
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Lifted during the loop, or Set could refuse: a toggle that is not live is missing from the
    // list, so the one to turn off would count as the last.
    const bool allow = std::exchange(allowSwitchOff, true);
    // Looping over a copy stays valid when a listener adds or removes toggles.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(toggles))
        if (Toggle* live = other.Get(); live && live != &toggle) {
            if (notify)
                live->SetIsOn(false);
            else
                live->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = allow;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = std::exchange(allowSwitchOff, true);
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(toggles))
        if (Toggle* live = other.Get()) {
            if (notify)
                live->SetIsOn(false);
            else
                live->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles.empty())
        if (Toggle* first = toggles.front().Get())
            first->SetIsOn(true);
}

} // namespace Engine
