#include "ui/binding/nodes/UiDataStorageNodeButton.h"

#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeButton)

namespace Torvane::Ui {

void UiDataStorageNodeButton::Describe(Engine::TypeBuilder<UiDataStorageNodeButton>& type) {
    type.Field("pressEnabled", &UiDataStorageNodeButton::pressEnabled)
        .Field("singleTouch", &UiDataStorageNodeButton::singleTouch);
}

void UiDataStorageNodeButton::OnPressed() {
    UiManager* manager = Manager();
    if (singleTouch && manager && !manager->AcquireSingleTouch())
        return;
    try {
        const bool handled = !pressedAction.Empty() || !pressedActionShared.Empty();
        pressedAction.Invoke();
        pressedActionShared.Invoke(*this);
        if (!handled && manager)
            manager->Trigger(UiButtonNotification(*this));
    } catch (...) {
        // A throwing handler ends the press and nothing else.
    }
}

} // namespace Torvane::Ui
