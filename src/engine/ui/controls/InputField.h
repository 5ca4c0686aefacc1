#pragma once

#include "engine/ui/controls/Selectable.h"

#include <string>

namespace Engine {

class TextLabel;

/// A line of text that the player types into: a tap selects it, typing from the input goes into
/// it, Backspace takes the last character back, Return submits it and tapping elsewhere ends the
/// edit. The placeholder shows while it is empty.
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
    void Show() const;

    std::string text;
    int characterLimit = 0;
    ContentType contentType = ContentType::Standard;
    Ref<TextLabel> textComponent;
    Ref<Graphic> placeholder;
    bool focused = false;
};

} // namespace Engine
