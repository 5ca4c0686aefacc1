#pragma once

#include "engine/content/Node.h"
#include "engine/text/FontStyle.h"
#include "engine/types/Codecs.h"

#include <cstdint>

namespace Torvane::Ui {

/// Style flags of the framework's texts, combined by or: the face's weight and slant, and a letter
/// case for the whole text.
enum class MeshTextFontStyle : std::uint8_t {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    LowerCase = 4,
    UpperCase = 8
};

[[nodiscard]] constexpr MeshTextFontStyle operator|(MeshTextFontStyle a, MeshTextFontStyle b) {
    return static_cast<MeshTextFontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasStyle(MeshTextFontStyle styles, MeshTextFontStyle flag) {
    return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}
/// The weight and slant among the flags.
[[nodiscard]] constexpr Engine::FontStyle FaceOf(MeshTextFontStyle styles) {
    return static_cast<Engine::FontStyle>(static_cast<int>(styles) & 3);
}

/// One flag by name (`Bold`) or a list of them (`[Bold, UpperCase]`); a number is taken as it is.
void ReadValue(MeshTextFontStyle& value, const Engine::Content::Node& node, Engine::ReadContext& context);

} // namespace Torvane::Ui
