/*
 * Looks up a texture format's bits per pixel in a constant table, with 0 as the answer for every
 * number that has no depth there.
 */
#include "core/util/TextureFormatHelper.h"

#include <array>

namespace Torvane::TextureFormatHelper {

namespace {

// Indexed by format number; entry 0 is unused.
constexpr std::array<int, 72> bitsPerPixel = {
    0,                                     // 0
    8, 16, 24, 32, 32, 0,  16, 0,  16,  4, // 1-10
    0, 8,  16, 32, 64, 16, 32, 64, 128, 8, // 11-20: DXT5, 16-bit to 128-bit float formats
    8, 9,  0,  32, 4,  8,  4,  4,  4,   2, // 21-30
    2, 4,  4,  4,  0,  0,  0,  0,  0,   0, // 31-40
    4, 4,  4,  4,  4,  4,  8,  4,  4,   4, // 41-50
    4, 4,  4,  0,  0,  0,  0,  0,  0,   0, // 51-60
    0, 4,  4,  4,  4,  4,  4,  4,  4,   4, // 61-70
    4,                                     // 71
};

} // namespace

int GetBitsPerPixel(int format) {
    // The table has 72 entries, so 71 is the last valid index; 72 and -1 both give 0 without
    // touching the array. The size is cast to int to keep the comparison signed.
    return format >= 1 && format < static_cast<int>(bitsPerPixel.size())
               ? bitsPerPixel[static_cast<std::size_t>(format)]
               : 0;
}

} // namespace Torvane::TextureFormatHelper
