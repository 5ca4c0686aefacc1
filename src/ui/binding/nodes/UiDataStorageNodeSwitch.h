#pragma once

#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/nodes/UiDataStorageNodeText.h"

#include <string>

namespace Torvane::Ui {

/// An on-off switch of a screen. Game code sets `state`; a flip by the player sets it too and then
/// raises `toggledAction` with the new state.
class UiDataStorageNodeSwitch : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeSwitch, UiDataStorageNode)
public:
    /// The player's flip.
    void OnToggled(bool value);

    BooleanValue state;
    BooleanValue pressEnabled;
    Engine::Event<bool> toggledAction;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeSwitch>& type);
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
