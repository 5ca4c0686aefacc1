#pragma once

#include "engine/sprite/Bitmap.h"
#include "engine/text/Font.h"
#include "engine/text/TextMarkup.h"
#include "engine/text/TextShaper.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Engine {

class SpriteAtlas;

enum class HorizontalAlignment : std::uint8_t { Left, Centre, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

/// What happens to lines that do not fit the box's height (and, unwrapped, its width).
enum class TextOverflow : std::uint8_t {
    Overflow, // drawn past the box
    Truncate, // lines past the bottom are dropped
    Ellipsis, // as Truncate, and the last line shown ends in "…"
};

enum class TextQuadKind : std::uint8_t { Glyph, Sprite };

/// One rectangle to draw. Glyph quads sample the font cache's atlas, sprite quads the sprite
/// atlas; `uv.y` is the image's top row. `scale` is screen pixels per atlas texel, from which a
/// distance-field shader finds its edge width: an outline of w pixels is the field's level
/// 128 - w * 128 / (Spread * scale). The field reaches Spread * scale pixels outside the glyph,
/// which bounds the width of outlines and shadows at small sizes.
struct TextQuad {
    FloatRect position; // pixels in the box, y up from its lower left
    FloatRect uv;
    int page = 0;
    Rgba8 colour;
    TextQuadKind kind = TextQuadKind::Glyph;
    float scale = 1;
    int character = 0; // index among the text's characters, tags removed
    int line = 0;
};

struct TextLine {
    float x = 0;        // left end of the ink, after alignment
    float top = 0;      // y of the line box's top
    float baseline = 0; // y
    float width = 0;    // trailing spaces not included
    float height = 0;
    int firstCharacter = 0;
    int endCharacter = 0; // one past the last
};

struct TextMetrics {
    float width = 0;    // the widest line
    float height = 0;   // all lines, at the line spacing
    float fontSize = 0; // after auto-size
    int lineCount = 0;
    int characterCount = 0; // characters after tags are removed; a sprite counts one
    int wordCount = 0;
    bool isTruncated = false; // some lines or characters did not fit and were left out
};

/// Rich text laid out in a box: tags, wrapping by words, alignment, auto-size, overflow, and the
/// visible characters or words of a typewriter. Setters that change nothing do nothing; text is
/// shaped again only when it changes, and laid out again only when something it depends on does.
class TextLayout {
public:
    static constexpr int All = std::numeric_limits<int>::max();

    /// Sprites are looked up in `sprites` when given; without it, a sprite tag draws nothing.
    TextLayout(TextShaper& shaper, Font& font, SpriteAtlas* sprites = nullptr);

    void SetText(std::string_view text);
    void SetFont(Font& font);
    /// The face that <b> selects; without one, <b> keeps the text's face.
    void SetHeavyFont(Font* font);
    void SetRichText(bool enabled);
    void SetFontSize(float pixels);
    void SetColour(Rgba8 colour);
    /// Width 0 does not wrap and aligns to the widest line; height 0 fits the text.
    void SetBox(float width, float height);
    void SetWrap(bool enabled);
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    /// Times the face's own line height.
    void SetLineSpacing(float factor);
    /// Picks the largest size in [minimum, maximum] at which the text fits the box without
    /// breaking a word; all tagged sizes scale with it.
    void SetAutoSize(bool enabled, float minimum, float maximum);
    void SetOverflow(TextOverflow mode);
    void SetVisibleCharacters(int count);
    void SetVisibleWords(int count);

    [[nodiscard]] const std::string& Text() const { return text; }
    [[nodiscard]] float FontSize() const { return fontSize; }

    [[nodiscard]] const std::vector<TextQuad>& Quads();
    [[nodiscard]] const std::vector<TextLine>& Lines();
    [[nodiscard]] const TextMetrics& Metrics();
    /// The width of the widest line, unwrapped, at the font size.
    [[nodiscard]] float PreferredWidth();
    /// The height of the text wrapped at `width`, at the font size.
    [[nodiscard]] float PreferredHeight(float width);

    /// How many times the layout was computed, so that tests can see caching work.
    [[nodiscard]] int LayoutCount() const { return layoutCount; }

private:
    enum class Stage : std::uint8_t { Ready, Quads, Layout, Shape, Parse };

    struct Item {
        std::uint32_t glyph = 0;
        Font* font = nullptr;
        int character = 0;
        float advance = 0; // ems, or the sprite's aspect
        float offsetX = 0;
        float offsetY = 0;
        bool isSpace = false;
        bool isBreak = false;
        int sprite = -1;
    };
    struct PlacedLine {
        int begin = 0; // items
        int end = 0;
        float width = 0;
        float ascent = 0;
        float descent = 0;
        float height = 0;
    };
    struct Breaking {
        std::vector<PlacedLine> lines;
        float width = 0;
        float height = 0;
        bool brokeWord = false;
    };

    void Invalidate(Stage stage);
    void Update();
    void Parse();
    void Shape();
    void AddRun(Font& font, int begin, int end);
    void Layout();
    void EmitQuads();

    [[nodiscard]] float ItemSize(const Item& item, float size) const;
    [[nodiscard]] float ItemAdvance(const Item& item, float size) const;
    [[nodiscard]] Breaking Break(float size, float width) const;
    void Measure(PlacedLine& line, float size, const std::vector<Item>& from) const;
    [[nodiscard]] float FitSize() const;
    void ApplyOverflow(Breaking& breaking, float size);
    void AddEllipsis(PlacedLine& line, float size);
    [[nodiscard]] int VisibleLimit() const;
    [[nodiscard]] Rgba8 ItemColour(const Item& item) const;

    TextShaper& shaper;
    Font* font;
    Font* heavyFont = nullptr;
    SpriteAtlas* sprites;

    std::string text;
    bool richText = true;
    float fontSize = 36;
    Rgba8 colour;
    float boxWidth = 0;
    float boxHeight = 0;
    bool wrap = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    float lineSpacing = 1;
    bool autoSize = false;
    float minimumSize = 12;
    float maximumSize = 72;
    TextOverflow overflow = TextOverflow::Overflow;
    int visibleCharacters = All;
    int visibleWords = All;

    Stage stage = Stage::Parse;
    Markup markup;
    std::vector<Item> items;
    std::vector<Item> laidItems; // items with an ellipsis where one was added
    Breaking breaking;
    float laidSize = 0;
    std::vector<int> wordEnds; // one past each word's last character
    std::vector<TextQuad> quads;
    std::vector<TextLine> lines;
    TextMetrics metrics;
    float preferredWidth = -1;
    float preferredHeightWidth = -1;
    float preferredHeight = 0;
    int layoutCount = 0;
};

} // namespace Engine
