/*
 * Slides a knob and reshapes a fill between an off and an on look, following a switch node's
 * state. Initialise measures the off look, and each Refresh moves one shared fraction, 0 for off
 * and 1 for on, from which both are placed. Feedback hands a stored press to the node.
 */
#include "ui/binding/populators/UiSwitchPopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiSwitchPopulator)

namespace Torvane::Ui {

void UiSwitchPopulator::Describe(Engine::TypeBuilder<UiSwitchPopulator>& type) {
    type.Field("switchData", &UiSwitchPopulator::switchData)
        .Field("slider", &UiSwitchPopulator::slider)
        .Field("fillFitter", &UiSwitchPopulator::fillFitter)
        .Field("sliderOffset", &UiSwitchPopulator::sliderOffset)
        .Field("fillRatio", &UiSwitchPopulator::fillRatio)
        .Field("slideDuration", &UiSwitchPopulator::slideDuration);
}

void UiSwitchPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(switchData, node);
    if (WasSetup()) { // bound again: the knob and the fill keep the rest measured at set-up
        UiInteractablePopulator::Initialise();
        stateValue =
            std::make_unique<BooleanValue>(&switchData->state, switchData.Get(), switchData->DefaultState());
    }
}

void UiSwitchPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    stateValue =
        std::make_unique<BooleanValue>(&switchData->state, switchData.Get(), switchData->DefaultState());
    // The rest position is measured only here; taking it again while the knob is shifted would add
    // the offset twice.
    if (const Engine::RectTransform* knob = slider.Get())
        sliderPosition = knob->AnchoredPosition();
    if (const Engine::AspectRatioFitter* fitter = fillFitter.Get())
        fillAspectRatio = fitter->AspectRatio();
}

void UiSwitchPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!stateValue)
        return;
    const UiManager* manager = switchData ? switchData->Manager() : nullptr;
    const float deltaTime = manager ? manager->DeltaTime() : 0;
    // A duration of zero or less jumps in one step. Otherwise, without a manager, the step is 0
    // and the knob stands still.
    const float step = slideDuration > 0 ? deltaTime / slideDuration : 1;
    // With a duration of 0.2 and frames of 0.05 seconds the step is 0.25, so a full slide takes
    // four frames; a change midway turns back from the present place.
    sliderAlpha = std::clamp(sliderAlpha + (stateValue->Value() ? step : -step), 0.0f, 1.0f);
    if (Engine::RectTransform* knob = slider.Get())
        knob->SetAnchoredPosition(sliderPosition + knob->SizeDelta() * sliderOffset * sliderAlpha);
    if (Engine::AspectRatioFitter* fitter = fillFitter.Get())
        fitter->SetAspectRatio(fillAspectRatio + (fillRatio - fillAspectRatio) * sliderAlpha);
}

void UiSwitchPopulator::Feedback() {
    if (pointerData && Interactable())
        if (UiDataStorageNodeSwitch* node = switchData.Get())
            node->OnPressed(&*pointerData);
    // Cleared even when the press was not delivered, so one made while not interactable cannot
    // arrive later.
    pointerData.reset();
}

} // namespace Torvane::Ui
