/*
 * Shapes short strings in the fixture's faces and checks the runs that come back. A run holds the
 * decoded text, its glyphs with their clusters and advances in ems, and the total advance. Runs
 * are shared: the same text in the same face yields the same pointer, and ShapeCount tells how
 * often shaping really ran.
 */
#include "TextFixture.h"

#include <algorithm>
#include <string>

namespace Engine {
namespace {

using Testing::TextFixture;
using TextShaperTest = TextFixture;

TEST_F(TextShaperTest, HelloShapesToFiveGlyphsMovingRight) {
    const auto run = shaper.Shape(bold, std::string_view("Hello"));
    ASSERT_EQ(run->glyphs.size(), 5u);
    float x = 0;
    for (std::size_t i = 0; i < run->glyphs.size(); ++i) {
        EXPECT_EQ(run->glyphs[i].cluster, i);
        EXPECT_NE(run->glyphs[i].glyph, 0u) << "every letter of Hello is in the face";
        EXPECT_GT(run->glyphs[i].advance, 0.2f);
        x += run->glyphs[i].advance;
    }
    EXPECT_FLOAT_EQ(run->advance, x);
    EXPECT_GT(run->advance, 2.0f) << "five letters span more than two ems";
}

TEST_F(TextShaperTest, MalformedUtf8ShapesAsReplacementCharacters) {
    const struct {
        std::string utf8;
        std::u32string codes;
    } cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", U"a\u00E9\u20AC\U0001F600"},
        {"\xFF", U"\uFFFD"},
        {"a\xC3", U"a\uFFFD"},     // cut short at the end
        {"\xE2\x82z", U"\uFFFDz"}, // one replacement for the broken sequence
    };
    for (const auto& c : cases) {
        const auto run = shaper.Shape(bold, std::string_view(c.utf8));
        EXPECT_EQ(run->text, c.codes) << testing::PrintToString(c.utf8);
        EXPECT_EQ(run->glyphs.size(), c.codes.size());
    }
    // Only the kind of result is pinned here, not how many replacements each sequence gives:
    // whatever the count, no other character may slip out, and each one gets a glyph.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80\x80"}) {
        const auto run = shaper.Shape(bold, std::string_view(bad));
        ASSERT_FALSE(run->text.empty());
        EXPECT_TRUE(std::all_of(run->text.begin(), run->text.end(), [](char32_t c) { return c == 0xFFFD; }));
        EXPECT_EQ(run->glyphs.size(), run->text.size());
    }
}

TEST_F(TextShaperTest, ShapesEachTextOnceAndPerFace) {
    const auto first = shaper.Shape(bold, std::string_view("Upgrade"));
    const auto again = shaper.Shape(bold, std::string_view("Upgrade"));
    EXPECT_EQ(first.get(), again.get());
    EXPECT_EQ(shaper.ShapeCount(), 1u);
    shaper.Shape(black, std::string_view("Upgrade"));
    EXPECT_EQ(shaper.ShapeCount(), 2u);
}

TEST_F(TextShaperTest, BoundedCacheStartsAfreshWhenFull) {
    // Room for two runs: "a" and "b" fill it, "c" empties it to make space, so the second "a" is
    // shaped again and the count reaches 4 instead of 3.
    TextShaper small(2);
    for (const char* text : {"a", "b", "c", "a"}) {
        small.Shape(bold, std::string_view(text));
    }
    EXPECT_EQ(small.ShapeCount(), 4u) << "\"a\" was dropped when the cache filled";
}

TEST_F(TextShaperTest, MissingGlyphDrawsTheFacesBox) {
    const auto run = shaper.Shape(bold, std::u32string_view(U"\u4E00"));
    ASSERT_EQ(run->glyphs.size(), 1u);
    EXPECT_EQ(run->glyphs[0].glyph, 0u);
    // Glyph 0 must have an image wider than the spread on its two sides together, or the box would
    // have no body of its own.
    const GlyphImage& box = bold.Glyph(0);
    EXPECT_FALSE(box.IsEmpty());
    EXPECT_GT(box.rect.width, 2 * FontCache::Spread);
}

} // namespace
} // namespace Engine
