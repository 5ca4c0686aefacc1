/*
 * Shapes text through a TextLayout and writes its quads into the mesh. The label's own fields hold
 * the settings; Layout creates the layout on first use and copies every setting into it on each
 * call, so setters only store a value and mark what it spoils. OnPopulateMesh then draws the quads
 * in up to three passes, shadow, outline and face, each with its own colour and edge level from
 * EmitPass.
 */
#include "engine/ui/graphics/TextLabel.h"

#include "engine/app/Application.h"
#include "engine/text/Font.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"

#include <algorithm>

VANTREL_ENUM(Engine::TextOverflow, Overflow, Truncate, Ellipsis)
VANTREL_ENUM(Engine::FontStyle, Normal, Bold, Italic, BoldAndItalic)
VANTREL_REGISTER(Engine::TextLabel)

namespace Engine {

namespace {

constexpr float SoftRimPixels = 0.6f; // half the width of the anti-aliased edge, in screen pixels
constexpr float ItalicSlant = 0.21f;  // sideways shift per unit of height above the baseline (12 degrees)

bool IsBold(FontStyle style) { return (static_cast<int>(style) & static_cast<int>(FontStyle::Bold)) != 0; }
bool IsItalic(FontStyle style) {
    return (static_cast<int>(style) & static_cast<int>(FontStyle::Italic)) != 0;
}

/// The field's change over one screen pixel, for a quad drawn `scale` screen pixels a texel.
float FieldPerPixel(float scale) {
    // The field changes by 0.5 over Spread texels. At a scale of 2 a screen pixel covers half a
    // texel, so the change per pixel halves. The lower bound keeps a zero scale from dividing by
    // zero.
    return 0.5f / (static_cast<float>(FontCache::Spread) * std::max(scale, 1e-3f));
}

Rgba8 Scaled(Rgba8 colour, float alpha) {
    // Clamped before the cast, since converting a float outside the byte's range is undefined. An
    // alpha of 200 scaled by 0.5 gives 100.
    colour.a = static_cast<std::uint8_t>(std::clamp(colour.a * alpha, 0.0f, 255.0f));
    return colour;
}

} // namespace

// Graphics take presses by default; a label does not, so a press on a button's caption reaches the
// button.
TextLabel::TextLabel() { SetRaycastTarget(false); }
TextLabel::~TextLabel() = default;

void TextLabel::Describe(TypeBuilder<TextLabel>& type) {
    type.Field("text", &TextLabel::text)
        .Field("font", &TextLabel::fontName)
        .Field("heavyFont", &TextLabel::heavyFontName)
        .Field("fontStyle", &TextLabel::fontStyle)
        .Field("fontSize", &TextLabel::fontSize)
        .Field("alignment", &TextLabel::alignment)
        .Field("wrap", &TextLabel::wrap)
        .Field("richText", &TextLabel::richText)
        .Field("autoSize", &TextLabel::autoSize)
        .Field("autoSizeMinimum", &TextLabel::autoSizeMinimum)
        .Field("autoSizeMaximum", &TextLabel::autoSizeMaximum)
        .Field("overflow", &TextLabel::overflow)
        .Field("lineSpacing", &TextLabel::lineSpacing)
        .Field("outlineColour", &TextLabel::outlineColour)
        .Field("outlineWidth", &TextLabel::outlineWidth)
        .Field("shadowColour", &TextLabel::shadowColour)
        .Field("shadowOffset", &TextLabel::shadowOffset)
        .Field("visibleCharacters", &TextLabel::visibleCharacters)
        .Field("visibleWords", &TextLabel::visibleWords);
}

void TextLabel::OnCreated() { layout.reset(); }

// Reached from const queries as well as from drawing, so measuring and drawing work with the same
// settings. Callers should come through here and not use `layout` directly, which may be null or
// out of date.
TextLayout& TextLabel::Layout() const {
    UiSystem& ui = UiSystem::Of(App());
    if (!layout)
        layout = std::make_unique<TextLayout>(ui.Shaper(), ui.GetFont(fontName), &ui.Sprites());
    ApplySettings();
    return *layout;
}

void TextLabel::ApplySettings() const {
    UiSystem& ui = UiSystem::Of(App());
    Font* heavy = heavyFontName.empty() ? nullptr : &ui.GetFont(heavyFontName);
    // Bold text uses the heavy font as its main font when one is named; without one it keeps the
    // ordinary font. The heavy font is also handed over separately, whatever the style.
    layout->SetFont(IsBold(fontStyle) && heavy ? *heavy : ui.GetFont(fontName));
    layout->SetHeavyFont(heavy);
    layout->SetText(text);
    layout->SetRichText(richText);
    layout->SetFontSize(fontSize);
    layout->SetColour(GetColour().ToRgba8());
    layout->SetWrap(wrap);
    // Anchors count three to a row: 5 gives 5 % 3 = 2 across and 5 / 3 = 1 down. This relies on
    // the order of the values in all three enums.
    const int anchor = static_cast<int>(alignment);
    layout->SetAlignment(static_cast<HorizontalAlignment>(anchor % 3),
                         static_cast<VerticalAlignment>(anchor / 3));
    layout->SetLineSpacing(lineSpacing);
    layout->SetAutoSize(autoSize, autoSizeMinimum, autoSizeMaximum);
    layout->SetOverflow(overflow);
    layout->SetVisibleCharacters(visibleCharacters < 0 ? TextLayout::All : visibleCharacters);
    layout->SetVisibleWords(visibleWords < 0 ? TextLayout::All : visibleWords);
    const Rect area = GetPixelAdjustedRect();
    // A rectangle squeezed below zero by its anchors counts as an empty box.
    layout->SetBox(std::max(area.width, 0.0f), std::max(area.height, 0.0f));
}

// For settings that can change the preferred size. Those that only alter how the text sits or
// looks in its box, such as alignment, outline or visible counts, mark the vertices alone and
// spare a layout pass.
void TextLabel::Changed() {
    SetLayoutDirty();
    SetVerticesDirty();
}

void TextLabel::SetText(std::string_view value) {
    if (value == text)
        return;
    text = value;
    Changed();
}

void TextLabel::SetFontName(std::string_view value) {
    if (value == fontName)
        return;
    fontName = value;
    Changed();
}

void TextLabel::SetFontStyle(FontStyle value) {
    if (value == fontStyle)
        return;
    fontStyle = value;
    Changed();
}

void TextLabel::SetFontSize(float value) {
    if (value == fontSize)
        return;
    fontSize = value;
    Changed();
}

void TextLabel::SetAlignment(TextAnchor value) {
    if (value == alignment)
        return;
    alignment = value;
    SetVerticesDirty();
}

void TextLabel::SetWrap(bool value) {
    if (value == wrap)
        return;
    wrap = value;
    Changed();
}

void TextLabel::SetRichText(bool value) {
    if (value == richText)
        return;
    richText = value;
    Changed();
}

void TextLabel::SetAutoSize(bool enabled, float minimum, float maximum) {
    if (enabled == autoSize && minimum == autoSizeMinimum && maximum == autoSizeMaximum)
        return;
    autoSize = enabled;
    autoSizeMinimum = minimum;
    autoSizeMaximum = maximum;
    Changed();
}

void TextLabel::SetOverflow(TextOverflow value) {
    if (value == overflow)
        return;
    overflow = value;
    SetVerticesDirty();
}

void TextLabel::SetLineSpacing(float value) {
    if (value == lineSpacing)
        return;
    lineSpacing = value;
    Changed();
}

void TextLabel::SetOutline(Colour colour, float width) {
    if (colour == outlineColour && width == outlineWidth)
        return;
    outlineColour = colour;
    outlineWidth = width;
    SetVerticesDirty();
}

void TextLabel::SetShadow(Colour colour, glm::vec2 offset) {
    if (colour == shadowColour && offset == shadowOffset)
        return;
    shadowColour = colour;
    shadowOffset = offset;
    SetVerticesDirty();
}

void TextLabel::SetVisibleCharacters(int count) {
    if (count == visibleCharacters)
        return;
    visibleCharacters = count;
    SetVerticesDirty();
}

void TextLabel::SetVisibleWords(int count) {
    if (count == visibleWords)
        return;
    visibleWords = count;
    SetVerticesDirty();
}

const TextMetrics& TextLabel::Metrics() { return Layout().Metrics(); }

float TextLabel::GetPreferredHeight(float width) { return Layout().PreferredHeight(width); }

// Asks without creating a layout, so a label never measured or drawn answers 0.
int TextLabel::LayoutCount() const { return layout ? layout->LayoutCount() : 0; }

float TextLabel::PreferredWidth() const { return text.empty() ? 0 : Layout().PreferredWidth(); }

float TextLabel::PreferredHeight() const {
    if (text.empty())
        return 0;
    // Wrapped text depends on the present width, so the width must be settled before this is
    // asked. Without wrapping, 0 is passed in place of a width.
    return Layout().PreferredHeight(wrap ? GetPixelAdjustedRect().width : 0);
}

// Only the starting slot; EmitPass sets the slot again for each quad.
UiTextureSlot TextLabel::MainTexture() const { return {-1, nullptr, 0}; }

void TextLabel::OnPopulateMesh(UiMesh& target) {
    if (text.empty())
        return;
    const std::vector<TextQuad>& quads = Layout().Quads();
    const Rect area = GetPixelAdjustedRect();
    // Later passes cover earlier ones, so the shadow goes in first and the face last. Passes that
    // would not show are left out, which saves a full set of quads each.
    if (shadowColour.a > 0)
        EmitPass(target, quads, area, 0);
    if (outlineWidth > 0 && outlineColour.a > 0)
        EmitPass(target, quads, area, 1);
    EmitPass(target, quads, area, 2);
}

void TextLabel::EmitPass(UiMesh& target, const std::vector<TextQuad>& quads, const Rect& area,
                         int pass) const {
    const float canvasScale = CanvasScaleFactor();
    const glm::vec2 offset = area.Min() + (pass == 0 ? shadowOffset : glm::vec2(0));
    // This calls Layout again while `quads` still refers into it, so no setting may change between
    // the two calls.
    const std::vector<TextLine>* lines = IsItalic(fontStyle) ? &Layout().Lines() : nullptr;
    for (const TextQuad& quad : quads) {
        const bool glyph = quad.kind == TextQuadKind::Glyph;
        // Pictures within the text are drawn once, with the face, and cast no shadow or outline.
        if (!glyph && pass != 2)
            continue;
        const float perPixel = FieldPerPixel(quad.scale * canvasScale);
        // The outline width becomes screen pixels, then field units. A width of 2 at canvas scale
        // 1.5 with 0.05 per pixel gives 0.5 - 3 * 0.05 = 0.35; a lower level takes in more around
        // the letter.
        const float outlineLevel = 0.5f - outlineWidth * canvasScale * perPixel;
        // The -1 stays for pictures. A glyph's level is kept above zero below, so the two cannot
        // be confused.
        glm::vec2 field(-1, 0);
        Rgba8 colour{255, 255, 255, quad.colour.a};
        if (glyph) {
            // With an outline, the shadow uses the outline's level too, so it is as wide as the
            // outlined letter.
            const float level = pass == 2 ? 0.5f : (outlineWidth > 0 ? outlineLevel : 0.5f);
            // The level is never less than the soft rim, so the edge's lower end does not fall
            // below zero. At 0.05 per pixel the rim is 0.03, and an outline 10 pixels wide is held
            // at that level.
            field = glm::vec2(std::max(level, perPixel * SoftRimPixels), perPixel * SoftRimPixels);
            // Shadow and outline take the quad's alpha as a factor, so they fade together with
            // text whose colour is partly transparent.
            colour = pass == 0   ? Scaled(shadowColour.ToRgba8(), quad.colour.a / 255.0f)
                     : pass == 1 ? Scaled(outlineColour.ToRgba8(), quad.colour.a / 255.0f)
                                 : quad.colour;
        }
        target.SetSlot(glyph ? UiTextureSlot{-1, nullptr, quad.page} : UiTextureSlot{quad.page, nullptr, -1});
        const Rect p{quad.position.x + offset.x, quad.position.y + offset.y, quad.position.width,
                     quad.position.height};
        // Flipped, because the quad's texture v runs downwards: a y of 0.2 and a height of 0.1 put
        // 0.3 at the bottom edge and 0.2 at the top.
        const Rect uv{quad.uv.x, quad.uv.y + quad.uv.height, quad.uv.width, -quad.uv.height};
        // Italic glyphs lean about their line's baseline, so that a line stays level.
        float bottomShift = 0, topShift = 0;
        // The cast turns a negative line number into a huge one, so this single test rejects both
        // ends of the range.
        if (glyph && lines && static_cast<std::size_t>(quad.line) < lines->size()) {
            // The baseline gets the same offset as the quad, so the shadow leans exactly like the
            // face. With a baseline of 10, a quad from 5 to 30 shifts by -1.05 at the bottom and
            // 4.2 at the top.
            const float baseline = (*lines)[static_cast<std::size_t>(quad.line)].baseline + offset.y;
            bottomShift = (p.y - baseline) * ItalicSlant;
            topShift = (p.YMax() - baseline) * ItalicSlant;
        }
        // Corners go lower left, upper left, upper right, lower right. The top pair and the bottom
        // pair each share one shift, so the quad leans without changing its width.
        const UiVertex corners[4] = {
            {glm::vec3(p.x + bottomShift, p.y, 0), {uv.x, uv.y}, colour, field},
            {glm::vec3(p.x + topShift, p.YMax(), 0), {uv.x, uv.YMax()}, colour, field},
            {glm::vec3(p.XMax() + topShift, p.YMax(), 0), {uv.XMax(), uv.YMax()}, colour, field},
            {glm::vec3(p.XMax() + bottomShift, p.y, 0), {uv.XMax(), uv.y}, colour, field},
        };
        target.AddQuad(corners);
    }
}

} // namespace Engine
