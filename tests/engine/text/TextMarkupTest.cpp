/*
 * Checks how tagged text is split into characters, styles and sprite names. The parser's result
 * holds one entry per visible character, which points into shared style and sprite lists, and two
 * small helpers read the plain text or one character's style from it. Tags that are malformed,
 * unknown or unmatched stay in the text as written.
 */
#include "engine/text/TextMarkup.h"

#include <gtest/gtest.h>
#include <string>

namespace Engine {
namespace {

std::u32string Plain(const Markup& markup) {
    std::u32string codes;
    for (const auto& character : markup.characters) {
        codes.push_back(character.code);
    }
    return codes;
}

// The index counts characters left after tags are removed; at() throws if it runs past the end.
const MarkupStyle& StyleAt(const Markup& markup, std::size_t index) {
    return markup.styles[markup.characters.at(index).style];
}

TEST(TextMarkupTest, TagsAreRemovedAndNonsenseIsKept) {
    const struct {
        const char* text;
        std::u32string plain;
    } cases[] = {
        {"<color=#FF0000>red</color>", U"red"},
        {"a<br>b<BR/>c", U"a\nb\nc"},
        {"<b>x</b><size=50%>y</size><alpha=#80>z</alpha>", U"xyz"},
        {"<color=#FF0000 no end", U"<color=#FF0000 no end"},
        {"<wobble>hi</wobble>", U"<wobble>hi</wobble>"},
        {"stray</color>", U"stray</color>"},
        {"<color=#12>bad</color>", U"<color=#12>bad</color>"},
        {"<size=-3>neg</size>", U"<size=-3>neg</size>"},
        {"2 < 3 <b>x", U"2 < 3 x"},
        {"<<b>>", U"<>"},
        {"<>", U"<>"},
        {"<sprite name=\"coin\"> 5", U"\uFFFC 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Plain(ParseMarkup(c.text)), c.plain) << c.text;
    }
}

// Nested colours restore the one around them: after "c" the half-transparent red returns, and
// after "d" there is none.
TEST(TextMarkupTest, ColourAppliesUntilItsTagCloses) {
    const Markup markup = ParseMarkup("a<color=#FF000080>b<color=coin>c</color>d</color>e");
    EXPECT_FALSE(StyleAt(markup, 0).colour);
    EXPECT_EQ(StyleAt(markup, 1).colour, (Rgba8{255, 0, 0, 128}));
    EXPECT_EQ(StyleAt(markup, 2).colour, (Rgba8{0xFF, 0xCB, 0x2E, 255}));
    EXPECT_EQ(StyleAt(markup, 3).colour, (Rgba8{255, 0, 0, 128}));
    EXPECT_FALSE(StyleAt(markup, 4).colour);
}

TEST(TextMarkupTest, UnclosedTagAppliesToTheEnd) {
    const Markup markup = ParseMarkup("<b><size=20>big");
    EXPECT_TRUE(StyleAt(markup, 2).heavy);
    EXPECT_EQ(StyleAt(markup, 2).size, 20);
}

// Closing the outer tag also drops the alpha set inside it, so "c" is back at 255.
TEST(TextMarkupTest, ClosingAnOuterTagClosesTheInnerOnes) {
    const Markup markup = ParseMarkup("<b>a<alpha=#40>b</b>c");
    EXPECT_EQ(StyleAt(markup, 1).alpha, 0x40);
    EXPECT_FALSE(StyleAt(markup, 2).heavy);
    EXPECT_EQ(StyleAt(markup, 2).alpha, 255);
}

// Half of half gives a scale of 0.25, with size 0 meaning that no absolute size is set. After a
// size of 30, the half is taken at once and stored as 15.
TEST(TextMarkupTest, RelativeSizesCompound) {
    const Markup markup = ParseMarkup("<size=50%><size=50%>a</size></size><size=30><size=50%>b");
    EXPECT_FLOAT_EQ(StyleAt(markup, 0).sizeScale, 0.25f);
    EXPECT_EQ(StyleAt(markup, 0).size, 0);
    EXPECT_FLOAT_EQ(StyleAt(markup, 1).size, 15);
}

TEST(TextMarkupTest, SpriteNamesInEveryWrittenForm) {
    const Markup markup = ParseMarkup("<sprite name=\"Coin\"><sprite name=gem><sprite=gear><sprite=\"x y\">");
    EXPECT_EQ(markup.sprites, (std::vector<std::string>{"Coin", "gem", "gear"}));
    // Index 2 is "gear", the third name in order of appearance.
    EXPECT_EQ(markup.characters[2].sprite, 2);
    EXPECT_EQ(markup.characters[3].code, U'<') << "a name with a space is no name";
}

TEST(TextMarkupTest, PlainModeKeepsEveryTag) {
    EXPECT_EQ(Plain(ParseMarkup("<b>x</b>", false)), U"<b>x</b>");
}

// Names ignore case and six digits imply full alpha; short or invalid forms give no value.
TEST(TextMarkupTest, ColoursByHexAndName) {
    EXPECT_EQ(ParseColour("#2F6FD0"), (Rgba8{0x2F, 0x6F, 0xD0, 255}));
    EXPECT_EQ(ParseColour("GEM"), (Rgba8{0xB0, 0x5C, 0xF0, 255}));
    EXPECT_FALSE(ParseColour("#GG0000"));
    EXPECT_FALSE(ParseColour("#FFF"));
    EXPECT_FALSE(ParseColour("mauve"));
}

} // namespace
} // namespace Engine
