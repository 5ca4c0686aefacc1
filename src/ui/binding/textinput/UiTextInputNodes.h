#pragma once

#include "core/notifications/Notification.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Engine {
class PointerEventData;
}

namespace Torvane::Ui {

/// What a text field takes and how a keyboard offers it.
enum class UiInputContentType : std::uint8_t {
    Standard = 0,
    Autocorrected = 1,
    IntegerNumber = 2,
    DecimalNumber = 3,
    Alphanumeric = 4,
    Name = 5,
    EmailAddress = 6,
    Password = 7,
    Pin = 8,
    Custom = 9
};

VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeInputContentTypeValue, UiInputContentType)

/// A text field typed into in place. Game code sets what the field shows and how it takes input,
/// and hears the player's text only through the two events: typing never writes `stringValue`.
class UiDataStorageNodeInput : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeInput, UiDataStorageNode)
public:
    using ContentType = UiInputContentType;
    using InputContentTypeValue = ValueOf<ContentType, UiDataStorageNodeInputContentTypeValue>;

    /// Asks the populator to focus the field at its next refresh.
    void Select() { selected = true; }
    /// Whether a focus was asked for since the last call.
    bool AcquireSelected() { return std::exchange(selected, false); }
    void OnChanged(const std::string& text);
    void OnComplete(const std::string& text);

    StringValue stringValue;
    InputContentTypeValue contentType;
    IntegerValue characterLimitValue;
    IntegerValue lineLimitValue;
    BooleanValue hideInputValue; // hide the box that a phone shows over its keyboard
    BooleanValue canEdit;
    Engine::Event<const std::string&> StringValueHasChanged;
    Engine::Event<const std::string&> InputHasCompleted;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeInput>& type);

    bool selected = false;
};

/// Names an input node to its listeners. The game posts none: game code hears a field's text
/// through the node's own events.
class UiInputNotification final : public BaseNotification {
public:
    explicit UiInputNotification(UiDataStorageNodeInput& data) : Data(data) {}
    Engine::Ref<UiDataStorageNodeInput> Data;
};

/// A button that shows a text about a link and hands the link on when pressed (and opens it
/// itself with `openUrl`). Its text may name "{url}" and "{title}".
class UiDataStorageNodeUrlButton : public UiDataStorageNodeInteractable {
    VANTREL_TYPE(UiDataStorageNodeUrlButton, UiDataStorageNodeInteractable)
public:
    [[nodiscard]] const std::string& Url() const { return url; }
    void SetUrl(std::string value) { url = std::move(value); }
    /// The title text when there is one, else the link.
    [[nodiscard]] std::string Title() const;
    /// The display text with "{url}" and "{title}" filled in, other placeholders left as written;
    /// the bare link when there is no display text or it is empty.
    [[nodiscard]] std::string FormattedText() const;
    /// The player's press: the three pressed events, then the link opened when `openUrl` is set.
    virtual void OnPressed(const Engine::PointerEventData* data);

    Engine::Event<> pressedAction;
    Engine::Event<UiDataStorageNodeUrlButton&> pressedActionShared;
    Engine::Event<const std::string&> pressedActionWithData; // the link
    Engine::Ref<UiDataStorageNodeLocalisationValue> displayText;
    Engine::Ref<UiDataStorageNodeLocalisationValue> titleText;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeUrlButton>& type);

    bool openUrl = false;
    std::string url;
};

/// A button that opens the device's keyboard for one text. Its label is the raw text node
/// `displayText`, which shows the entered text, or `unsetText` while there is none; every entry is
/// raised with the text as the player left it.
class UiDataStorageNodeTextEntryButton : public UiDataStorageNodeInteractable {
    VANTREL_TYPE(UiDataStorageNodeTextEntryButton, UiDataStorageNodeInteractable)
public:
    void OnInitialise(UiDataStorageNode* original) override;
    /// The press that opens the keyboard; nothing more by default.
    virtual void OnPressed(const Engine::PointerEventData* data) { (void)data; }
    /// The player's entry: the label, then the three changed events.
    virtual void OnChanged(const std::string& text);
    /// The translated unset text, or empty when there is none.
    [[nodiscard]] std::string UnsetText() const;

    Engine::Event<> changedAction;
    Engine::Event<UiDataStorageNodeTextEntryButton&> changedActionShared;
    Engine::Event<const std::string&> changedActionWithValue;
    Engine::Ref<UiDataStorageNodeLocalisationValue> unsetText; // also the keyboard's placeholder
    Engine::Ref<UiDataStorageNodeRawText> displayText;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTextEntryButton>& type);
};

} // namespace Torvane::Ui
