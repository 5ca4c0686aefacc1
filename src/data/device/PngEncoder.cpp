/*
 * Builds a PNG file in memory from RGBA pixels. EncodePng checks the dimensions, then appends the
 * signature and the header, pixel and end chunks in that order. Compressed prepares the pixel
 * data, and PutChunk frames each chunk with its length and checksum.
 */
#include "data/device/PngEncoder.h"

#include "engine/base/Errors.h"

#include <array>
#include <zlib.h>

namespace Torvane {

namespace {

// Writes the highest byte first, as PNG requires whatever the machine's own order: 540 (0x21C)
// becomes 00 00 02 1C.
void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// A chunk: length, type, data and the CRC of type and data.
void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The checksum starts at the type, so the length written just before must stay outside it.
    const std::size_t typeStart = out.size();
    // The array's fifth character is the terminating zero, which does not belong in the file.
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

Bytes Compressed(const Engine::Image& image) {
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    Bytes filtered; // each row starts with filter type 0: the bytes as they are
    filtered.reserve((stride + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        filtered.push_back(0);
        const auto row =
            image.rgba.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<std::size_t>(y));
        filtered.insert(filtered.end(), row, row + static_cast<std::ptrdiff_t>(stride));
    }
    // `size` goes in as the buffer's capacity and comes back as the length used, hence the resize
    // below.
    uLongf size = compressBound(static_cast<uLong>(filtered.size()));
    Bytes compressed(size);
    if (compress2(compressed.data(), &size, filtered.data(), static_cast<uLong>(filtered.size()),
                  Z_BEST_SPEED) != Z_OK)
        throw Engine::IoError("The picture could not be compressed");
    compressed.resize(size);
    return compressed;
}

} // namespace

Bytes EncodePng(const Engine::Image& image) {
    // Compressed copies rows by these dimensions without further checks, so a mismatch must stop
    // here. A 2 x 2 image needs 16 bytes, which become 18 with a filter byte per row.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw Engine::ArgumentError("The picture's size does not match its pixels");
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter choice, not interlaced
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", Compressed(image));
    PutChunk(out, "IEND", {});
    return out;
}

} // namespace Torvane
