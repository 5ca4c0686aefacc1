#pragma once

#include "engine/sprite/Bitmap.h"

#include <cstdint>

namespace Engine {

/// A signed distance field made from a glyph's coverage (one byte a pixel, 255 fully inside), padded by
/// `spread` pixels on every side. A texel holds 128 on the outline, rising inside and falling outside
/// by 128 every `spread` pixels of distance. Linear in the number of texels, so that a glyph costs
/// microseconds rather than the milliseconds an exact distance to each curve takes.
[[nodiscard]] Bitmap DistanceFieldFromCoverage(const std::uint8_t* coverage, int width, int height, int pitch,
                                               int spread);

} // namespace Engine
