#pragma once

#include "engine/base/Colour.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// What the tags around a character ask of it.
struct MarkupStyle {
    std::optional<Rgba8> colour;
    std::uint8_t alpha = 255;
    bool heavy = false;
    float size = 0;      // pixels; 0 leaves the text's own size
    float sizeScale = 1; // times the text's own size, when `size` is 0

    bool operator==(const MarkupStyle&) const = default;
};

/// Text with its tags taken out. Each character names its style; a line break is '\n', and an
/// inline sprite is U+FFFC with the index of its name.
struct Markup {
    static constexpr char32_t SpriteCode = 0xFFFC;

    struct Character {
        char32_t code = 0;
        std::uint16_t style = 0;
        std::int16_t sprite = -1;
    };

    std::vector<Character> characters;
    std::vector<MarkupStyle> styles;
    std::vector<std::string> sprites;
};

/// Reads the tags <color=#RRGGBB[AA]|name>, <alpha=#AA>, <size=N|N%>, <b>, each closed by its
/// </...>, and <br>, <sprite name="x">. Anything else, including a closing tag with nothing open,
/// stays as plain text. With `tags` false, all of it is plain text.
[[nodiscard]] Markup ParseMarkup(std::string_view utf8, bool tags = true);

} // namespace Engine
