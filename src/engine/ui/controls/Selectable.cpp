/*
 * Turns pointer, selection and canvas group events into one visual state and tints a graphic to
 * show it. The handlers record a flag, and EvaluateAndTransition then derives the state afresh
 * from the flags. Selection goes through the event system: Select asks for it, and the selected
 * flag changes only in OnSelect and OnDeselect. Button adds a click event, which a left click and
 * a direct call to Press reach through the same check.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/types/Register.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Graphic.h"

VANTREL_ENUM(Engine::Selectable::Transition, None, ColourTint)
VANTREL_ENUM(Engine::Selectable::SelectionState, Normal, Highlighted, Pressed, Selected, Disabled)
VANTREL_REGISTER(Engine::Selectable)
VANTREL_REGISTER(Engine::Button)

namespace Engine {

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colours", &Selectable::colours)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::OnCreated() {
    // A graphic assigned beforehand is kept; otherwise the one on this same object, if there is
    // one, takes the tint.
    if (!targetGraphic)
        targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool value) {
    if (value == interactable)
        return;
    interactable = value;
    // The switch is already off here, so a state evaluated while the selection is being cleared
    // comes out as Disabled.
    if (!interactable && selected)
        if (EventSystem* system = UiSystem::Of(App()).CurrentEventSystem())
            system->SetSelectedGameObject(nullptr);
    EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(GetSceneObject());
}

Graphic* Selectable::TargetGraphic() const { return targetGraphic.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (graphic == targetGraphic.Get())
        return;
    targetGraphic = Ref<Graphic>(graphic);
    EvaluateAndTransition(true);
}

void Selectable::SetColours(const ColourBlock& value) {
    if (value == colours)
        return;
    colours = value;
    EvaluateAndTransition(true);
}

void Selectable::SetTransition(Transition value) {
    if (value == transition)
        return;
    transition = value;
    EvaluateAndTransition(true);
}

// The first match wins: a control that is selected, hovered and held shows Pressed, and on release
// falls back to Selected, not Highlighted.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointerDown)
        return SelectionState::Pressed;
    if (selected)
        return SelectionState::Selected;
    if (pointerInside)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (IsLive())
        DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool) {
    Graphic* graphic = targetGraphic.Get();
    if (transition != Transition::ColourTint || !graphic)
        return;
    // Indexed by the state's number, so the entries must keep the order of SelectionState.
    const Colour* tints[] = {&colours.normalColour, &colours.highlightedColour, &colours.pressedColour,
                             &colours.selectedColour, &colours.disabledColour};
    const Colour& tint = *tints[static_cast<int>(state)];
    const float m = colours.colourMultiplier;
    // The multiplier scales alpha too: at 0.5, the default disabled colour ends with alpha 0.5 *
    // 0.5 = 0.25.
    graphic->SetTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

void Selectable::Select() {
    if (EventSystem* system = UiSystem::Of(App()).CurrentEventSystem())
        system->SetSelectedGameObject(&GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left)
        return;
    if (IsInteractable())
        Select();
    // Recorded even when not interactable, so a control switched on while held shows Pressed at
    // once.
    pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left)
        return;
    pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect(BaseEventData&) {
    selected = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    selected = false;
    EvaluateAndTransition(false);
}

void Selectable::OnEnabled() {
    // Remembered so that OnCanvasGroupChanged can ignore changes that leave the combined answer
    // the same.
    groupsAllow = CanvasGroup::InteractableAt(GetSceneObject());
    EvaluateAndTransition(true);
}

void Selectable::OnDisabled() {
    // Cleared so that a control disabled under the pointer does not come back highlighted or
    // pressed.
    pointerDown = pointerInside = false;
    if (Graphic* graphic = targetGraphic.Get(); graphic && transition == Transition::ColourTint)
        graphic->SetTint(colours.normalColour);
}

void Selectable::OnCanvasGroupChanged() {
    const bool allow = CanvasGroup::InteractableAt(GetSceneObject());
    if (allow == groupsAllow)
        return;
    groupsAllow = allow;
    EvaluateAndTransition(true);
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left)
        Press();
}

void Button::Press() {
    // OnPointerClick tests only the button, so the interactable test has to sit here.
    if (IsLive() && IsInteractable())
        onClick.Invoke();
}

} // namespace Engine
