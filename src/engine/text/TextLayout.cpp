/*
 * Turns marked-up text into positioned quads through four steps: parsing into characters and word
 * ends, shaping into font-independent-of-size items, laying those out as lines in a box, and
 * emitting glyph and sprite quads. Setters record the earliest step their change affects, and the
 * work waits until a result is read, when that step and those after it run. Breaking reads the
 * shaped items without changing them, so the same items serve auto-sizing, preferred sizes and the
 * final layout, while overflow handling works on a copy. Heights run upward from the box's bottom
 * edge.
 */
#include "engine/text/TextLayout.h"

#include "engine/sprite/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

// Without this margin, float error alone could wrap a line in a box set to exactly the line's
// measured width.
constexpr float Slack = 0.01f; // pixels of rounding that still count as fitting
constexpr char32_t Ellipsis = 0x2026;

// These are the characters a line may break after. Zero-width space (0x200B) and ideographic space
// (0x3000) count, a no-break space does not, and a newline is handled separately by the callers.
bool IsSpace(char32_t code) { return code == ' ' || code == '\t' || code == 0x200B || code == 0x3000; }

} // namespace

// The font's address is kept, so the font must outlive the layout or be replaced first. The atlas
// may be null, in which case sprites draw nothing.
TextLayout::TextLayout(TextShaper& shaper, Font& font, SpriteAtlas* sprites)
    : shaper(shaper), font(&font), sprites(sprites) {}

// A larger stage means an earlier step, and Update runs everything from there down. Taking the
// maximum keeps a cheap change from hiding a deeper one: SetText followed by SetColour still
// leaves Parse pending.
void TextLayout::Invalidate(Stage to) {
    // True for Shape and Parse, which replace the items that the cached preferred sizes were
    // measured from. Setters that ask for Layout must drop those caches themselves where they
    // matter.
    if (to >= Stage::Layout && to != Stage::Layout) {
        preferredWidth = -1;
        preferredHeightWidth = -1;
    }
    stage = std::max(stage, to);
}

void TextLayout::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        Invalidate(Stage::Parse);
    }
}

void TextLayout::SetFont(Font& value) {
    if (font != &value) {
        font = &value;
        Invalidate(Stage::Shape);
    }
}

// Null is allowed: heavy characters then use the ordinary font.
void TextLayout::SetHeavyFont(Font* value) {
    if (heavyFont != value) {
        heavyFont = value;
        Invalidate(Stage::Shape);
    }
}

void TextLayout::SetRichText(bool enabled) {
    if (richText != enabled) {
        richText = enabled;
        Invalidate(Stage::Parse);
    }
}

// Shaped advances are multiplied by the pixel size later, so a new size needs new lines but no new
// shaping. Zero and negative sizes are ignored, which also keeps the division by fontSize in
// ItemSize valid.
void TextLayout::SetFontSize(float pixels) {
    if (fontSize != pixels && pixels > 0) {
        fontSize = pixels;
        Invalidate(Stage::Layout);
        preferredWidth = -1;
        preferredHeightWidth = -1;
    }
}

void TextLayout::SetColour(Rgba8 value) {
    if (!(colour == value)) {
        colour = value;
        Invalidate(Stage::Quads);
    }
}

// A width or height of 0 means no bound on that axis, and negative values become 0. The preferred
// sizes do not depend on the box, so they stay cached.
void TextLayout::SetBox(float width, float height) {
    width = std::max(width, 0.0f);
    height = std::max(height, 0.0f);
    if (boxWidth != width || boxHeight != height) {
        boxWidth = width;
        boxHeight = height;
        Invalidate(Stage::Layout);
    }
}

void TextLayout::SetWrap(bool enabled) {
    if (wrap != enabled) {
        wrap = enabled;
        Invalidate(Stage::Layout);
        // The preferred width survives because it is measured with width 0, which disables
        // wrapping either way.
        preferredHeightWidth = -1;
    }
}

void TextLayout::SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
    if (horizontal != h || vertical != v) {
        horizontal = h;
        vertical = v;
        Invalidate(Stage::Layout);
    }
}

void TextLayout::SetLineSpacing(float factor) {
    if (lineSpacing != factor) {
        lineSpacing = factor;
        Invalidate(Stage::Layout);
        // Spacing changes line heights but no advances, so the preferred width stays valid.
        preferredHeightWidth = -1;
    }
}

// The limits are forced into 1 <= minimum <= maximum before comparing, so FitSize can rely on that
// order. Preferred sizes are measured at fontSize, not the fitted size, and need no reset.
void TextLayout::SetAutoSize(bool enabled, float minimum, float maximum) {
    minimum = std::max(minimum, 1.0f);
    maximum = std::max(maximum, minimum);
    if (autoSize != enabled || minimumSize != minimum || maximumSize != maximum) {
        autoSize = enabled;
        minimumSize = minimum;
        maximumSize = maximum;
        Invalidate(Stage::Layout);
    }
}

void TextLayout::SetOverflow(TextOverflow mode) {
    if (overflow != mode) {
        overflow = mode;
        Invalidate(Stage::Layout);
    }
}

void TextLayout::SetVisibleCharacters(int count) {
    if (visibleCharacters != count) {
        visibleCharacters = count;
        Invalidate(Stage::Quads);
    }
}

void TextLayout::SetVisibleWords(int count) {
    if (visibleWords != count) {
        visibleWords = count;
        Invalidate(Stage::Quads);
    }
}

const std::vector<TextQuad>& TextLayout::Quads() {
    Update();
    return quads;
}

const std::vector<TextLine>& TextLayout::Lines() {
    Update();
    return lines;
}

const TextMetrics& TextLayout::Metrics() {
    Update();
    return metrics;
}

// Measures the text unwrapped, so this is its widest line as split by newlines alone. A negative
// cached value means not yet measured.
float TextLayout::PreferredWidth() {
    if (stage >= Stage::Shape) {
        Parse();
        Shape();
    }
    if (preferredWidth < 0) {
        preferredWidth = Break(fontSize, 0).width;
    }
    return preferredWidth;
}

// Remembers the height for one width at a time; asking for another width breaks the lines again. A
// width of 0 measures without wrapping.
float TextLayout::PreferredHeight(float width) {
    if (stage >= Stage::Shape) {
        Parse();
        Shape();
    }
    if (preferredHeightWidth != width) {
        preferredHeight = Break(fontSize, width).height;
        preferredHeightWidth = width;
    }
    return preferredHeight;
}

// The tests run from the deepest stage down, so one pending stage triggers itself and each later
// step in order. A pending Quads stage, as after a colour change, skips straight to EmitQuads.
void TextLayout::Update() {
    if (stage >= Stage::Parse) {
        Parse();
    }
    if (stage >= Stage::Shape) {
        Shape();
    }
    if (stage >= Stage::Layout) {
        Layout();
    }
    if (stage >= Stage::Quads) {
        EmitQuads();
    }
    stage = Stage::Ready;
}

void TextLayout::Parse() {
    markup = ParseMarkup(text, richText);
    wordEnds.clear();
    bool inWord = false;
    // Runs one step past the last character so that a word touching the end of the text is closed
    // too. Each entry is the index just after a word: "Hi you" gives 2 and 6.
    for (std::size_t i = 0; i <= markup.characters.size(); ++i) {
        const bool wordCharacter = i < markup.characters.size() && !IsSpace(markup.characters[i].code) &&
                                   markup.characters[i].code != '\n';
        if (inWord && !wordCharacter) {
            wordEnds.push_back(static_cast<int>(i));
        }
        inWord = wordCharacter;
    }
    stage = std::max(stage, Stage::Shape);
}

// Runs of one face are shaped together, so that kerning and ligatures cross colour changes.
void TextLayout::Shape() {
    items.clear();
    const auto count = static_cast<int>(markup.characters.size());
    int runStart = 0;
    Font* runFont = nullptr;
    // The extra pass at i == count has no character and flushes the last run. Newlines and sprites
    // end a run as well and become single items, since the shaper has nothing to do for them.
    for (int i = 0; i <= count; ++i) {
        const Markup::Character* character = i < count ? &markup.characters[i] : nullptr;
        const bool special = character && (character->code == '\n' || character->code == Markup::SpriteCode);
        Font* face = character && markup.styles[character->style].heavy && heavyFont ? heavyFont : font;
        if (runFont && (!character || special || face != runFont)) {
            AddRun(*runFont, runStart, i);
            runFont = nullptr;
        }
        if (special) {
            Item item{.font = font,
                      .character = i,
                      .isBreak = character->code == '\n',
                      .sprite = character->sprite};
            if (item.sprite >= 0 && sprites) {
                // The aspect ratio stands in for an advance here; ItemAdvance multiplies it by the
                // line's text height to get pixels.
                item.advance = sprites->Find(markup.sprites[item.sprite]).Aspect();
            }
            items.push_back(item);
        } else if (character && !runFont) {
            runFont = face;
            runStart = i;
        }
    }
    stage = std::max(stage, Stage::Layout);
}

// Shapes characters [begin, end), which share one face, and appends an item per glyph.
void TextLayout::AddRun(Font& face, int begin, int end) {
    std::u32string codes;
    for (int i = begin; i < end; ++i) {
        const char32_t code = markup.characters[i].code;
        // Replacing rather than dropping keeps one code per character, which the cluster
        // arithmetic below depends on.
        codes.push_back(code < 0x20 ? U' ' : code); // control characters draw as spaces
    }
    const auto run = shaper.Shape(face, std::u32string_view(codes));
    for (const ShapedGlyph& glyph : run->glyphs) {
        // A cluster is an index into the run, so adding the run's start gives the index in the
        // whole text: cluster 2 in a run starting at 5 is character 7.
        const int character = begin + static_cast<int>(glyph.cluster);
        items.push_back({glyph.glyph, &face, character, glyph.advance, glyph.offsetX, glyph.offsetY,
                         IsSpace(codes[glyph.cluster]), false, -1});
    }
}

// An explicit style size takes precedence over a relative scale, but still follows auto-sizing in
// proportion: a 40-pixel style in text of fontSize 20 laid out at 10 comes out at 20.
float TextLayout::ItemSize(const Item& item, float size) const {
    const MarkupStyle& style = markup.styles[markup.characters[item.character].style];
    return style.size > 0 ? style.size * size / fontSize : size * style.sizeScale;
}

float TextLayout::ItemAdvance(const Item& item, float size) const {
    const float pixels = ItemSize(item, size);
    if (item.sprite >= 0) {
        const FontMetrics& m = font->Metrics();
        // A sprite is as tall as the base font's ascender plus descender, and its width follows
        // from its aspect. With a sum of 1, an aspect of 1.5 at 20 pixels advances 30.
        return item.advance * (m.ascender + m.descender) * pixels;
    }
    return item.isBreak ? 0 : item.advance * pixels;
}

// Indices in the line refer to `from`, which is `items` while breaking and `laidItems` after
// overflow handling. Passing the wrong list would measure other characters.
void TextLayout::Measure(PlacedLine& line, float size, const std::vector<Item>& from) const {
    line.width = line.ascent = line.descent = line.height = 0;
    float x = 0;
    for (int i = line.begin; i < line.end; ++i) {
        const Item& item = from[i];
        const float pixels = ItemSize(item, size);
        const FontMetrics& m = item.font->Metrics();
        line.ascent = std::max(line.ascent, m.ascender * pixels);
        line.descent = std::max(line.descent, m.descender * pixels);
        line.height = std::max(line.height, m.lineHeight * pixels * lineSpacing);
        x += ItemAdvance(item, size);
        // Width stops at the last visible item, so trailing spaces neither widen a line nor shift
        // its alignment, while leading and inner spaces do count.
        if (!item.isSpace) {
            line.width = x;
        }
    }
    if (line.height == 0) { // an empty line keeps the height of the text's own size
        const FontMetrics& m = font->Metrics();
        line.ascent = m.ascender * size;
        line.descent = m.descender * size;
        line.height = m.lineHeight * size * lineSpacing;
    }
}

// Greedy breaking: each line takes items until one no longer fits, then ends after its last space,
// or inside the word if it has none.
TextLayout::Breaking TextLayout::Break(float size, float width) const {
    const float limit = wrap && width > 0 ? width + Slack : std::numeric_limits<float>::infinity();
    Breaking result;
    auto close = [&](int begin, int end) {
        PlacedLine line{begin, end};
        Measure(line, size, items);
        result.width = std::max(result.width, line.width);
        result.height += line.height;
        result.lines.push_back(line);
    };
    int lineStart = 0;
    int wordStart = -1; // the first item after the line's last space
    float x = 0;
    float xAtWordStart = 0;
    const auto count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        const Item& item = items[i];
        if (item.isBreak) {
            close(lineStart, i);
            lineStart = i + 1;
            wordStart = -1;
            x = 0;
            continue;
        }
        const float advance = ItemAdvance(item, size);
        // Spaces may run past the limit without causing a break. With glyphs 10 wide and a width
        // of 50, "abc defg" overflows at "e"; the line closes after the space, and x drops from 50
        // to 10, the width of the "d" carried over.
        if (!item.isSpace && x + advance > limit && wordStart > lineStart) {
            close(lineStart, wordStart);
            lineStart = wordStart;
            x -= xAtWordStart;
            wordStart = -1;
        }
        if (!item.isSpace && x + advance > limit) {
            result.brokeWord = true; // a word wider than the box is cut, or a glyph overhangs
            // The line must already hold something before it is cut, so a single glyph wider than
            // the box stays on its own line and overhangs instead of producing empty lines.
            if (i > lineStart) {
                close(lineStart, i);
                lineStart = i;
                x = 0;
            }
        }
        x += advance;
        if (item.isSpace) {
            wordStart = i + 1;
            xAtWordStart = x;
        }
    }
    // Runs even with no items, so there is at least one line, which ApplyOverflow needs when it
    // reads the front. Text ending in a newline gets a final empty line.
    close(lineStart, count);
    return result;
}

// Bisects between the limits, assuming that smaller text fits whenever larger text does. A size
// that splits a word is rejected even if the height would fit.
float TextLayout::FitSize() const {
    if (!autoSize) {
        return fontSize;
    }
    auto fits = [&](float size) {
        const Breaking b = Break(size, boxWidth);
        return !b.brokeWord && (boxHeight <= 0 || b.height <= boxHeight + Slack) &&
               (boxWidth <= 0 || b.width <= boxWidth + Slack);
    };
    float low = minimumSize;
    float high = maximumSize;
    if (fits(high)) {
        return high;
    }
    // `high` is known not to fit, and `low` either fits or is still the minimum. A range of 10 to
    // 50 ends after 9 halvings. If nothing fits, the minimum is returned and overflow handling
    // deals with the excess.
    for (int step = 0; step < 10 && high - low > 0.1f; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

void TextLayout::Layout() {
    ++layoutCount;
    laidSize = FitSize();
    breaking = Break(laidSize, boxWidth);
    metrics.isTruncated = false;
    // Must come before the sums below: it may drop or shorten lines, so the totals from Break no
    // longer describe what is shown.
    ApplyOverflow(breaking, laidSize);

    const float content =
        std::accumulate(breaking.lines.begin(), breaking.lines.end(), 0.0f,
                        [](float sum, const PlacedLine& line) { return sum + line.height; });
    float width = 0;
    for (const PlacedLine& line : breaking.lines) {
        width = std::max(width, line.width);
    }
    const float boxW = boxWidth > 0 ? boxWidth : width;
    const float boxH = boxHeight > 0 ? boxHeight : content;
    const float spare = boxH - content;
    // The top edge of the first line. For a box 100 high and content of 40, this is 100, 70 or 40
    // for top, middle and bottom. Negative spare makes middle-aligned text spill equally over both
    // edges.
    float top = vertical == VerticalAlignment::Top      ? boxH
                : vertical == VerticalAlignment::Middle ? boxH - spare / 2
                                                        : content;
    lines.clear();
    for (const PlacedLine& line : breaking.lines) {
        const float room = boxW - line.width;
        const float x = horizontal == HorizontalAlignment::Left     ? 0
                        : horizontal == HorizontalAlignment::Centre ? room / 2
                                                                    : room;
        const float baseline = top - (line.height - line.ascent - line.descent) / 2 - line.ascent;
        const int first = line.begin < line.end ? laidItems[line.begin].character : 0;
        const int end = line.begin < line.end ? laidItems[line.end - 1].character + 1 : first;
        lines.push_back({x, top, baseline, line.width, line.height, first, end});
        top -= line.height;
    }
    metrics.width = width;
    metrics.height = content;
    metrics.fontSize = laidSize;
    metrics.lineCount = static_cast<int>(lines.size());
    metrics.characterCount = static_cast<int>(markup.characters.size());
    metrics.wordCount = static_cast<int>(wordEnds.size());
    stage = std::max(stage, Stage::Quads);
}

// Copies the lines that are shown into `laidItems`, dropping those past the box's height and
// ending cut lines in an ellipsis.
void TextLayout::ApplyOverflow(Breaking& b, float size) {
    laidItems.clear();
    std::size_t kept = b.lines.size();
    if (overflow != TextOverflow::Overflow && boxHeight > 0) {
        float height = b.lines.front().height;
        // Starts from 1, so the first line stays even when it is taller than the box. With lines
        // of 20 in a box of 50, two are kept.
        for (kept = 1; kept < b.lines.size() && height + b.lines[kept].height <= boxHeight + Slack; ++kept) {
            height += b.lines[kept].height;
        }
    }
    const bool dropped = kept < b.lines.size();
    metrics.isTruncated = dropped;
    const bool unwrapped = !wrap || boxWidth <= 0;
    std::vector<PlacedLine> shown;
    for (std::size_t i = 0; i < kept; ++i) {
        PlacedLine line = b.lines[i];
        const bool tooWide = unwrapped && boxWidth > 0 && line.width > boxWidth + Slack;
        // Dots go on any line too wide for a box without wrapping, and on the last kept line when
        // others were dropped.
        const bool cut = overflow == TextOverflow::Ellipsis && (tooWide || (dropped && i + 1 == kept));
        const int begin = static_cast<int>(laidItems.size());
        laidItems.insert(laidItems.end(), items.begin() + line.begin, items.begin() + line.end);
        // AddEllipsis trims back no further than line.begin, so it has to point into `laidItems`
        // before the call.
        line.begin = begin;
        if (cut) {
            AddEllipsis(line, size);
            metrics.isTruncated = true;
        }
        line.end = static_cast<int>(laidItems.size());
        Measure(line, size, laidItems);
        shown.push_back(line);
    }
    b.lines = std::move(shown);
}

void TextLayout::AddEllipsis(PlacedLine& line, float size) {
    // Copied, because the trimming below may remove the original. The dots take its character
    // index, and with it the style, colour and moment of reveal; the line's character range
    // therefore still covers trimmed characters.
    const Item last =
        laidItems.size() > static_cast<std::size_t>(line.begin)
            ? laidItems.back()
            : Item{.font = font, .character = std::max(0, static_cast<int>(markup.characters.size()) - 1)};
    Font& face = last.sprite >= 0 || !last.font ? *font : *last.font;
    const bool hasDots = face.HasCodePoint(Ellipsis);
    const auto run =
        shaper.Shape(face, hasDots ? std::u32string_view(U"\u2026") : std::u32string_view(U"..."));
    std::vector<Item> dots;
    float dotsWidth = 0;
    for (const ShapedGlyph& glyph : run->glyphs) {
        dots.push_back({glyph.glyph, &face, last.character, glyph.advance, glyph.offsetX, glyph.offsetY});
        dotsWidth += ItemAdvance(dots.back(), size);
    }
    const float limit = boxWidth > 0 ? boxWidth + Slack : std::numeric_limits<float>::infinity();
    auto width = [&] {
        PlacedLine probe{line.begin, static_cast<int>(laidItems.size())};
        Measure(probe, size, laidItems);
        return probe.width;
    };
    // Also strips spaces, so the dots follow the text directly. With glyphs of 10, dots of 12 and
    // a box of 100, eight glyphs remain (92). If even the dots are too wide, they stand alone and
    // overhang.
    while (static_cast<int>(laidItems.size()) > line.begin &&
           (laidItems.back().isSpace || width() + dotsWidth > limit)) {
        laidItems.pop_back();
    }
    laidItems.insert(laidItems.end(), dots.begin(), dots.end());
}

// Returns the index of the first hidden character, using whichever of the two limits is stricter.
// Showing one word of "Hi you" gives 2; a word count at or above the total adds no limit.
int TextLayout::VisibleLimit() const {
    int limit = std::max(visibleCharacters, 0);
    if (visibleWords < static_cast<int>(wordEnds.size())) {
        limit = std::min(limit, visibleWords <= 0 ? 0 : wordEnds[visibleWords - 1]);
    }
    return limit;
}

Rgba8 TextLayout::ItemColour(const Item& item) const {
    const MarkupStyle& style =
        markup.styles[markup.characters.empty() ? 0 : markup.characters[item.character].style];
    Rgba8 result = style.colour.value_or(colour);
    // The layout's alpha multiplies into styled text as well, so fading the whole text also fades
    // coloured parts. A layout alpha of 128 with a style alpha of 128 gives 64.
    const int alpha = colour.a * (style.colour ? style.colour->a : 255) / 255 * style.alpha / 255;
    result.a = static_cast<std::uint8_t>(alpha);
    return result;
}

// Relies on `lines` and `breaking.lines` matching index for index, as Layout leaves them. Hidden
// characters still advance the pen, so text does not move as more of it is revealed.
void TextLayout::EmitQuads() {
    quads.clear();
    const int limit = VisibleLimit();
    const FontMetrics& m = font->Metrics();
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const PlacedLine& placed = breaking.lines[l];
        float pen = lines[l].x;
        for (int i = placed.begin; i < placed.end; ++i) {
            const Item& item = laidItems[i];
            const float advance = ItemAdvance(item, laidSize);
            const float pixels = ItemSize(item, laidSize);
            TextQuad quad{
                .colour = ItemColour(item), .character = item.character, .line = static_cast<int>(l)};
            if (item.character >= limit || item.isSpace || item.isBreak) {
                // nothing to draw
            } else if (item.sprite >= 0) {
                if (!sprites) {
                    continue;
                }
                const Sprite& sprite = sprites->Find(markup.sprites[item.sprite]);
                quad.position = {pen, lines[l].baseline - m.descender * pixels, advance,
                                 (m.ascender + m.descender) * pixels};
                quad.uv = sprite.uv;
                quad.page = sprite.page;
                quad.kind = TextQuadKind::Sprite;
                // White keeps the sprite's own colours; the alpha still follows the text's fade.
                quad.colour = {255, 255, 255, quad.colour.a};
                quads.push_back(quad);
            } else if (const GlyphImage& image = item.font->Glyph(item.glyph); !image.IsEmpty()) {
                // Glyph images are stored at FontCache::BaseSize, so k converts their pixels to
                // the drawn size. Advances and offsets are in units of the font size and are
                // multiplied by `pixels` instead.
                const float k = pixels / FontCache::BaseSize;
                const float h = static_cast<float>(image.rect.height) * k;
                const float top = lines[l].baseline + item.offsetY * pixels + image.top * k;
                quad.position = {pen + item.offsetX * pixels + image.left * k, top - h,
                                 static_cast<float>(image.rect.width) * k, h};
                quad.uv = image.uv;
                quad.page = image.page;
                quad.scale = k;
                quads.push_back(quad);
            }
            pen += advance;
        }
    }
}

} // namespace Engine
