/*
 * Loads real font files through a FontCache and checks the glyph images that its fonts place in
 * the cache's shared atlas. A TextShaper first turns text into glyph numbers, since Font::Glyph
 * takes a number and not a character. The image it returns names the page and rectangle where the
 * glyph's distance field can be read.
 */
#include "engine/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/text/TextShaper.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FontTest, GlyphFieldIsInsideHighOutsideLow) {
    FontCache fonts;
    Font& font = fonts.Load("Black", VANTREL_FONT_BLACK);
    TextShaper shaper;
    const GlyphImage& l = font.Glyph(shaper.Shape(font, std::string_view("l"))->glyphs[0].glyph);
    ASSERT_FALSE(l.IsEmpty());
    const Bitmap& page = fonts.Atlas().Page(l.page);
    const int row = l.rect.y + l.rect.height / 2;
    // Field values rise from outside to inside, with the outline near 128, so the limits of 40 and
    // 180 leave a wide margin on both sides.
    EXPECT_LT(*page.At(l.rect.x, row), 40) << "the field's border is well outside the stem";
    EXPECT_GT(*page.At(l.rect.x + l.rect.width / 2, row), 180) << "the stem's middle is well inside";
    EXPECT_LT(l.left, 0) << "the field reaches left of the pen by its spread";
    EXPECT_GT(l.top, 0.6f * FontCache::BaseSize);
}

TEST(FontTest, SpaceHasNoImage) {
    FontCache fonts;
    Font& font = fonts.Load("Bold", VANTREL_FONT_BOLD);
    TextShaper shaper;
    EXPECT_TRUE(font.Glyph(shaper.Shape(font, std::string_view(" "))->glyphs[0].glyph).IsEmpty());
}

TEST(FontTest, AtlasOpensPagesAsGlyphsFillIt) {
    FontCache fonts(256);
    Font& font = fonts.Load("Bold", VANTREL_FONT_BOLD);
    TextShaper shaper;
    const auto run =
        shaper.Shape(font, std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The images are kept by value, so every pair can be compared once all the letters have been
    // placed.
    std::vector<GlyphImage> images;
    for (const ShapedGlyph& glyph : run->glyphs) {
        images.push_back(font.Glyph(glyph.glyph));
    }
    EXPECT_GT(fonts.Atlas().PageCount(), 1);
    for (std::size_t i = 0; i < images.size(); ++i) {
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            EXPECT_FALSE(images[i].page == images[j].page && images[i].rect.Overlaps(images[j].rect))
                << i << " " << j;
        }
    }
}

TEST(FontTest, NamesIgnoreCaseAndUnknownOnesFail) {
    FontCache fonts;
    Font& font = fonts.Load("Bold", VANTREL_FONT_BOLD);
    // Comparing addresses proves that the lookup returns the loaded font itself and not a second
    // one.
    EXPECT_EQ(&fonts.Get("bOLD"), &font);
    EXPECT_THROW((void)fonts.Get("Light"), KeyNotFoundError);
    EXPECT_THROW(fonts.Load("BOLD", VANTREL_FONT_BOLD), DuplicateKeyError);
    // A file that cannot be opened and a file that opens but holds no font are told apart by
    // exception type.
    EXPECT_THROW(fonts.Load("Gone", "/nonexistent/font.ttf"), IoError);
    EXPECT_THROW(fonts.Load("NotAFont", VANTREL_SOURCE_DIR "/CMakeLists.txt"), FormatError);
}

} // namespace
} // namespace Engine
