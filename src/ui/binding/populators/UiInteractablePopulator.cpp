#include "ui/binding/populators/UiInteractablePopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"

VANTREL_REGISTER(Torvane::Ui::UiFeedbackPopulator)
VANTREL_REGISTER(Torvane::Ui::UiInteractablePopulator)

namespace Torvane::Ui {

void UiFeedbackPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    UiPopulator::RegisterForUpdate(UpdateType::LateUpdate);
}

void UiFeedbackPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    UiPopulator::UnregisterForUpdate(UpdateType::LateUpdate);
}

void UiFeedbackPopulator::OnEnabled() {
    UiPopulator::OnEnabled();
    if (WasSetup())
        Feedback();
}

UpdateState UiFeedbackPopulator::OnLateUpdate() {
    Feedback();
    return UpdateState::Updating;
}

void UiInteractablePopulator::Describe(Engine::TypeBuilder<UiInteractablePopulator>& type) {
    type.Field("button", &UiInteractablePopulator::button)
        .Field("imageChangeList", &UiInteractablePopulator::imageChangeList)
        .Field("changeColours", &UiInteractablePopulator::changeColours);
}

Engine::Button* UiInteractablePopulator::ButtonComponent() const { return button.Get(); }

void UiInteractablePopulator::SetButtonComponent(Engine::Button* value) {
    button = Engine::Ref<Engine::Button>(value);
}

bool UiInteractablePopulator::Interactable() const {
    const Engine::Button* target = button.Get();
    return target && target->IsInteractable();
}

bool UiInteractablePopulator::Setup() {
    if (!Target(button) || !InteractableData())
        return false;
    Initialise();
    return true;
}

void UiInteractablePopulator::Initialise() {
    UiDataStorageNodeInteractable& node = *InteractableData();
    interactableValue = std::make_unique<BooleanValue>(&node.pressEnabled, &node, button->Interactable());
    looks.clear();
    if (!changeColours)
        return;
    std::vector<Engine::Graphic*> graphics;
    if (Engine::Graphic* own = button->TargetGraphic())
        graphics.push_back(own);
    for (const Engine::Ref<Engine::Graphic>& listed : imageChangeList)
        if (Engine::Graphic* graphic = listed.Get())
            graphics.push_back(graphic);
    for (Engine::Graphic* graphic : graphics) {
        const Engine::Colour authored = graphic->GetColour();
        looks.push_back({Engine::Ref<Engine::Graphic>(graphic),
                         std::make_unique<ColourValue>(&node.colour, &node, authored),
                         std::make_unique<ColourValue>(&node.disabledColour, &node, authored)});
    }
}

void UiInteractablePopulator::Refresh() {
    Engine::Button* target = button.Get();
    if (!target || !interactableValue)
        return;
    const bool interactable = interactableValue->Value();
    target->SetInteractable(interactable);
    for (GraphicLook& look : looks)
        if (Engine::Graphic* graphic = look.graphic.Get())
            graphic->SetColour(interactable ? look.colourValue->Value() : look.disabledColourValue->Value());
}

void UiInteractablePopulator::OnDisabled() {
    pointerData.reset();
    UiFeedbackPopulator::OnDisabled();
}

} // namespace Torvane::Ui
