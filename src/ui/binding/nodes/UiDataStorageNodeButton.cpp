#include "ui/binding/nodes/UiDataStorageNodeButton.h"

#include "engine/app/Application.h"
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
    } catch (const std::exception& error) {
        // A throwing handler ends the press and nothing else, and is recorded like any other.
        Engine::Application::Current().RecordError("Button \"" + Identifier() + "\"", error.what());
    }
}

} // namespace Torvane::Ui
