#pragma once

#include <cstdint>

namespace Engine {

/// The face of a whole text: bold draws it in the heavy face, italic slants its glyphs.
enum class FontStyle : std::uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

} // namespace Engine
