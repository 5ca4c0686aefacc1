#pragma once

#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"

#include <string>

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

/// A field the player types into: every change of its text is raised with the new text.
class UiDataStorageNodeTextEntryButton : public UiDataStorageNodeButton {
    VANTREL_TYPE(UiDataStorageNodeTextEntryButton, UiDataStorageNodeButton)
public:
    /// The player's edit.
    void OnChanged(const std::string& value);

    StringValue text;
    Engine::Event<const std::string&> changedActionWithValue;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTextEntryButton>& type);
};

/// A button that opens a page: its `url`, and a title for the page's bar.
class UiDataStorageNodeUrlButton : public UiDataStorageNodeButton {
    VANTREL_TYPE(UiDataStorageNodeUrlButton, UiDataStorageNodeButton)
public:
    [[nodiscard]] const std::string& Url() const { return url; }
    void SetUrl(std::string value) { url = std::move(value); }
    /// The assigned title, else the address.
    [[nodiscard]] std::string Title() const { return title.Assigned() ? title.Value() : url; }

    StringValue title;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeUrlButton>& type);

    std::string url;
};

} // namespace Torvane::Ui
