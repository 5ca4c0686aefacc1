#pragma once

#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventInterfaces.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/populators/UiButtonPopulator.h"

#include <optional>

namespace Torvane::Ui {

class AntiButton;

/// Presses that land outside a region, such as a tap beside a popup that closes it.
class UiDataStorageNodeAntiButton : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeAntiButton, UiDataStorageNode)
public:
    virtual void OnPressedDown() { pressedDownAction.Invoke(); }
    virtual void OnPressedUp() { pressedUpAction.Invoke(); }
    void ClearPressedDownActionList() { pressedDownAction.Clear(); }
    void ClearPressedUpActionList() { pressedUpAction.Clear(); }
    void ClearAllActions() {
        ClearPressedDownActionList();
        ClearPressedUpActionList();
    }

    Engine::Event<> pressedDownAction;
    Engine::Event<> pressedUpAction;
};

/// Passes the taps outside that an `AntiButton` hears to its node.
class UiAntiButtonPopulator : public UiPopulator {
    VANTREL_TYPE(UiAntiButtonPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return antiButtonData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(antiButtonData, node); }
    void Refresh() override {}

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiAntiButtonPopulator>& type);

    Engine::Ref<UiDataStorageNodeAntiButton> antiButtonData;
    Engine::Ref<AntiButton> antiButton;
};

/// A button that also reports the drags of a pointer that went down on it.
class UiDataStorageNodeDraggableButton : public UiDataStorageNodeButton {
    VANTREL_TYPE(UiDataStorageNodeDraggableButton, UiDataStorageNodeButton)
public:
    virtual void OnDrag(const Engine::PointerEventData& data) { dragAction.Invoke(data); }

    Engine::Event<const Engine::PointerEventData&> dragAction;
};

/// A button populator that hands the node the latest drag of each frame, while the button takes
/// presses; a drag does not cancel the click that may follow it.
class UiButtonDraggablePopulator : public UiButtonPopulator, public Engine::IDragHandler {
    VANTREL_TYPE(UiButtonDraggablePopulator, UiButtonPopulator)
public:
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;
    void OnDrag(Engine::PointerEventData& data) override;

protected:
    bool Setup() override;

private:
    [[nodiscard]] UiDataStorageNodeDraggableButton* DraggableButtonData() const;

    std::optional<Engine::PointerEventData> dragData;
    bool wasDragged = false;
};

} // namespace Torvane::Ui
