/*
 * Picks a decoder from the byte-order mark at the start and rebuilds UTF-16 and UTF-32 text as
 * UTF-8, one code point at a time. A UTF-8 mark is only cut off, and unmarked bytes go to ToText.
 */
#include "data/files/TextEncoding.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace Torvane {

namespace {

bool StartsWith(const Bytes& bytes, std::initializer_list<std::uint8_t> mark) {
    return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
}

std::uint32_t Unit(const Bytes& bytes, std::size_t at, int width, bool bigEndian) {
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        // The bytes 3D D8 give 0xD83D in little-endian order: 0x3D stays unshifted and 0xD8 moves
        // up by 8.
        const int shift = bigEndian ? 8 * (width - 1 - i) : 8 * i;
        value |= std::uint32_t{bytes[at + static_cast<std::size_t>(i)]} << shift;
    }
    return value;
}

std::string FromUtf32(const Bytes& bytes, bool bigEndian) {
    std::string out;
    for (std::size_t at = 4; at + 4 <= bytes.size(); at += 4)
        Engine::Utf8::Append(out, Unit(bytes, at, 4, bigEndian));
    return out;
}

std::string FromUtf16(const Bytes& bytes, bool bigEndian) {
    std::string out;
    // Starts after the two-byte mark; a single byte left at the end is dropped.
    for (std::size_t at = 2; at + 2 <= bytes.size(); at += 2) {
        const std::uint32_t unit = Unit(bytes, at, 2, bigEndian);
        const bool high = unit >= 0xD800 && unit < 0xDC00;
        if (high && at + 4 <= bytes.size()) {
            const std::uint32_t low = Unit(bytes, at + 2, 2, bigEndian);
            if (low >= 0xDC00 && low < 0xE000) {
                // The units D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step
                // of 2 then skips the second unit.
                Engine::Utf8::Append(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        Engine::Utf8::Append(out, unit); // a lone surrogate becomes U+FFFD
    }
    return out;
}

} // namespace

std::string TextEncoding::Decode(const Bytes& bytes) {
    if (StartsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return std::string(bytes.begin() + 3, bytes.end());
    // Must come before the UTF-16 test, because FF FE is also the beginning of this mark.
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}))
        return FromUtf32(bytes, false);
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}))
        return FromUtf32(bytes, true);
    if (StartsWith(bytes, {0xFF, 0xFE}))
        return FromUtf16(bytes, false);
    if (StartsWith(bytes, {0xFE, 0xFF}))
        return FromUtf16(bytes, true);
    return ToText(bytes);
}

} // namespace Torvane
