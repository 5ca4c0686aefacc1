/*
 * Checks how text is broken into lines, sized, aligned, cut short and turned into quads. A test
 * sets up a layout through its setters and then reads Lines, Metrics or Quads, which reflect the
 * settings made so far. Expected heights come from the font's own metrics times the size, so they
 * follow the face in use, and widths get a small tolerance for rounding. Counters on the layout
 * and the shaper show which changes cause new work and which reuse earlier results.
 */
#include "TextFixture.h"
#include "engine/sprite/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

using TextLayoutTest = Testing::TextFixture;

// Plain ASCII with single spaces and no tags, so a character index is also a byte offset, and a
// wrapped line must begin right after a space.
constexpr const char* Sentence = "Train recruits faster and earn more coins every minute";

// The characters that a line shows, as text, for readable failures.
std::string LineText(const std::string& plain, const TextLine& line) {
    // The range is half open: endCharacter is one past the last character. Indexing bytes this way
    // holds only for text like Sentence.
    return plain.substr(line.firstCharacter, line.endCharacter - line.firstCharacter);
}

TEST_F(TextLayoutTest, WrapsByWordsWithinTheWidth) {
    TextLayout layout = MakeLayout(Sentence);
    layout.SetBox(300, 0);
    const auto& lines = layout.Lines();
    ASSERT_GT(lines.size(), 2u);
    const std::string plain = Sentence;
    for (const TextLine& line : lines) {
        EXPECT_LE(line.width, 300.01f) << LineText(plain, line);
        // A line begins at the start of the text or just after a space, so no word is split and
        // the space at a break is not carried to the next line.
        EXPECT_TRUE(line.firstCharacter == 0 || plain[line.firstCharacter - 1] == ' ')
            << LineText(plain, line);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The y axis points up, so the earlier baseline is the larger one and the difference is
        // one positive line height.
        EXPECT_NEAR(lines[i - 1].baseline - lines[i].baseline, 40 * bold.Metrics().lineHeight, 0.01f);
    }
    for (const TextQuad& quad : layout.Quads()) {
        // A glyph's quad is larger than its ink because it includes the margin of the distance
        // field. At 40 px the allowance is 8 px, so an edge may reach 308.
        EXPECT_LE(quad.position.Right(), 300 + 40 * 0.2f) << "only a field's spread may pass the box";
    }
}

// With no space to break at, the word is split between characters. The second check makes sure
// that every line takes at least one character, without which breaking could not advance.
TEST_F(TextLayoutTest, BreaksAWordLongerThanTheBox) {
    TextLayout layout = MakeLayout("Supercalifragilisticexpialidocious");
    layout.SetBox(150, 0);
    EXPECT_GT(layout.Lines().size(), 2u);
    for (const TextLine& line : layout.Lines()) {
        EXPECT_LE(line.width, 150.01f);
        EXPECT_GT(line.endCharacter, line.firstCharacter);
    }
}

// A break counts as one character, whether tag or newline: "one" is 0 to 2, the break is 3 and
// "two" starts at 4. The break that ends the text still opens a line, which makes five lines with
// the last one empty.
TEST_F(TextLayoutTest, LineBreakTagsAndNewlinesStartLines) {
    TextLayout layout = MakeLayout("one<br>two\nthree<br><br>");
    EXPECT_EQ(layout.Metrics().lineCount, 5);
    EXPECT_EQ(layout.Lines()[1].firstCharacter, 4);
    EXPECT_EQ(layout.Lines()[4].width, 0);
}

TEST_F(TextLayoutTest, PreferredSizesFollowTheText) {
    TextLayout layout = MakeLayout(Sentence);
    const float lineHeight = 40 * bold.Metrics().lineHeight;
    const float wide = layout.PreferredWidth();
    // The extra pixel keeps rounding from wrapping the text at exactly its own width.
    EXPECT_NEAR(layout.PreferredHeight(wide + 1), lineHeight, 0.01f);
    float previous = 0;
    for (float width : {wide / 2, wide / 3, wide / 5}) {
        const float height = layout.PreferredHeight(width);
        EXPECT_GT(height, previous) << width;
        // std::remainder gives the distance to the nearest multiple, of either sign, so a height a
        // hair under a whole number of lines still passes; fmod would return almost a full line
        // there.
        EXPECT_NEAR(std::remainder(height, lineHeight), 0, 0.01f) << "whole lines";
        previous = height;
    }
    layout.SetBox(wide / 3, 0);
    // Asking for a height at some width and laying out in a box of that width must agree, or
    // callers that size a box beforehand would get it wrong.
    EXPECT_NEAR(layout.Metrics().height, layout.PreferredHeight(wide / 3), 0.01f);
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFits) {
    TextLayout layout = MakeLayout(Sentence);
    layout.SetBox(400, 150);
    layout.SetAutoSize(true, 10, 120);
    const TextMetrics& metrics = layout.Metrics();
    EXPECT_LT(metrics.fontSize, 120);
    EXPECT_GT(metrics.fontSize, 10);
    EXPECT_LE(metrics.height, 150.01f);
    EXPECT_LE(metrics.width, 400.01f);

    // A fixed size one pixel above the chosen one must overflow the same box, which shows that the
    // search stopped within a pixel of the limit and not merely at some size that fits.
    TextLayout bigger = MakeLayout(Sentence, metrics.fontSize + 1);
    bigger.SetBox(400, 150);
    EXPECT_GT(bigger.Metrics().height, 150) << "one pixel more would not fit";

    layout.SetText("Go");
    EXPECT_EQ(layout.Metrics().fontSize, 120) << "short text takes the largest size";
}

// The box is tall enough that a larger size would fit if the word could continue on a second line.
// The width has to limit the size instead, so the word stays whole.
TEST_F(TextLayoutTest, AutoSizeDoesNotSplitWords) {
    TextLayout layout = MakeLayout("Marshaling");
    layout.SetBox(200, 400);
    layout.SetAutoSize(true, 10, 200);
    EXPECT_EQ(layout.Metrics().lineCount, 1);
    EXPECT_LE(layout.Metrics().width, 200.01f);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    const struct {
        HorizontalAlignment h;
        VerticalAlignment v;
        float x; // the line's x over the room left beside it
        float y; // the text's top over the room left below it, from the box's bottom
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 1},
        {HorizontalAlignment::Centre, VerticalAlignment::Middle, 0.5f, 0.5f},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 1, 0},
    };
    for (const auto& c : cases) {
        TextLayout layout = MakeLayout("Coins");
        layout.SetBox(500, 300);
        layout.SetAlignment(c.h, c.v);
        const TextLine& line = layout.Lines().at(0);
        EXPECT_NEAR(line.x, c.x * (500 - line.width), 0.01f);
        // Top is the line's upper edge measured up from the box's bottom. Top alignment gives 300,
        // bottom alignment gives the line's own height, and the middle falls halfway between.
        EXPECT_NEAR(line.top, line.height + c.y * (300 - line.height), 0.01f);
    }
}

// A colour tag replaces the layout's colour, alpha included: 0x80 is 128. An alpha tag replaces
// alpha alone, so "d" has the layout's 10, 20, 30 with 0x40, which is 64.
TEST_F(TextLayoutTest, ColourTagsColourTheirGlyphs) {
    TextLayout layout = MakeLayout("a<color=#FF000080>bc</color><alpha=#40>d");
    layout.SetColour({10, 20, 30, 255});
    const auto& quads = layout.Quads();
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].colour, (Rgba8{10, 20, 30, 255}));
    EXPECT_EQ(quads[1].colour, (Rgba8{255, 0, 0, 128}));
    EXPECT_EQ(quads[2].colour, (Rgba8{255, 0, 0, 128}));
    EXPECT_EQ(quads[3].colour, (Rgba8{10, 20, 30, 64}));
}

TEST_F(TextLayoutTest, SizeAndHeavyTagsChangeGlyphs) {
    TextLayout layout = MakeLayout("H<size=200%>H</size><b>H");
    const auto& quads = layout.Quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(quads[1].position.height, 2 * quads[0].position.height, 0.01f);
    // The largest size on a line sets its height: the middle H is 80 px, so the line is at least
    // 80 px times the face's line height.
    EXPECT_GT(layout.Lines()[0].height, 80 * bold.Metrics().lineHeight - 0.01f);
    EXPECT_NE(quads[2].uv, quads[0].uv) << "the heavy H is another glyph";
}

TEST_F(TextLayoutTest, UnclosedAndUnknownTagsShowAsText) {
    TextLayout layout = MakeLayout("<color=#FF0000 <what>");
    // The unclosed tag gives 14 characters, the space one and the unknown tag six.
    EXPECT_EQ(layout.Metrics().characterCount, 21);
    EXPECT_EQ(layout.Quads().size(), 20u) << "every character but the space draws";
}

// 0xFF can never start a character. 0xC3 promises a second byte, but "(" is not a continuation, so
// 0xC3 is replaced by itself and the bracket is kept: o, k, two replacements and "(".
TEST_F(TextLayoutTest, MalformedUtf8LaysOutAsReplacementBoxes) {
    TextLayout layout = MakeLayout("ok\xFF\xC3(");
    EXPECT_EQ(layout.Metrics().characterCount, 5);
    EXPECT_EQ(layout.Quads().size(), 5u);
}

TEST_F(TextLayoutTest, VisibleCharactersAndWordsKeepTheLayout) {
    TextLayout layout = MakeLayout("one two three");
    const float fullWidth = layout.Metrics().width;
    EXPECT_EQ(layout.Metrics().wordCount, 3);
    // Spaces count as characters but draw no quad: five characters are "one t", which is four
    // quads. When both limits are set the tighter one wins, so five characters and one word show
    // three.
    const struct {
        int characters;
        int words;
        std::size_t quads;
    } cases[] = {{TextLayout::All, TextLayout::All, 11},
                 {0, TextLayout::All, 0},
                 {5, TextLayout::All, 4},
                 {TextLayout::All, 1, 3},
                 {TextLayout::All, 2, 6},
                 {5, 1, 3},
                 {TextLayout::All, 0, 0}};
    for (const auto& c : cases) {
        layout.SetVisibleCharacters(c.characters);
        layout.SetVisibleWords(c.words);
        EXPECT_EQ(layout.Quads().size(), c.quads) << c.characters << " " << c.words;
        EXPECT_EQ(layout.Metrics().width, fullWidth);
    }
    EXPECT_EQ(layout.LayoutCount(), 1) << "revealing text does not lay it out again";
}

TEST_F(TextLayoutTest, EllipsisEndsTextThatDoesNotFit) {
    TextLayout layout = MakeLayout(Sentence);
    layout.SetWrap(false);
    layout.SetBox(250, 0);
    layout.SetOverflow(TextOverflow::Ellipsis);
    EXPECT_TRUE(layout.Metrics().isTruncated);
    EXPECT_LE(layout.Metrics().width, 250.01f);
    // Quads are matched to a glyph by its rectangle in the atlas, so the ellipsis is shaped first
    // to learn its glyph index.
    const auto dots = shaper.Shape(bold, std::u32string_view(U"\u2026"))->glyphs.at(0).glyph;
    EXPECT_EQ(layout.Quads().back().uv, bold.Glyph(dots).uv);

    layout.SetWrap(true);
    // Now the height is the limit: two lines fit in 100 px, and the dots close the second one.
    layout.SetBox(250, 100);
    EXPECT_EQ(layout.Metrics().lineCount, 2);
    EXPECT_LE(layout.Metrics().height, 100);
    EXPECT_EQ(layout.Quads().back().uv, bold.Glyph(dots).uv);

    // Truncating keeps the same two lines but ends them without dots; overflowing ignores the
    // height and reports nothing as cut.
    layout.SetOverflow(TextOverflow::Truncate);
    EXPECT_EQ(layout.Metrics().lineCount, 2);
    EXPECT_NE(layout.Quads().back().uv, bold.Glyph(dots).uv);

    layout.SetOverflow(TextOverflow::Overflow);
    EXPECT_GT(layout.Metrics().height, 100);
    EXPECT_FALSE(layout.Metrics().isTruncated);
}

TEST_F(TextLayoutTest, EqualValuesChangeNothing) {
    TextLayout layout = MakeLayout("Level 12");
    layout.SetBox(300, 100);
    (void)layout.Quads();
    // Taken after the first Quads call, when the text has been shaped, so that later counts show
    // extra work alone.
    const std::size_t shaped = shaper.ShapeCount();
    for (int frame = 0; frame < 3; ++frame) {
        layout.SetText("Level 12");
        layout.SetFontSize(40);
        layout.SetBox(300, 100);
        // The empty colour and the left and top alignment were never set before, so this also
        // shows that they equal the starting values.
        layout.SetColour({});
        layout.SetAlignment(HorizontalAlignment::Left, VerticalAlignment::Top);
        (void)layout.Quads();
    }
    EXPECT_EQ(layout.LayoutCount(), 1);
    layout.SetColour({1, 2, 3, 255});
    (void)layout.Quads();
    EXPECT_EQ(layout.LayoutCount(), 1) << "a colour only paints the quads again";
    layout.SetFontSize(50);
    (void)layout.Quads();
    EXPECT_EQ(layout.LayoutCount(), 2);
    EXPECT_EQ(shaper.ShapeCount(), shaped) << "shapes are in ems and serve every size";
    layout.SetText("Level 13");
    (void)layout.Quads();
    EXPECT_EQ(shaper.ShapeCount(), shaped + 1);
}

TEST_F(TextLayoutTest, InlineSpritesTakeTheLinesHeight) {
    SpriteAtlas sprites(256);
    Bitmap wide(32, 16, 4);
    sprites.AddBitmap("coin", wide);
    TextLayout layout(shaper, bold, &sprites);
    layout.SetFontSize(40);
    layout.SetText("5 <sprite name=\"COIN\"> <sprite=nothing>");
    const auto& quads = layout.Quads();
    ASSERT_EQ(quads.size(), 3u);
    // The descender is a positive distance below the baseline here, so adding it to the ascender
    // gives the full height of the face. The 32 by 16 bitmap keeps its 2:1 shape at that height,
    // and its lower edge sits one descender under the baseline.
    const float extent = 40 * (bold.Metrics().ascender + bold.Metrics().descender);
    EXPECT_EQ(quads[1].kind, TextQuadKind::Sprite);
    EXPECT_NEAR(quads[1].position.height, extent, 0.01f);
    EXPECT_NEAR(quads[1].position.width, 2 * extent, 0.01f);
    EXPECT_NEAR(quads[1].position.y, layout.Lines()[0].baseline - 40 * bold.Metrics().descender, 0.01f);
    EXPECT_EQ(quads[1].uv, sprites.TryFind("coin")->uv);
    // The name is found whatever its case, but an unknown one draws the placeholder and records
    // one error.
    EXPECT_EQ(quads[2].uv, sprites.Placeholder().uv);
    EXPECT_EQ(sprites.TakeErrors().size(), 1u);

    // Without an atlas the sprite tag draws nothing, and only the "x" is left.
    TextLayout noAtlas = MakeLayout("<sprite=coin>x");
    EXPECT_EQ(noAtlas.Quads().size(), 1u);
}

// Empty text still has a line, so its preferred height is above zero while its width is zero.
TEST_F(TextLayoutTest, EmptyTextHasOneEmptyLine) {
    TextLayout layout = MakeLayout("");
    EXPECT_TRUE(layout.Quads().empty());
    EXPECT_EQ(layout.Metrics().lineCount, 1);
    EXPECT_GT(layout.PreferredHeight(100), 0);
    EXPECT_EQ(layout.PreferredWidth(), 0);
}

} // namespace
} // namespace Engine
