/*
 * Connects two kinds of press source to their nodes. The first subscribes at set-up and passes
 * each press event straight on, so it needs no work per frame. The second keeps the latest drag
 * between frames and hands it over in Refresh, after the base button's own refresh.
 */
#include "ui/binding/populators/UiAntiButtonPopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "ui/binding/core/UiDataStorageAsset.h"
#include "ui/widgets/buttons/AntiButton.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeAntiButton)
VANTREL_REGISTER(Torvane::Ui::UiAntiButtonPopulator)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeDraggableButton)
VANTREL_REGISTER(Torvane::Ui::UiButtonDraggablePopulator)

namespace Torvane::Ui {

void UiAntiButtonPopulator::Describe(Engine::TypeBuilder<UiAntiButtonPopulator>& type) {
    type.Field("antiButtonData", &UiAntiButtonPopulator::antiButtonData)
        .Field("antiButton", &UiAntiButtonPopulator::antiButton);
}

bool UiAntiButtonPopulator::Setup() {
    if (!antiButtonData || !Target(antiButton))
        return false;
    const Engine::OwnerToken owner = Token();
    // The handler reads antiButtonData at each event instead of capturing the node, so a node that
    // has gone is skipped.
    antiButton->onPressedDown.Subscribe(owner, [this] {
        if (UiDataStorageNodeAntiButton* node = antiButtonData.Get())
            node->OnPressedDown();
    });
    antiButton->onPressedUp.Subscribe(owner, [this] {
        if (UiDataStorageNodeAntiButton* node = antiButtonData.Get())
            node->OnPressedUp();
    });
    return true;
}

void UiButtonDraggablePopulator::Register(UiDataStorageNode& node) {
    (void)UiDataStorageAsset::CastNode<UiDataStorageNodeDraggableButton>(node); // only a draggable button
    UiButtonPopulator::Register(node);
}

bool UiButtonDraggablePopulator::Setup() {
    // DraggableButtonData casts without a check and relies on this test having passed.
    if (!dynamic_cast<UiDataStorageNodeDraggableButton*>(Node()) || !UiButtonPopulator::Setup())
        return false;
    wasDragged = false;
    return true;
}

UiDataStorageNodeDraggableButton* UiButtonDraggablePopulator::DraggableButtonData() const {
    return static_cast<UiDataStorageNodeDraggableButton*>(Node());
}

void UiButtonDraggablePopulator::OnDrag(Engine::PointerEventData& data) {
    wasDragged = true;
    // A later drag overwrites an earlier one: three drags between two refreshes give the node one
    // call, with the third's data.
    dragData = data;
}

void UiButtonDraggablePopulator::Refresh() {
    UiButtonPopulator::Refresh();
    const Engine::Button* target = TargetButton();
    if (wasDragged && dragData && target && target->Interactable())
        if (UiDataStorageNodeDraggableButton* node = DraggableButtonData())
            node->OnDrag(*dragData);
    // Cleared even when nothing was sent, so a drag made while the button took no presses is not
    // delivered late.
    dragData.reset();
    wasDragged = false;
}

} // namespace Torvane::Ui
