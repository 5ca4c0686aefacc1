/*
 * Loads font files, shapes text with HarfBuzz and draws glyphs with FreeType into distance fields
 * on a shared atlas. FontCache::Load builds a Font around the file's bytes, Shape turns code
 * points into glyph numbers, and Glyph turns such a number into a place on the atlas. Glyph asks
 * the font's own map first, then the process-wide store if keeping is on, and renders only when
 * both lack the glyph. The font's bytes must outlive its face, and the faces must go before the
 * FreeType library.
 */
#include "engine/text/Font.h"

#include "engine/base/Errors.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cmath>
#include <fstream>
#include <hb.h>
#include <iterator>
#include <map>
#include <mutex>
#include <string_view>

namespace Engine {
namespace {

// A hollow square, for a face whose glyph 0 has no outline: the usual sign of a missing glyph.
Bitmap BoxField(GlyphImage& image) {
    // With a base size of 64 and a spread of 8 the field is 48 texels wide. The square's line runs
    // 16 texels from the centre, and the value crosses 128 at 4 texels on either side of it, so
    // the drawn line is 8 texels thick.
    constexpr int size = FontCache::BaseSize / 2 + 2 * FontCache::Spread;
    constexpr float half = FontCache::BaseSize / 4.0f;
    constexpr float stroke = FontCache::BaseSize / 16.0f;
    Bitmap field(size, size, 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = std::abs(x + 0.5f - size / 2.0f);
            const float dy = std::abs(y + 0.5f - size / 2.0f);
            const float fromEdge = std::abs(std::max(dx, dy) - half); // distance to the square's line
            const float inside = stroke - fromEdge;
            const float value = 128.0f + inside * 128.0f / FontCache::Spread;
            *field.At(x, y) = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
        }
    }
    // Gives left = 4 - 8 = -4 and top = 48 - 8 = 40, the spread being part of the field as in
    // RenderField.
    image.left = FontCache::BaseSize / 16.0f - FontCache::Spread;
    image.top = static_cast<float>(size - FontCache::Spread);
    return field;
}

// Fields of glyphs kept for later font caches of the process, once asked for.
struct KeptGlyphFields {
    // Guards both `keep` and `byGlyph`, since font caches on different threads share this store.
    std::mutex mutex;
    bool keep = false;
    // By the font file's hash and the glyph: the field and the glyph's place before it is packed.
    std::map<std::pair<std::size_t, std::uint32_t>, std::pair<Bitmap, GlyphImage>> byGlyph;
};

// The store is made on the first call, which C++ guarantees to happen once even when threads race
// for it.
KeptGlyphFields& GlyphFields() {
    static KeptGlyphFields fields;
    return fields;
}

} // namespace

// Owns the FreeType library handle. Copying is deleted because two owners would release the handle
// twice.
struct FontCache::Library {
    FT_Library handle = nullptr;

    Library() {
        if (FT_Init_FreeType(&handle) != 0) {
            throw IoError("the font library failed to start");
        }
    }
    ~Library() { FT_Done_FreeType(handle); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

// Owns the FreeType face and the HarfBuzz objects of one font. The handles start as null so that a
// constructor that throws halfway can still destroy them: HarfBuzz ignores null, and the FreeType
// face is checked.
struct Font::Face {
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* hbFace = nullptr;
    hb_font_t* hbFont = nullptr;
    hb_buffer_t* buffer = nullptr;
    float unitsPerEm = 1;

    ~Face() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(hbFont);
        hb_face_destroy(hbFace);
        hb_blob_destroy(blob);
        if (ft != nullptr) {
            FT_Done_Face(ft);
        }
    }
};

// The members are initialised in the order of their declaration, so `data` is in place before the
// face reads it, and it is destroyed after the face.
Font::Font(std::string name, std::vector<std::uint8_t> bytes, FontCache& cache)
    : name(std::move(name)), data(std::move(bytes)), cache(cache), face(std::make_unique<Face>()) {
    if (FT_New_Memory_Face(cache.library->handle, data.data(), static_cast<FT_Long>(data.size()), 0,
                           &face->ft) != 0 ||
        !FT_IS_SCALABLE(face->ft)) {
        // The parameter `name` has been moved from by now, hence the member.
        throw FormatError("font " + this->name + " is not a scalable font file");
    }
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face->ft, 0, FontCache::BaseSize);
    face->unitsPerEm = static_cast<float>(face->ft->units_per_EM);
    // The blob points into `data` without copying it and has no release callback, so the vector
    // must not be changed or resized while the face lives.
    face->blob =
        hb_blob_create(reinterpret_cast<const char*>(data.data()), static_cast<unsigned>(data.size()),
                       HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    face->hbFace = hb_face_create(face->blob, 0);
    face->hbFont = hb_font_create(face->hbFace);
    const int units = face->ft->units_per_EM;
    // Makes HarfBuzz report positions in font units, which Shape divides by the em: an advance of
    // 1024 in a face of 2048 units becomes 0.5.
    hb_font_set_scale(face->hbFont, units, units);
    face->buffer = hb_buffer_create();
    metrics.ascender = static_cast<float>(face->ft->ascender) / face->unitsPerEm;
    // FreeType gives the descender as negative below the baseline, so the sign is turned.
    metrics.descender = static_cast<float>(-face->ft->descender) / face->unitsPerEm;
    metrics.lineHeight = static_cast<float>(face->ft->height) / face->unitsPerEm;
}

Font::~Font() = default;

bool Font::HasCodePoint(char32_t code) const { return FT_Get_Char_Index(face->ft, code) != 0; }

// Although const, this reuses the face's single buffer, so one font must not shape on two threads
// at once.
std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = face->buffer;
    hb_buffer_reset(buffer);
    const auto count = static_cast<int>(text.size());
    // The item starts at 0 and spans the whole text, so the clusters are indices into `text`.
    hb_buffer_add_codepoints(buffer, reinterpret_cast<const hb_codepoint_t*>(text.data()), count, 0, count);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in the script and language from the text; the direction set before it stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->hbFont, buffer, nullptr, 0);
    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &length);
    std::vector<ShapedGlyph> glyphs(length);
    const float em = face->unitsPerEm;
    for (unsigned i = 0; i < length; ++i) {
        // After shaping, `codepoint` holds a glyph number of the face and no longer a character.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                     static_cast<float>(positions[i].x_offset) / em,
                     static_cast<float>(positions[i].y_offset) / em};
    }
    return glyphs;
}

// Empty glyphs are stored too, so a space is rendered once. The returned reference survives later
// insertions, because an unordered_map does not move its elements when it grows.
const GlyphImage& Font::Glyph(std::uint32_t glyph) {
    if (auto found = glyphs.find(glyph); found != glyphs.end()) {
        return found->second;
    }
    GlyphImage image;
    const Bitmap field = KeptOrRenderedField(glyph, image);
    if (field.width > 0 && field.height > 0) {
        // One empty texel between fields, so that filtering at a quad's edge reads only "outside".
        AtlasPlace place = cache.atlas.Allocate(field.width + 1, field.height + 1);
        cache.atlas.Write(place, field);
        image.page = place.page;
        // Leaves out the spare row and column, so the quad covers the field alone.
        image.rect = {place.rect.x, place.rect.y, field.width, field.height};
        image.uv = cache.atlas.Uv(image.rect);
    }
    return glyphs.emplace(glyph, image).first->second;
}

// With keeping off, the lock is released before the slow rendering. With keeping on, it is held
// throughout, so a second cache that wants the same glyph waits and then finds it.
Bitmap Font::KeptOrRenderedField(std::uint32_t glyph, GlyphImage& image) const {
    KeptGlyphFields& kept = GlyphFields();
    std::unique_lock lock(kept.mutex);
    if (!kept.keep) {
        lock.unlock();
        return RenderField(glyph, image);
    }
    // The key comes from the file's bytes and not the font's name, so a file loaded under another
    // name finds the same fields.
    const std::pair key{std::hash<std::string_view>()(
                            std::string_view(reinterpret_cast<const char*>(data.data()), data.size())),
                        glyph};
    if (const auto found = kept.byGlyph.find(key); found != kept.byGlyph.end()) {
        // The stored image has no page, rectangle or uv yet; Glyph fills those in for its own
        // atlas.
        image = found->second.second;
        return found->second.first;
    }
    Bitmap field = RenderField(glyph, image);
    kept.byGlyph.emplace(key, std::pair{field, image});
    return field;
}

Bitmap Font::RenderField(std::uint32_t glyph, GlyphImage& image) const {
    FT_GlyphSlot slot = face->ft->glyph;
    // Without hinting the outline keeps its true proportions, which suits a field drawn at many
    // sizes. Embedded bitmaps are skipped because only an outline is wanted. The slot belongs to
    // the face, and the next load overwrites it.
    const bool loaded = FT_Load_Glyph(face->ft, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    const bool hasOutline = loaded && slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_points > 0;
    // The outline is filled as plain coverage and the field made from that: the library's own field
    // measures the distance to every curve and costs milliseconds a glyph, which a menu full of new
    // labels paid in one frame.
    if (!hasOutline || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 ||
        slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        // Only glyph 0 stands for "missing"; other empty glyphs are spaces.
        return glyph == 0 ? BoxField(image) : Bitmap{};
    }
    const FT_Bitmap& coverage = slot->bitmap;
    if (coverage.width == 0 || coverage.rows == 0)
        return {};
    // The field starts one spread further left and higher than the coverage: a bitmap at left 3
    // and top 45 is placed at -5 and 53.
    image.left = static_cast<float>(slot->bitmap_left - FontCache::Spread);
    image.top = static_cast<float>(slot->bitmap_top + FontCache::Spread);
    return DistanceFieldFromCoverage(coverage.buffer, static_cast<int>(coverage.width),
                                     static_cast<int>(coverage.rows), coverage.pitch, FontCache::Spread);
}

// Affects only glyphs rendered after the call; those already in a font's map are not added to the
// store.
void FontCache::KeepGlyphFields() {
    KeptGlyphFields& kept = GlyphFields();
    const std::lock_guard lock(kept.mutex);
    kept.keep = true;
}

FontCache::FontCache(int pageSize) : library(std::make_unique<Library>()), atlas(pageSize, 1) {}

FontCache::~FontCache() {
    fonts.clear(); // faces go before the library that made them
}

// The name is compared without ASCII case before the file is opened, so a duplicate throws without
// any reading. A failure at any point leaves the loaded fonts as they were.
Font& FontCache::Load(std::string_view name, const std::filesystem::path& file) {
    for (const auto& font : fonts) {
        if (Utf8::ToLowerAscii(font->Name()) == Utf8::ToLowerAscii(name)) {
            throw DuplicateKeyError("font " + std::string(name) + " is already loaded");
        }
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw IoError("cannot read font file " + file.string());
    }
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The constructor is private, which rules out make_unique. Each font has its own allocation,
    // so references handed out earlier survive the vector's growth.
    fonts.push_back(std::unique_ptr<Font>(new Font(std::string(name), std::move(bytes), *this)));
    return *fonts.back();
}

Font& FontCache::Get(std::string_view name) const {
    for (const auto& font : fonts) {
        if (Utf8::ToLowerAscii(font->Name()) == Utf8::ToLowerAscii(name)) {
            return *font;
        }
    }
    throw KeyNotFoundError("no font named " + std::string(name));
}

} // namespace Engine
