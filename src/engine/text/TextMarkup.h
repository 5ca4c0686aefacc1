#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A colour of four bytes, straight alpha: the form that goes into vertices.
struct Rgba8 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Rgba8&) const = default;
};

/// "#RRGGBB", "#RRGGBBAA" or one of the palette's names ("ink", "coin", "gem", ...); none when
/// the text is neither.
[[nodiscard]] std::optional<Rgba8> ParseColour(std::string_view text);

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
