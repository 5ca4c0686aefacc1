#pragma once

#include "core/notifications/Notification.h"
#include "engine/base/Event.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

namespace Torvane::Ui {

/// A button of a screen: game code subscribes to its press and never touches the visual button.
/// With `singleTouch`, only one press per frame is taken across all such buttons; a press that no
/// handler takes is posted as a `UiButtonNotification`. Exceptions of handlers end the press
/// quietly, as a press must never break the frame.
class UiDataStorageNodeButton : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeButton, UiDataStorageNode)
public:
    /// The press.
    virtual void OnPressed();
    virtual void OnPressedDown() { pressedDownAction.Invoke(); }
    virtual void OnPressedUp() { pressedUpAction.Invoke(); }

    [[nodiscard]] bool SingleTouch() const { return singleTouch; }

    BooleanValue pressEnabled; // whether the visual button takes presses
    Engine::Event<> pressedAction;
    Engine::Event<UiDataStorageNodeButton&> pressedActionShared;
    Engine::Event<> pressedDownAction;
    Engine::Event<> pressedUpAction;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeButton>& type);

    bool singleTouch = true;
};

/// Posted for a press that no handler of its button took.
class UiButtonNotification final : public BaseNotification {
public:
    explicit UiButtonNotification(UiDataStorageNodeButton& data) : Data(data) {}
    Engine::Ref<UiDataStorageNodeButton> Data;
};

} // namespace Torvane::Ui
