#pragma once

#include "engine/sprite/AtlasPages.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Vertical measures of a face, in ems (multiply by the size in pixels).
struct FontMetrics {
    float ascender = 0;   // above the baseline
    float descender = 0;  // below the baseline, positive
    float lineHeight = 0; // baseline to baseline, line gap included
};

/// One glyph as the face shaped it, in ems from the pen position.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    std::uint32_t cluster = 0; // index of the first code point that it draws
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// Where a glyph's distance field lies in the glyph atlas. `left` and `top` place its first row
/// and column relative to the pen on the baseline, y up, in pixels at the atlas's base size.
/// A glyph with nothing to draw, such as a space, has no page.
struct GlyphImage {
    int page = -1;
    PixelRect rect;
    FloatRect uv;
    float left = 0;
    float top = 0;

    [[nodiscard]] bool IsEmpty() const { return page < 0; }
};

class FontCache;

/// A typeface. Its glyphs become signed distance fields in the cache's atlas the first time they
/// are drawn: 128 is the outline, each step of `256 / (2 * spread)` a pixel at the base size,
/// inside higher. A code point that the face lacks shapes to glyph 0, the face's own box.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const FontMetrics& Metrics() const { return metrics; }
    [[nodiscard]] bool HasCodePoint(char32_t code) const;

    /// Shapes code points left to right in ems; clusters count code points from the start.
    [[nodiscard]] std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    /// The glyph's field in the atlas, rendered on first use.
    const GlyphImage& Glyph(std::uint32_t glyph);

private:
    friend class FontCache;
    struct Face;

    Font(std::string name, std::vector<std::uint8_t> data, FontCache& cache);
    [[nodiscard]] Bitmap KeptOrRenderedField(std::uint32_t glyph, GlyphImage& image) const;
    [[nodiscard]] Bitmap RenderField(std::uint32_t glyph, GlyphImage& image) const;

    std::string name;
    std::vector<std::uint8_t> data; // the file, which both libraries read in place
    FontCache& cache;
    std::unique_ptr<Face> face;
    FontMetrics metrics;
    std::unordered_map<std::uint32_t, GlyphImage> glyphs;
};

/// The fonts of a run and the single-channel atlas that their glyphs share. Font names ignore case.
class FontCache {
public:
    static constexpr int BaseSize = 64; // pixels per em at which fields are rendered
    static constexpr int Spread = 8;    // pixels of distance that the field covers on each side

    /// From now on keeps every glyph's field, for later font caches of this process to reuse: for
    /// programs that launch the game many times over, at the cost of their memory.
    static void KeepGlyphFields();

    explicit FontCache(int pageSize = 1024);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// Loads a font file under a name; throws IoError or FormatError when it cannot be read.
    Font& Load(std::string_view name, const std::filesystem::path& file);
    /// Throws KeyNotFoundError for a name that was not loaded.
    [[nodiscard]] Font& Get(std::string_view name) const;
    [[nodiscard]] const AtlasPages& Atlas() const { return atlas; }

private:
    friend class Font;
    struct Library;

    std::unique_ptr<Library> library;
    AtlasPages atlas;
    std::vector<std::unique_ptr<Font>> fonts;
};

} // namespace Engine
