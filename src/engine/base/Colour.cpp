/*
 * Turns colour text into bytes and converts between byte and float channels. ParseColour sends
 * text with a leading '#' to the hex reader and looks up the rest in a fixed palette after
 * Canonical has normalised it. Colour::Parse builds on it, so both colour types accept the same
 * text.
 */
#include "engine/base/Colour.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Engine {
namespace {

struct NamedColour {
    // Must be lower case without spaces, underscores or hyphens, because it is compared with
    // Canonical's output; any other spelling could never match.
    std::string_view name;
    std::uint32_t rgb;
};

// The world's palette, then the people's skin tones and the interface's ink.
constexpr std::array namedColours{
    NamedColour{"grass", 0x8CC657}, NamedColour{"darkgrass", 0x6FAE48}, NamedColour{"sand", 0xEED9A0},
    NamedColour{"sea", 0x45B5DC},   NamedColour{"road", 0x59616E},      NamedColour{"concrete", 0xCBD0D4},
    NamedColour{"wall", 0xF3EBD8},  NamedColour{"roof", 0x4A7FB5},      NamedColour{"uniform", 0x66793F},
    NamedColour{"steel", 0x93A3B3}, NamedColour{"hazard", 0xFFC531},    NamedColour{"signal", 0xE8553F},
    NamedColour{"skin1", 0xF6D2B5}, NamedColour{"skin2", 0xE3AC86},     NamedColour{"skin3", 0xC68A5E},
    NamedColour{"skin4", 0x9C6440}, NamedColour{"skin5", 0x6B4229},     NamedColour{"ink", 0x22304A},
    NamedColour{"white", 0xFFFFFF}, NamedColour{"black", 0x1C1F26},     NamedColour{"hair", 0x3B2A20},
    NamedColour{"wood", 0xB07A4A},  NamedColour{"leaf", 0x4E9A3C},      NamedColour{"glass", 0xA9DCEB},
    NamedColour{"panel", 0xEAF1F8}, NamedColour{"card", 0xFFFFFF},      NamedColour{"title", 0x2F6FD0},
    NamedColour{"buy", 0x43BF4D},   NamedColour{"advert", 0xFF9F1C},    NamedColour{"gem", 0xB05CF0},
    NamedColour{"coin", 0xFFCB2E},  NamedColour{"refuse", 0xE8553F},    NamedColour{"disabled", 0xA9B4C2},
};

// "dark grass", "dark_grass" and "DarkGrass" all name one colour.
std::string Canonical(std::string_view text) {
    std::string out;
    // Hyphens are dropped as well. The cast to unsigned char is required, as std::tolower is
    // undefined for negative values, which bytes beyond ASCII can be.
    for (char c : text)
        if (c != ' ' && c != '_' && c != '-')
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

Rgba8 FromRgb(std::uint32_t rgb, std::uint8_t alpha = 255) {
    // The casts keep the low eight bits, so 0x8CC657 splits into 0x8C, 0xC6 and 0x57.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
}

std::optional<Rgba8> ParseHex(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "12345G" is caught
    // only by the test on `end`. Eight digits just fill 32 bits, so overflow cannot occur.
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (digits.size() == 6)
        return FromRgb(value);
    // Alpha is the last byte: "11223380" gives the colour 0x112233 with alpha 0x80.
    return FromRgb(value >> 8, static_cast<std::uint8_t>(value));
}

} // namespace

Rgba8 Rgba8::FromVec4(glm::vec4 colour) {
    const auto channel = [](float v) {
        // Clamping first keeps the cast in range. Rounding instead of truncating, 0.5 becoming
        // 128, lets bytes survive a trip through floats unchanged.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a)};
}

std::optional<Rgba8> ParseColour(std::string_view text) {
    // Text with '#' never falls back to the palette, so bad hex gives nothing.
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    const std::string name = Canonical(text);
    for (const NamedColour& named : namedColours)
        if (named.name == name)
            return FromRgb(named.rgb);
    return std::nullopt;
}

std::optional<Colour> Colour::Parse(std::string_view text) {
    const auto bytes = ParseColour(text);
    if (!bytes)
        return std::nullopt;
    return FromBytes(bytes->r, bytes->g, bytes->b, bytes->a);
}

Colour Colour::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace Engine
