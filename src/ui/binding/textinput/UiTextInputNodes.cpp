/*
 * Turns the player's typing, presses and entries into events on the UI nodes, and works out the
 * texts those nodes show. An input node only passes text on. A link button builds its text from
 * localised title and display texts and its link. A text entry button keeps a separate label node
 * in step with the entry and falls back on its unset text.
 */
#include "ui/binding/textinput/UiTextInputNodes.h"

#include "engine/app/Application.h"
#include "platform/device/Opener.h"

#include <optional>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeInputContentTypeValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeInput)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeUrlButton)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTextEntryButton)
VANTREL_ENUM(Torvane::Ui::UiInputContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber,
             Alphanumeric, Name, EmailAddress, Password, Pin, Custom)

namespace Torvane::Ui {

namespace {

/// The assigned text of a shared localised text, or nothing when it is absent or unassigned.
std::optional<std::string> AssignedText(const Engine::Ref<UiDataStorageNodeLocalisationValue>& node) {
    // Keeps apart no text and an empty text: a caller that gets nullopt uses its own fallback,
    // while an empty assigned text comes back as it is.
    const UiDataStorageNodeLocalisationValue* live = node.Get();
    if (!live || !live->Assigned())
        return std::nullopt;
    return live->AssignedText();
}

// The search resumes after the inserted text, so a replacement that holds the placeholder cannot
// loop: "{url}" with the link "a{url}" is searched again from 6, its end. The placeholder must not
// be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& replacement) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
}

} // namespace

// Input.

void UiDataStorageNodeInput::Describe(Engine::TypeBuilder<UiDataStorageNodeInput>& type) {
    type.Field("stringValue", &UiDataStorageNodeInput::stringValue)
        .Field("contentType", &UiDataStorageNodeInput::contentType)
        .Field("characterLimitValue", &UiDataStorageNodeInput::characterLimitValue)
        .Field("lineLimitValue", &UiDataStorageNodeInput::lineLimitValue)
        .Field("hideInputValue", &UiDataStorageNodeInput::hideInputValue)
        .Field("canEdit", &UiDataStorageNodeInput::canEdit);
}

void UiDataStorageNodeInput::OnChanged(const std::string& text) {
    if (!StringValueHasChanged.Empty())
        StringValueHasChanged.Invoke(text);
}

void UiDataStorageNodeInput::OnComplete(const std::string& text) {
    if (!InputHasCompleted.Empty())
        InputHasCompleted.Invoke(text);
}

// Link button.

void UiDataStorageNodeUrlButton::Describe(Engine::TypeBuilder<UiDataStorageNodeUrlButton>& type) {
    type.Field("displayText", &UiDataStorageNodeUrlButton::displayText)
        .Field("titleText", &UiDataStorageNodeUrlButton::titleText)
        .Field("openUrl", &UiDataStorageNodeUrlButton::openUrl)
        .Field("url", &UiDataStorageNodeUrlButton::url);
}

std::string UiDataStorageNodeUrlButton::Title() const {
    // An assigned but empty title is returned as empty; only a missing one gives way to the link.
    std::optional<std::string> title = AssignedText(titleText);
    return title ? std::move(*title) : url;
}

std::string UiDataStorageNodeUrlButton::FormattedText() const {
    std::optional<std::string> display = AssignedText(displayText);
    if (!display || display->empty())
        return url;
    try {
        // Replacements go into a copy while the scan runs over the untouched display text, so open
        // and close stay valid whatever the length of the link.
        std::string result = *display;
        // The shortest brace pairs from left to right, none across a line break.
        for (std::size_t open = display->find('{'); open != std::string::npos;) {
            const std::size_t close = display->find_first_of("}\n", open + 1);
            if (close == std::string::npos)
                break;
            // This brace is plain text, and the scan goes on from the next one. With "{a", a line
            // break and "{url}", the brace at 0 is passed over and the pair at 3 and 7 is used.
            if ((*display)[close] == '\n') {
                open = display->find('{', open + 1);
                continue;
            }
            const std::string identifier = display->substr(open + 1, close - open - 1);
            if (identifier == "url")
                ReplaceAll(result, "{url}", url);
            else if (identifier == "title")
                ReplaceAll(result, "{title}", Title());
            open = display->find('{', close + 1);
        }
        return result;
    } catch (const std::exception&) {
        return url;
    }
}

void UiDataStorageNodeUrlButton::OnPressed(const Engine::PointerEventData* data) {
    (void)data;
    // Listeners run before the link is opened, so one that calls SetUrl changes what is opened.
    pressedAction.Invoke();
    pressedActionShared.Invoke(*this);
    pressedActionWithData.Invoke(url);
    if (!openUrl)
        return;
    // The opener takes web and mail links only, so an authored link cannot start a program.
    if (auto* opener = Engine::Application::Current().GetServices().Find<Platform::IOpener>())
        opener->Open(url);
}

// Text entry.

void UiDataStorageNodeTextEntryButton::Describe(Engine::TypeBuilder<UiDataStorageNodeTextEntryButton>& type) {
    type.Field("unsetText", &UiDataStorageNodeTextEntryButton::unsetText)
        .Field("displayText", &UiDataStorageNodeTextEntryButton::displayText);
}

void UiDataStorageNodeTextEntryButton::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    // The unset text's node may come later in the asset and not have its converter yet.
    if (UiDataStorageNodeLocalisationValue* unset = unsetText.Get(); unset && unset->Assigned())
        if (const std::shared_ptr<LocalisationString>& text = unset->AssignedValue();
            text && !text->HasCachedValue())
            text->Initialise(LocalisationConverter());
    // Comes after the step above, since UnsetText reads the text which that step prepares.
    if (UiDataStorageNodeRawText* display = displayText.Get())
        display->text.SetValue(UnsetText());
}

std::string UiDataStorageNodeTextEntryButton::UnsetText() const {
    return AssignedText(unsetText).value_or(std::string());
}

void UiDataStorageNodeTextEntryButton::OnChanged(const std::string& text) {
    // The label changes before the events, so a listener that reads it finds the new text. A
    // cleared entry shows the unset text, yet the last event below carries the empty string.
    if (UiDataStorageNodeRawText* display = displayText.Get())
        display->text.SetValue(text.empty() ? UnsetText() : text);
    changedAction.Invoke();
    changedActionShared.Invoke(*this);
    changedActionWithValue.Invoke(text);
}

} // namespace Torvane::Ui
