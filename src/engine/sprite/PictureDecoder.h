#pragma once

#include "engine/sprite/Bitmap.h"

#include <cstdint>
#include <span>

namespace Engine {

/// A PNG or JPEG file's picture as straight RGBA, first row at the top. Throws FormatError for
/// bytes that hold no picture.
[[nodiscard]] Bitmap DecodePicture(std::span<const std::uint8_t> bytes);

} // namespace Engine
