#pragma once

#include "engine/text/Font.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A shaped piece of text: its glyphs in ems, left to right.
struct ShapedRun {
    std::u32string text;
    std::vector<ShapedGlyph> glyphs;
    float advance = 0; // ems
};

/// Shapes text and keeps what it shaped, so that text written again every frame costs a lookup.
/// Shapes are in ems and so serve every size. The cache is bounded: once full, it starts afresh.
class TextShaper {
public:
    explicit TextShaper(std::size_t capacity = 4096);

    std::shared_ptr<const ShapedRun> Shape(const Font& font, std::u32string_view text);
    /// Shapes UTF-8; malformed bytes shape as U+FFFD.
    std::shared_ptr<const ShapedRun> Shape(const Font& font, std::string_view utf8);

    /// How many times text was actually shaped rather than found.
    [[nodiscard]] std::size_t ShapeCount() const { return shapeCount; }

private:
    struct Key {
        const Font* font;
        std::u32string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::size_t capacity;
    std::size_t shapeCount = 0;
    std::unordered_map<Key, std::shared_ptr<const ShapedRun>, KeyHash> runs;
};

} // namespace Engine
