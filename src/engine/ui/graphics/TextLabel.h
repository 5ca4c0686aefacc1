#pragma once

#include "engine/text/FontStyle.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <memory>
#include <string>

namespace Engine {

/// Text on the screen: rich tags, wrapping, alignment, auto-size, an outline and a shadow, and a
/// count of visible characters or words for typewriters. It is sharp at any size (distance-field
/// glyphs). Text is shaped again only when it changes and laid out again only when its box or
/// settings do, so writing the same text every frame costs nothing. Its preferred size is the
/// text's: the unwrapped width, and the height at the width it is given.
class TextLabel : public Graphic, public ILayoutElement {
    VANTREL_TYPE(TextLabel, Graphic)
public:
    TextLabel();
    ~TextLabel() override;

    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    [[nodiscard]] const std::string& FontName() const { return fontName; }
    void SetFontName(std::string_view value);
    [[nodiscard]] FontStyle GetFontStyle() const { return fontStyle; }
    void SetFontStyle(FontStyle value);
    /// In layout units.
    [[nodiscard]] float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    [[nodiscard]] TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value);
    [[nodiscard]] bool Wrap() const { return wrap; }
    void SetWrap(bool value);
    [[nodiscard]] bool RichText() const { return richText; }
    void SetRichText(bool value);
    /// The largest size from `minimum` to `maximum` at which the text fits its box.
    [[nodiscard]] bool AutoSize() const { return autoSize; }
    void SetAutoSize(bool enabled, float minimum, float maximum);
    [[nodiscard]] TextOverflow Overflow() const { return overflow; }
    void SetOverflow(TextOverflow value);
    [[nodiscard]] float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value);
    /// Width 0 draws no outline; in layout units.
    void SetOutline(Colour colour, float width);
    [[nodiscard]] float OutlineWidth() const { return outlineWidth; }
    [[nodiscard]] Colour OutlineColour() const { return outlineColour; }
    /// A copy of the text, offset in layout units (y up); alpha 0 draws none.
    void SetShadow(Colour colour, glm::vec2 offset);
    /// Characters or words shown from the start; -1 shows all.
    [[nodiscard]] int VisibleCharacters() const { return visibleCharacters; }
    void SetVisibleCharacters(int count);
    [[nodiscard]] int VisibleWords() const { return visibleWords; }
    void SetVisibleWords(int count);

    /// Lines, characters, words and the size used, after layout in the present rectangle.
    [[nodiscard]] const TextMetrics& Metrics();
    /// The height the text needs when laid out at `width`.
    [[nodiscard]] float GetPreferredHeight(float width);
    /// How many times this label's text was laid out, so that tests can see caching work.
    [[nodiscard]] int LayoutCount() const;

    [[nodiscard]] UiTextureSlot MainTexture() const override;
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    [[nodiscard]] float MinWidth() const override { return 0; }
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float FlexibleWidth() const override { return -1; }
    [[nodiscard]] float MinHeight() const override { return 0; }
    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float FlexibleHeight() const override { return -1; }
    [[nodiscard]] int LayoutPriority() const override { return 0; }

    void OnCreated() override;

protected:
    void OnPopulateMesh(UiMesh& target) override;

private:
    static void Describe(TypeBuilder<TextLabel>& type);
    TextLayout& Layout() const;
    void ApplySettings() const;
    void Changed();
    void EmitPass(UiMesh& target, const std::vector<TextQuad>& quads, const Rect& area, int pass) const;

    std::string text;
    std::string fontName = "Bold";
    std::string heavyFontName = "Black";
    FontStyle fontStyle = FontStyle::Normal;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool autoSize = false;
    float autoSizeMinimum = 30;
    float autoSizeMaximum = 80;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1;
    Colour outlineColour{0, 0, 0, 1};
    float outlineWidth = 0;
    Colour shadowColour{0, 0, 0, 0};
    glm::vec2 shadowOffset{0, -4};
    int visibleCharacters = -1;
    int visibleWords = -1;
    mutable std::unique_ptr<TextLayout> layout;
};

} // namespace Engine
