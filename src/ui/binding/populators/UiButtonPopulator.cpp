#include "ui/binding/populators/UiButtonPopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"

VANTREL_REGISTER(Torvane::Ui::UiButtonPopulator)

namespace Torvane::Ui {

void UiButtonPopulator::Describe(Engine::TypeBuilder<UiButtonPopulator>& type) {
    type.Field("buttonData", &UiButtonPopulator::buttonData).Field("button", &UiButtonPopulator::button);
}

void UiButtonPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(buttonData, node);
    if (interactableValue) // bound again after set-up: read the new node from now on
        interactableValue = std::make_unique<BooleanValue>(&buttonData->pressEnabled, buttonData.Get(),
                                                           interactableValue->Default());
}

bool UiButtonPopulator::Setup() {
    if (!buttonData || !Target(button))
        return false;
    interactableValue =
        std::make_unique<BooleanValue>(&buttonData->pressEnabled, buttonData.Get(), button->Interactable());
    clickSubscription = button->onClick.Subscribe(Token(), [this] {
        if (UiDataStorageNodeButton* node = buttonData.Get())
            node->OnPressed();
    });
    return true;
}

void UiButtonPopulator::Refresh() {
    if (interactableValue->AcquireDataChanged())
        if (Engine::Button* target = button.Get())
            target->SetInteractable(interactableValue->Value());
}

Engine::Button* UiButtonPopulator::TargetButton() const { return button.Get(); }

void UiButtonPopulator::Shutdown() {
    if (Engine::Button* target = button.Get())
        target->onClick.Unsubscribe(clickSubscription);
}

} // namespace Torvane::Ui
