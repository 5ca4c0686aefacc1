/*
 * Maps a font and a UTF-32 text to a shared, immutable shaped run, asking the font only when the
 * pair has not been kept. UTF-8 input is decoded first and so shares the same entries. Fonts are
 * told apart by address alone.
 */
#include "engine/text/TextShaper.h"

#include "engine/text/Utf8.h"

#include <functional>

namespace Engine {
TextShaper::TextShaper(std::size_t capacity) : capacity(capacity) {}

std::size_t TextShaper::KeyHash::operator()(const Key& key) const {
    return std::hash<std::u32string>{}(key.text) ^ (std::hash<const Font*>{}(key.font) * 31);
}

std::shared_ptr<const ShapedRun> TextShaper::Shape(const Font& font, std::u32string_view text) {
    Key key{&font, std::u32string(text)};
    if (auto found = runs.find(key); found != runs.end()) {
        return found->second;
    }
    if (runs.size() >= capacity) {
        // Runs already handed out survive this, because their callers share ownership.
        runs.clear();
    }
    auto run = std::make_shared<ShapedRun>();
    run->text = key.text;
    run->glyphs = font.Shape(text);
    for (const ShapedGlyph& glyph : run->glyphs) {
        run->advance += glyph.advance;
    }
    ++shapeCount;
    // The key is moved from only here, after its text was copied into the run.
    return runs.emplace(std::move(key), std::move(run)).first->second;
}

std::shared_ptr<const ShapedRun> TextShaper::Shape(const Font& font, std::string_view utf8) {
    const Utf8::CodePoints codes(utf8);
    return Shape(font, std::u32string(codes.begin(), codes.end()));
}

} // namespace Engine
