#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace Engine {

/// A colour of eight bits a channel, straight alpha, as stored in vertices.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Channels from 0 to 1.
    [[nodiscard]] glm::vec4 ToVec4() const { return glm::vec4(r, g, b, a) / 255.0f; }
    [[nodiscard]] static Rgba8 FromVec4(glm::vec4 colour);
    friend bool operator==(Rgba8, Rgba8) = default;
};

/// The art's named colours (the world's, the people's and the interface's palette, see look.md) and
/// "#RRGGBB" / "#RRGGBBAA". Names ignore case, spaces and underscores; none when unknown.
[[nodiscard]] std::optional<Rgba8> ParseColour(std::string_view text);

/// A colour with straight alpha, each channel 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Colour&, const Colour&) = default;
    [[nodiscard]] Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    [[nodiscard]] Rgba8 ToRgba8() const { return Rgba8::FromVec4({r, g, b, a}); }

    /// A palette name, "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Colour> Parse(std::string_view text);
    static Colour FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
};

} // namespace Engine
