// Draws laid-out text the way the distance-field shader does, on the CPU, to judge sharpness:
// coverage is a one-pixel ramp across the outline whatever the size, and an outline is the same
// field read further out. Set VANTREL_SAMPLE_PNG to keep the sample image.
#include "TextFixture.h"
#include "engine/sprite/SpriteAtlas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

// An empty initialiser gives a plain fill with neither outline nor shadow.
struct Style {
    float outline = 0; // pixels
    Rgba8 outlineColour{0x22, 0x30, 0x4A, 255};
    bool shadow = false;
};

/// Straight-alpha RGBA in floats, y up like the layout.
class Canvas {
public:
    Canvas(int width, int height, std::array<float, 3> background) : width(width), height(height) {
        // The background is opaque and stays so, because Blend changes the three colour channels
        // and leaves the fourth at 1. Widening before the multiplication keeps the count out of
        // int.
        pixels.resize(static_cast<std::size_t>(width) * height,
                      {background[0], background[1], background[2], 1});
    }

    // The point x, y is where the layout's origin lands, counted from the canvas's lower left
    // corner. Sprites may be null as long as the layout yields no sprite quad. Outline and shadow
    // apply to glyphs and not to sprites.
    void DrawText(TextLayout& layout, const FontCache& fonts, SpriteAtlas* sprites, float x, float y,
                  const Style& style) {
        for (const TextQuad& quad : layout.Quads()) {
            if (quad.kind == TextQuadKind::Sprite) {
                DrawSprite(quad, sprites->Pages(), x, y);
                continue;
            }
            // The shadow goes down first so that its own glyph covers it. With y pointing up, the
            // offset moves it 3 px right and 4 px down.
            if (style.shadow) {
                DrawGlyph(quad, fonts.Atlas(), x + 3, y - 4, style, true);
            }
            DrawGlyph(quad, fonts.Atlas(), x, y, style, false);
        }
    }

    // Sampled values run from 0 to 255 and are scaled here; the fourth channel is the coverage. It
    // is public so that a quad built by hand can be drawn without a layout.
    void DrawSprite(const TextQuad& quad, const AtlasPages& pages, float x, float y) {
        Each(quad, x, y, [&](std::array<float, 4>& target, float u, float v) {
            const auto texel = Sample(pages.Page(quad.page), u, v);
            Blend(target, {texel[0] / 255, texel[1] / 255, texel[2] / 255}, texel[3] / 255);
        });
    }

    /// The coverage along a row, y measured from the bottom.
    [[nodiscard]] std::vector<float> Row(int y, const std::array<float, 3>& ink) const {
        std::vector<float> row;
        for (int x = 0; x < width; ++x) {
            // Rows are stored from the top, so a y counted from the bottom is flipped. Coverage
            // comes from the red channel: with black ink on white, a white pixel gives 0 and a
            // black one 1.
            const auto& p = pixels[static_cast<std::size_t>(height - 1 - y) * width + x];
            row.push_back(1 - std::abs(p[0] - ink[0]) - 0 * ink[1]);
        }
        return row;
    }

    void Save(const std::filesystem::path& file) const {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto& p = pixels[static_cast<std::size_t>(y) * width + x];
                for (int c = 0; c < 4; ++c) {
                    // The offset uses the surface's pitch because a row may be padded beyond four
                    // bytes per pixel. Values are clamped before rounding so that they fit a byte.
                    bytes[y * surface->pitch + x * 4 + c] =
                        static_cast<std::uint8_t>(std::lround(std::clamp(p[c], 0.0f, 1.0f) * 255));
                }
            }
        }
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
    }

private:
    void DrawGlyph(const TextQuad& quad, const AtlasPages& atlas, float x, float y, const Style& style,
                   bool shadow) {
        const std::array<float, 3> fill{quad.colour.r / 255.0f, quad.colour.g / 255.0f,
                                        quad.colour.b / 255.0f};
        const std::array<float, 3> line{style.outlineColour.r / 255.0f, style.outlineColour.g / 255.0f,
                                        style.outlineColour.b / 255.0f};
        const float alpha = quad.colour.a / 255.0f;
        Each(quad, x, y, [&](std::array<float, 4>& target, float u, float v) {
            const float level = Sample(atlas.Page(quad.page), u, v)[0];
            // Level 128 lies on the outline and gives 0. The field falls by 128 over Spread
            // texels, so level 64 means half of Spread outside; quad.scale then turns texels into
            // screen pixels. The ramps below can therefore keep a fixed width in pixels at any
            // text size.
            const float distance =
                (level - 128) / (128.0f / FontCache::Spread) * quad.scale; // pixels, + inside
            if (shadow) {
                // Softened inward only: the field ends Spread * scale pixels outside the glyph.
                const float soft = std::clamp((distance + style.outline + 0.5f) / 2, 0.0f, 1.0f);
                // The shadow reaches at most 35% black, reduced further by the text's own alpha.
                Blend(target, {0, 0, 0}, soft * 0.35f * alpha);
                return;
            }
            // A ramp one pixel wide centred on the outline: half a pixel outside gives 0, on the
            // edge 0.5, half a pixel inside 1.
            const float inner = std::clamp(distance + 0.5f, 0.0f, 1.0f);
            // The same ramp moved outwards. With an outline of 3, coverage reaches one half 3 px
            // outside the glyph.
            const float outer = std::clamp(distance + style.outline + 0.5f, 0.0f, 1.0f);
            std::array<float, 3> colour;
            for (int c = 0; c < 3; ++c) {
                colour[c] = line[c] + (fill[c] - line[c]) * inner;
            }
            // With an outline, the wider ramp decides how much is painted, while the inner one has
            // only mixed the outline colour into the fill.
            Blend(target, colour, (style.outline > 0 ? outer : inner) * alpha);
        });
    }

    // Calls `paint` for each pixel centre in the quad, with texel coordinates of the page.
    template <typename Paint>
    void Each(const TextQuad& quad, float x, float y, Paint paint) {
        const FloatRect& r = quad.position;
        // Rounding outwards takes in pixels that the quad merely touches, and the limits keep
        // drawing inside the canvas when a quad lies partly or wholly beyond its edge.
        const int x0 = std::max(0, static_cast<int>(std::floor(x + r.x)));
        const int x1 = std::min(width, static_cast<int>(std::ceil(x + r.Right())));
        const int y0 = std::max(0, static_cast<int>(std::floor(y + r.y)));
        const int y1 = std::min(height, static_cast<int>(std::ceil(y + r.Top())));
        for (int py = y0; py < y1; ++py) {
            for (int px = x0; px < x1; ++px) {
                const float fx = (px + 0.5f - x - r.x) / r.width;
                // Measured downwards from the quad's top, because texture rows run down while the
                // canvas's y runs up.
                const float fy = (y + r.Top() - py - 0.5f) / r.height; // from the quad's top
                // The outward rounding can include pixels whose centre lies outside the quad;
                // sampling those would read a neighbouring part of the atlas.
                if (fx < 0 || fx > 1 || fy < 0 || fy > 1) {
                    continue;
                }
                paint(pixels[static_cast<std::size_t>(height - 1 - py) * width + px],
                      quad.uv.x + fx * quad.uv.width, quad.uv.y + fy * quad.uv.height);
            }
        }
    }

    // Bilinear sampling that returns raw values from 0 to 255. Texel centres lie at halves, hence
    // the 0.5: a position of 10.5 texels becomes 10 with no fraction and reads texel 10 alone.
    // Reads past the border repeat the edge texel, and channels that the page lacks stay 0.
    static std::array<float, 4> Sample(const Bitmap& page, float u, float v) {
        const float tx = u * page.width - 0.5f;
        const float ty = v * page.height - 0.5f;
        const int ix = static_cast<int>(std::floor(tx));
        const int iy = static_cast<int>(std::floor(ty));
        const float ax = tx - ix;
        const float ay = ty - iy;
        std::array<float, 4> out{};
        for (int c = 0; c < page.channels; ++c) {
            auto at = [&](int sx, int sy) {
                return static_cast<float>(
                    page.At(std::clamp(sx, 0, page.width - 1), std::clamp(sy, 0, page.height - 1))[c]);
            };
            const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * ax;
            const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * ax;
            out[c] = top + (bottom - top) * ay;
        }
        return out;
    }

    static void Blend(std::array<float, 4>& target, const std::array<float, 3>& colour, float alpha) {
        for (int c = 0; c < 3; ++c) {
            // Moves the target part of the way to the colour: from 1 towards 0 at alpha 0.25 gives
            // 0.75.
            target[c] += (colour[c] - target[c]) * alpha;
        }
    }

    int width;
    int height;
    // Top row first, width times height entries. The drawing and row-reading code flips y to
    // match, and Save can write the rows out in order.
    std::vector<std::array<float, 4>> pixels;
};

using TextRenderTest = Testing::TextFixture;

// Black "I" on white: across the stem, how many pixels are neither background nor ink.
struct StemProfile {
    int ramp = 0;
    int inked = 0;
};

StemProfile Profile(const std::vector<float>& row) {
    StemProfile profile;
    for (float coverage : row) {
        // Comparisons add 0 or 1, and one pixel can count in both totals. A row of 0, 0.3, 1, 1,
        // 0.6 has a ramp of 2 and 3 inked pixels.
        profile.ramp += coverage > 0.1f && coverage < 0.9f;
        profile.inked += coverage >= 0.5f;
    }
    return profile;
}

// The size doubles from 30 to 240 px while the allowed number of soft pixels stays fixed, so an
// edge that blurred with magnification would fail.
TEST_F(TextRenderTest, EdgesStaySharpAtEverySize) {
    for (float size : {30.0f, 60.0f, 120.0f, 240.0f}) {
        TextLayout layout = MakeLayout("I", size);
        layout.SetColour({0, 0, 0, 255});
        Canvas canvas(400, 400, {1, 1, 1});
        canvas.DrawText(layout, fonts, nullptr, 20, 20, {});
        // A height of 0.35 em above the baseline crosses the letter's stem. The row read below
        // adds the 20 px at which the text is drawn.
        const float middle = layout.Lines()[0].baseline + 0.35f * size;
        const StemProfile profile = Profile(canvas.Row(static_cast<int>(20 + middle), {0, 0, 0}));
        EXPECT_LE(profile.ramp, 4) << size << " px: one soft pixel at most on each side";
        // Dividing by the size makes one range serve every size: at 120 px the stem may be about
        // 13 to 23 px wide.
        EXPECT_NEAR(profile.inked / size, 0.15f, 0.04f) << size << " px: the stem keeps its proportion";
    }
}

TEST_F(TextRenderTest, OutlineWidensTheInkByItsWidth) {
    TextLayout layout = MakeLayout("I", 60);
    layout.SetColour({0, 0, 0, 255});
    // One row, 20 px above the baseline, serves both canvases, so the difference in ink comes from
    // the outline alone.
    const int row = static_cast<int>(20 + layout.Lines()[0].baseline + 20);
    Canvas plain(200, 200, {1, 1, 1});
    plain.DrawText(layout, fonts, nullptr, 20, 20, {});
    Canvas outlined(200, 200, {1, 1, 1});
    // The outline is black like the fill, so Row counts both as ink. Three pixels on either side
    // of the stem give the expected 6.
    outlined.DrawText(layout, fonts, nullptr, 20, 20, {.outline = 3, .outlineColour = {0, 0, 0, 255}});
    EXPECT_NEAR(Profile(outlined.Row(row, {0, 0, 0})).inked - Profile(plain.Row(row, {0, 0, 0})).inked, 6, 1);
}

// Draws a picture to be judged by eye. The test itself checks that the sprites load, that each
// lookup finds its sprite and that the file is written.
TEST_F(TextRenderTest, SampleSheet) {
    SpriteAtlas sprites;
    sprites.LoadFolder(VANTREL_SOURCE_DIR "/content/sprites", 192);
    // Tested before drawing, so that a loading error is not mixed up with an unknown name, which
    // the last line of the test looks for.
    ASSERT_TRUE(sprites.TakeErrors().empty());
    Canvas canvas(1080, 1100, {0xEA / 255.0f, 0xF1 / 255.0f, 0xF8 / 255.0f});
    // Starts at the canvas's top edge. Each block first lowers y by its own height and a gap and
    // then draws from there, since a layout is placed by its bottom.
    float y = 1100;
    for (float size : {30.0f, 60.0f, 120.0f}) {
        TextLayout layout =
            MakeLayout("<b>Heavy</b> type " + std::to_string(static_cast<int>(size)) + " px", size);
        layout.SetColour({0xFF, 0xFF, 0xFF, 255});
        y -= layout.Metrics().height + 10;
        // The outline grows with the text: 2.5, 5 and 10 px for the three sizes.
        canvas.DrawText(layout, fonts, &sprites, 30, y, {.outline = size / 12, .shadow = true});
    }
    // Built directly, because the fixture's MakeLayout passes no sprite atlas and the sprite tags
    // here would draw nothing.
    TextLayout block(shaper, bold, &sprites);
    block.SetHeavyFont(&black);
    block.SetFontSize(44);
    block.SetColour({0x22, 0x30, 0x4A, 255});
    block.SetBox(620, 0);
    block.SetText(
        "<b>Gym</b> level 12: recruits earn <color=coin>+1.5K</color> <sprite name=\"coin\"> a minute "
        "and <color=gem>3</color> <sprite=gem> when the crew <sprite=aircrew> trains."
        "<br><size=70%><color=#22304AA0>Tap to upgrade <sprite=gear> for a faster session</color></size>");
    block.SetAlignment(HorizontalAlignment::Centre, VerticalAlignment::Top);
    y -= block.Metrics().height + 30;
    canvas.DrawText(block, fonts, &sprites, 30, y, {});
    float x = 30;
    for (const char* name : {"coin", "gem", "aircrew", "gear"}) {
        const Sprite& sprite = sprites.Find(name);
        for (float side : {192.0f, 64.0f}) {
            // DrawSprite reads the position, the atlas rectangle and the page, so the other fields
            // keep their defaults.
            TextQuad quad{.position = {0, 0, side, side}, .uv = sprite.uv, .page = sprite.page};
            // The large sprite covers y from 30 to 222 and the small one starts above it at 240.
            // The step of 220 in x leaves 28 px between columns.
            canvas.DrawSprite(quad, sprites.Pages(), x, side == 192 ? 30 : 240);
        }
        x += 220;
    }
    // getenv returns null when the variable is unset, and the image then goes to the system's
    // temporary folder.
    const char* keep = std::getenv("VANTREL_SAMPLE_PNG");
    const std::filesystem::path file =
        keep ? keep : std::filesystem::temp_directory_path() / "text-sample.png";
    canvas.Save(file);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(sprites.TakeErrors().empty());
}

} // namespace
} // namespace Engine
