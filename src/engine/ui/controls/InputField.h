#pragma once

#include "engine/ui/controls/Selectable.h"

#include <string>

namespace Engine {

class TextLabel;

/// A text that the player types into: a tap selects it, typing from the input goes into it,
/// Backspace takes the last character back, Return submits it and tapping elsewhere ends the edit.
/// A field of more than one line takes Return as a line break while it has a line to spare. The
/// placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
    VANTREL_TYPE(InputField, Selectable)
public:
    enum class ContentType : std::uint8_t { Standard, IntegerNumber, Password };

    [[nodiscard]] const std::string& Text() const { return text; }
    /// Reports the change; the silent setter does not.
    void SetText(std::string_view value) { Set(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Set(value, false); }
    /// Characters at most; 0 for no limit.
    [[nodiscard]] int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);
    /// Lines at most, 1 by default; 0 for no limit. Line breaks beyond it are left out.
    [[nodiscard]] int LineLimit() const { return lineLimit; }
    void SetLineLimit(int value);
    [[nodiscard]] ContentType GetContentType() const { return contentType; }
    void SetContentType(ContentType value);
    void SetTextComponent(TextLabel* value);
    void SetPlaceholder(Graphic* value);
    [[nodiscard]] bool IsFocused() const { return focused; }

    /// Raised when a tap selects the field, before any typing.
    Event<> onSelect;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Event<const std::string&> onSubmit;

    void OnPointerClick(PointerEventData& data) override;
    void OnUpdateSelected(BaseEventData& data) override;
    void OnSelect(BaseEventData& data) override;
    void OnDeselect(BaseEventData& data) override;
    void OnEnabled() override;

protected:
    virtual void Set(std::string_view value, bool notify);
    /// Whether `character` (one code point, UTF-8) may go in at the end of the text.
    [[nodiscard]] virtual bool Accepts(std::string_view character) const;

private:
    static void Describe(TypeBuilder<InputField>& type);
    void Append(std::string_view typed);
    void RemoveLast();
    /// Return in a field with a line to spare: a line break, if the character limit allows one.
    bool TakeLineBreak();
    void Show() const;
    /// Whether `kept` may take one more line break.
    [[nodiscard]] bool HasLineToSpare(std::string_view kept) const;

    std::string text;
    int characterLimit = 0;
    int lineLimit = 1;
    ContentType contentType = ContentType::Standard;
    Ref<TextLabel> textComponent;
    Ref<Graphic> placeholder;
    bool focused = false;
};

} // namespace Engine
