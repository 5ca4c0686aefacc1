/*
 * Edits a line or block of UTF-8 text at its end only, with no caret position to keep. Typing,
 * Backspace, Return and the limit setters all pass a whole new value to Set, which filters it
 * character by character, stores it, redraws it and reports it. Focus comes and goes with OnSelect
 * and OnDeselect, and keys are read only while the field has it.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/input/Input.h"

#include <algorithm>

VANTREL_ENUM(Engine::InputField::ContentType, Standard, IntegerNumber, Password)
VANTREL_REGISTER(Engine::InputField)

namespace Engine {

namespace {

/// The byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 gives 2, 0xE2 gives 3 and 0xF0 gives 4.
    // A stray byte counts as 1, so a loop that steps by this length always advances.
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    return (lead >> 3) == 0x1E ? 4 : 1;
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += SequenceLength(static_cast<unsigned char>(text[i])))
        ++count;
    return count;
}

} // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("lineLimit", &InputField::lineLimit)
        .Field("contentType", &InputField::contentType)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
}

void InputField::Set(std::string_view value, bool notify) {
    // Built apart from text, because value may be a view of text itself, as it is when RemoveLast
    // calls.
    std::string kept;
    for (std::size_t i = 0; i < value.size();) {
        // A sequence cut short at the end of value is held to the bytes that remain.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(value[i])), value.size() - i);
        const std::string_view character = value.substr(i, length);
        const bool accepted = character == "\n" ? HasLineToSpare(kept) : Accepts(character);
        // The limit counts code points, not bytes, and line breaks use it up too. With a limit of
        // 3, "abcd" becomes "abc".
        if (accepted && (characterLimit <= 0 || static_cast<int>(CodePoints(kept)) < characterLimit))
            kept += character;
        i += length;
    }
    // A value that filters down to the present text ends here, with no redraw and no event.
    if (kept == text)
        return;
    text = std::move(kept);
    Show();
    if (notify)
        onValueChanged.Invoke(text);
}

bool InputField::Accepts(std::string_view character) const {
    if (character.empty() || character == "\n" || character == "\r")
        return false;
    if (contentType == ContentType::IntegerNumber)
        return (character[0] >= '0' && character[0] <= '9') || (character == "-" && text.empty());
    return true;
}

void InputField::SetCharacterLimit(int value) {
    characterLimit = value;
    Set(text, true);
}

void InputField::SetLineLimit(int value) {
    lineLimit = value;
    // Filtering the present text again applies the new limit at once: three lines a, b, c under a
    // limit of 2 become a and bc, since only the break that goes too far is dropped.
    Set(text, true);
}

bool InputField::HasLineToSpare(std::string_view kept) const {
    if (lineLimit == 1)
        return false;
    // Breaks plus one is the number of lines so far: under a limit of 3, text with one break has
    // two lines and may take another.
    return lineLimit <= 0 || static_cast<int>(std::count(kept.begin(), kept.end(), '\n')) + 1 < lineLimit;
}

void InputField::SetContentType(ContentType value) {
    contentType = value;
    Show();
}

void InputField::SetTextComponent(TextLabel* value) {
    textComponent = Ref<TextLabel>(value);
    Show();
}

void InputField::SetPlaceholder(Graphic* value) {
    placeholder = Ref<Graphic>(value);
    Show();
}

void InputField::Show() const {
    if (TextLabel* label = textComponent.Get()) {
        // One star for each code point, so a two-byte letter does not show as two.
        std::string shown = contentType == ContentType::Password ? std::string(CodePoints(text), '*') : text;
        if (focused)
            shown += "|";
        label->SetRichText(false);
        label->SetText(shown);
    }
    if (Graphic* hint = placeholder.Get())
        hint->SetTint(Colour{1, 1, 1, text.empty() && !focused ? 1.0f : 0.0f});
}

void InputField::Append(std::string_view typed) { Set(text + std::string(typed), true); }

bool InputField::TakeLineBreak() {
    const std::size_t before = text.size();
    if (HasLineToSpare(text))
        Append("\n");
    return text.size() != before; // not when the character limit is reached
}

void InputField::RemoveLast() {
    if (text.empty())
        return;
    // Steps back over continuation bytes (10xxxxxx) to the lead byte, so a whole character goes:
    // for "a€", four bytes long, last moves from 3 to 1 and "a" is left.
    std::size_t last = text.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80)
        --last;
    Set(std::string_view(text).substr(0, last), true);
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsLive() && IsInteractable())
        Select();
}

void InputField::OnUpdateSelected(BaseEventData& data) {
    if (!focused || !IsInteractable())
        return;
    const InputState& input = Input::Of(App()).State();
    if (!input.TypedText().empty())
        Append(input.TypedText());
    if (input.GetKeyDown(Key::Backspace))
        RemoveLast();
    // Return submits only when it adds no line break. The submit event is raised before the
    // selection is given up, and so ahead of the onEndEdit which that brings.
    if (input.GetKeyDown(Key::Return) && !TakeLineBreak()) {
        onSubmit.Invoke(text);
        if (EventSystem* system = data.GetEventSystem())
            system->SetSelectedGameObject(nullptr);
    }
    data.Use();
}

void InputField::OnSelect(BaseEventData& data) {
    Selectable::OnSelect(data);
    focused = true;
    Show();
    onSelect.Invoke();
}

void InputField::OnDeselect(BaseEventData& data) {
    Selectable::OnDeselect(data);
    // Without focus there is no edit to end, so onEndEdit is not raised a second time.
    if (!focused)
        return;
    focused = false;
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

} // namespace Engine
