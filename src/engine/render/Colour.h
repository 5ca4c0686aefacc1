#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace Engine {

/// A colour of eight bits a channel, as stored in vertices.
struct Rgba8 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    /// Channels from 0 to 1.
    [[nodiscard]] glm::vec4 ToVec4() const { return glm::vec4(r, g, b, a) / 255.0f; }
    [[nodiscard]] static Rgba8 FromVec4(glm::vec4 colour);
    friend bool operator==(Rgba8, Rgba8) = default;
};

/// The art's named colours and "#RRGGBB" / "#RRGGBBAA". Names ignore case; empty when unknown.
[[nodiscard]] std::optional<Rgba8> ParseColour(std::string_view text);

} // namespace Engine
