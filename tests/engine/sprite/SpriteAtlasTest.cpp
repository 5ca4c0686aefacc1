/*
 * Checks how rectangles are packed onto square pages, and how the sprite atlas built on that
 * packing turns SVG, PNG and raw bitmaps into named sprites. A sprite carries its page, pixel
 * rectangle, UVs and slice border, and the tests follow them back to the page's pixels to prove
 * that the right picture landed there. Strict calls such as AddSvg throw, while LoadFolder and
 * Find record problems that TakeErrors hands over and clears. The folder tests write their own
 * files into a temporary directory and delete it once loading is done.
 */
#include "engine/sprite/SpriteAtlas.h"

#include "engine/base/Errors.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace Engine {
namespace {

// The four slice numbers run left, bottom, right, top in drawing units, which is not the order of
// SliceBorder's fields. The blue strip along the top edge lets a test tell an upright picture from
// a flipped one.
constexpr const char* Square =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" data-slice="4 8 4 2">
  <rect x="0" y="0" width="32" height="32" fill="#FF0000"/>
  <rect x="0" y="0" width="32" height="4" fill="#0000FF"/>
</svg>)";

TEST(AtlasPagesTest, RandomRectanglesNeverOverlapAndStayOnTheirPage) {
    // The fixed seed makes a failure repeatable, and the generator runs on through the rounds so
    // that they get different sizes.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> side(1, 90);
    for (int round = 0; round < 20; ++round) {
        AtlasPages pages(256, 1);
        std::vector<AtlasPlace> places;
        for (int i = 0; i < 120; ++i) {
            const int w = side(random);
            const int h = side(random);
            places.push_back(pages.Allocate(w, h));
            ASSERT_EQ(places.back().rect.width, w);
            ASSERT_EQ(places.back().rect.height, h);
        }
        for (std::size_t i = 0; i < places.size(); ++i) {
            const PixelRect& r = places[i].rect;
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= 256 && r.y + r.height <= 256) << i;
            // Starting at i + 1 checks each pair once. Rectangles on different pages may share
            // coordinates, so the page is compared as well.
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                ASSERT_FALSE(places[i].page == places[j].page && r.Overlaps(places[j].rect))
                    << "round " << round << ": " << i << " and " << j;
            }
        }
        // 120 rectangles with sides averaging 45.5 cover roughly 248,000 pixels, several times the
        // 65,536 of one page.
        EXPECT_GT(pages.PageCount(), 1);
    }
}

TEST(AtlasPagesTest, PacksEqualSquaresTightly) {
    AtlasPages pages(128, 1);
    // Sixteen squares of 32 fill a 128 page exactly, 4 by 4, so a single wasted pixel or a gap
    // between them would push one onto page 1. The seventeenth has to open that page.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(pages.Allocate(32, 32).page, 0) << i;
    }
    EXPECT_EQ(pages.Allocate(32, 32).page, 1);
    // A side longer than the page can never fit, however many pages are opened, so it is refused,
    // as is a zero side.
    EXPECT_THROW(pages.Allocate(129, 1), ArgumentError);
    EXPECT_THROW(pages.Allocate(0, 5), ArgumentError);
}

// The pictures added together land on one page and draw in one batch: the newest page is tried
// first, and older ones only for what it cannot hold.
TEST(AtlasPagesTest, TriesTheNewestPageFirst) {
    AtlasPages pages(64, 1);
    EXPECT_EQ(pages.Allocate(60, 60).page, 0);
    EXPECT_EQ(pages.Allocate(40, 40).page, 1);
    EXPECT_EQ(pages.Allocate(4, 4).page, 1) << "the first page has room for it too";
    // This passes only if the 4 by 4 piece went beside the 40 by 40 one: the free strip below is
    // exactly 64 - 40 = 24 high and must still have its full width.
    EXPECT_EQ(pages.Allocate(64, 24).page, 1);
    // Page 1 now has only 40 rows free beside the large square, too few for a height of 50. Page 0
    // still has the 4 pixel strip next to its 60 by 60 piece.
    EXPECT_EQ(pages.Allocate(4, 50).page, 0) << "an older page takes what the newest cannot hold";
    EXPECT_EQ(pages.PageCount(), 2);
}

TEST(SpriteAtlasTest, SvgIsRasterisedAtTheAskedHeightWithItsBorder) {
    SpriteAtlas atlas(256);
    const Sprite& sprite = atlas.AddSvg("Square", Square, 64);
    EXPECT_EQ(sprite.rect.width, 64);
    EXPECT_EQ(sprite.rect.height, 64);
    // At 64 pixels for 32 units the scale is 2, so the drawing's 4 8 4 2 (left, bottom, right,
    // top) becomes left 8, top 4, right 8, bottom 16.
    EXPECT_EQ(sprite.border, (SliceBorder{8, 4, 8, 16}))
        << "left top right bottom, twice the drawing's units";
    const Bitmap& page = atlas.Pages().Page(sprite.page);
    // The blue strip is 4 units high, or 8 pixels here, so row 2 falls inside it and row 32 is
    // well into the red. Bytes 0, 2 and 3 are red, blue and alpha.
    const std::uint8_t* top = page.At(sprite.rect.x + 32, sprite.rect.y + 2);
    const std::uint8_t* middle = page.At(sprite.rect.x + 32, sprite.rect.y + 32);
    EXPECT_EQ((std::vector<int>{top[0], top[2], top[3]}), (std::vector<int>{0, 255, 255}))
        << "first row is the top";
    EXPECT_EQ((std::vector<int>{middle[0], middle[2], middle[3]}), (std::vector<int>{255, 0, 255}));
    // UVs are the pixel rectangle divided by the page side, so a height of 64 on a 256 page is
    // 0.25.
    EXPECT_FLOAT_EQ(sprite.uv.x, sprite.rect.x / 256.0f);
    EXPECT_FLOAT_EQ(sprite.uv.height, 64 / 256.0f);
}

// A map or a backdrop names its own height; one taller than a page is held to the page.
TEST(SpriteAtlasTest, SvgMayAskForItsOwnPixelHeight) {
    SpriteAtlas atlas(256);
    const std::string tall =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 20 40\" "
        "data-pixel-height=\"120\"><rect width=\"20\" height=\"40\" fill=\"#00f\"/></svg>";
    const Sprite& sprite = atlas.AddSvg("Tall", tall, 32);
    // The drawing's own 120 wins over the 32 passed in, and the width follows the 20 by 40 view
    // box: 120 * 20 / 40 = 60.
    EXPECT_EQ(sprite.rect.height, 120);
    EXPECT_EQ(sprite.rect.width, 60);
    std::string huge = tall;
    huge.replace(huge.find("120"), 3, "900");
    EXPECT_LE(atlas.AddSvg("Huge", huge, 32).rect.height, 256);
    std::string wrong = tall;
    // A height that is not a number is an error and does not fall back to the height passed in.
    wrong.replace(wrong.find("120"), 3, "big");
    EXPECT_THROW(atlas.AddSvg("Wrong", wrong, 32), FormatError);
}

TEST(SpriteAtlasTest, EdgesAreRepeatedIntoThePadding) {
    SpriteAtlas atlas(256);
    Bitmap rgba(3, 2, 4);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Red encodes the texel's place, 10 per column and 100 per row, so that a padding
            // pixel shows which edge texel it was copied from.
            rgba.At(x, y)[0] = static_cast<std::uint8_t>(10 * x + 100 * y);
            rgba.At(x, y)[3] = 255;
        }
    }
    const Sprite& sprite = atlas.AddBitmap("tiny", rgba);
    const Bitmap& page = atlas.Pages().Page(sprite.page);
    const PixelRect& r = sprite.rect;
    // The sprite's rectangle covers the picture alone, with the padding outside it. To the right
    // of row 1 the last column repeats, 10 * 2 + 100 = 120; below column 1 the last row does,
    // giving 110. The corner is checked by alpha, because its red of 0 would look the same as an
    // untouched pixel.
    for (int d = 1; d <= SpriteAtlas::Padding; ++d) {
        EXPECT_EQ(page.At(r.x - d, r.y)[0], 0);
        EXPECT_EQ(page.At(r.x + 2 + d, r.y + 1)[0], 120);
        EXPECT_EQ(page.At(r.x + 1, r.y - d)[0], 10);
        EXPECT_EQ(page.At(r.x + 1, r.y + 1 + d)[0], 110);
        EXPECT_EQ(page.At(r.x - d, r.y - d)[3], 255);
    }
}

TEST(SpriteAtlasTest, MissingSpriteIsAMagentaPlaceholderReportedOnce) {
    SpriteAtlas atlas(256);
    atlas.AddSvg("Coin", Square, 16);
    // Lookup ignores case, but the sprite keeps the name it was added under.
    EXPECT_EQ(atlas.Find("cOIN").name, "Coin");
    const Sprite& missing = atlas.Find("Ruby");
    EXPECT_TRUE(missing.isPlaceholder);
    // Asking again in another case counts as the same missing name, so one error stands for both
    // lookups. The first TakeErrors empties the list, which is why the second finds nothing.
    atlas.Find("RUBY");
    EXPECT_EQ(atlas.TakeErrors().size(), 1u);
    EXPECT_TRUE(atlas.TakeErrors().empty());
    const std::uint8_t* pixel = atlas.Pages().Page(missing.page).At(missing.rect.x, missing.rect.y);
    EXPECT_EQ((std::vector<int>{pixel[0], pixel[1], pixel[2], pixel[3]}),
              (std::vector<int>{255, 0, 255, 255}));
    // TryFind still returns null after Find has handed out a placeholder, so callers can use it to
    // test whether a sprite exists.
    EXPECT_EQ(atlas.TryFind("ruby"), nullptr);
    EXPECT_THROW(atlas.AddSvg("COIN", Square, 16), DuplicateKeyError);
}

// ASSERT_EQ leaves the function with a plain return, so this helper has to return void. Such a
// failure ends only the helper, and the calling test runs on.
void WriteFilledPng(const std::filesystem::path& file, int width, int height, Uint8 green) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, green, 0, 255));
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0);
    SDL_FreeSurface(surface);
}

std::filesystem::path NewFolder(const std::string& name) {
    // The process id keeps test programs running at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(SpriteAtlasTest, FolderLoadsSvgAndPngAndReportsBrokenFiles) {
    const auto folder = NewFolder("sprites");
    // Each stream is a temporary that closes at the end of its statement, so the contents are on
    // disk before LoadFolder reads them.
    std::ofstream(folder / "square.svg") << Square;
    std::ofstream(folder / "broken.png") << "not a picture";
    std::ofstream(folder / "button.slice") << "6 5 4 3";
    std::ofstream(folder / "notes.txt") << "ignored";
    WriteFilledPng(folder / "button.png", 20, 10, 200);

    SpriteAtlas atlas(256);
    atlas.LoadFolder(folder, 48);
    // Removing the folder before the first assertion means that a failed ASSERT, which returns at
    // once, leaves no files behind.
    std::filesystem::remove_all(folder);
    ASSERT_NE(atlas.TryFind("square"), nullptr);
    EXPECT_EQ(atlas.TryFind("square")->rect.height, 48);
    const Sprite* button = atlas.TryFind("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->rect.width, 20);
    // The .slice file beside the PNG supplies the border in the same left, bottom, right, top
    // order, in unscaled pixels: 6 5 4 3 becomes left 6, top 3, right 4, bottom 5.
    EXPECT_EQ(button->border, (SliceBorder{6, 3, 4, 5}));
    EXPECT_EQ(atlas.Pages().Page(button->page).At(button->rect.x, button->rect.y)[1], 200);
    const auto errors = atlas.TakeErrors();
    // Exactly one error also proves that notes.txt was passed over silently and that button.slice
    // was not taken for a picture.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.png"), std::string::npos);
}

// Every page is a texture the size of a page: a tall picture that comes after short ones in file
// order must not open a page of its own when the short ones fit beside it.
TEST(SpriteAtlasTest, FolderPacksTheTallestPicturesFirst) {
    const auto folder = NewFolder("packing");
    const struct {
        const char* name;
        int width, height;
    } pictures[] = {{"a-strip", 56, 16}, {"b-post", 8, 28}};
    for (const auto& picture : pictures)
        WriteFilledPng(folder / (std::string(picture.name) + ".png"), picture.width, picture.height, 100);
    SpriteAtlas atlas(64);
    atlas.LoadFolder(folder, 16);
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(atlas.TakeErrors().empty());
    EXPECT_EQ(atlas.Pages().PageCount(), 1);
    for (const auto& picture : pictures) {
        const Sprite* sprite = atlas.TryFind(picture.name);
        ASSERT_NE(sprite, nullptr) << picture.name;
        EXPECT_EQ(sprite->rect.width, picture.width) << picture.name;
        EXPECT_EQ(atlas.Pages().Page(sprite->page).At(sprite->rect.x, sprite->rect.y)[1], 100)
            << picture.name;
    }
}

TEST(SpriteAtlasTest, GameIconsLoadCleanly) {
    SpriteAtlas atlas;
    atlas.LoadFolder(VANTREL_SOURCE_DIR "/content/sprites", 192);
    EXPECT_TRUE(atlas.TakeErrors().empty());
    // An empty error list says nothing about which sprites were loaded, so four are looked up by
    // name and checked for the height asked for.
    for (const char* name : {"coin", "gem", "aircrew", "gear"}) {
        const Sprite* sprite = atlas.TryFind(name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_EQ(sprite->rect.height, 192) << name;
    }
}

} // namespace
} // namespace Engine
