#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// A colour with straight alpha, each channel 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    friend bool operator==(const Colour&, const Colour&) = default;
    [[nodiscard]] Colour WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Colour> FromHex(std::string_view text);
    static Colour FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
};

} // namespace Engine
