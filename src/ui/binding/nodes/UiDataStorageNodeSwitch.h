#pragma once

#include "ui/binding/nodes/UiDataStorageNodeButton.h"

namespace Torvane::Ui {

/// An on-off switch of a screen with a sliding knob. Game code sets `state`; a press by the player
/// flips it and then raises the toggled events. The switch starts in `defaultState`.
class UiDataStorageNodeSwitch : public UiDataStorageNodeInteractable {
    VANTREL_TYPE(UiDataStorageNodeSwitch, UiDataStorageNodeInteractable)
public:
    void OnInitialise(UiDataStorageNode* original) override;
    /// The player's press, with the pointer that made it or none.
    virtual void OnPressed(const Engine::PointerEventData* data);
    [[nodiscard]] bool DefaultState() const { return defaultState; }
    void ClearPressedActionList() { ClearAllActions(); }
    void ClearAllActions();

    BooleanValue state;
    Engine::Event<> toggledAction;
    Engine::Event<UiDataStorageNodeSwitch&> toggledActionShared;
    Engine::Event<const Engine::PointerEventData*> toggledActionWithData;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSwitch>& type);

    bool defaultState = false;
};

} // namespace Torvane::Ui
