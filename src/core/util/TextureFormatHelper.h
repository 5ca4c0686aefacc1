#pragma once

namespace Torvane::TextureFormatHelper {

/// The bits per pixel of a texture format by its number (1 to 71); 0 for block formats of no fixed
/// depth, for numbers no format has, and for anything outside the table.
[[nodiscard]] int GetBitsPerPixel(int format);

} // namespace Torvane::TextureFormatHelper
