#pragma once

#include "engine/sprite/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Reads an Ogg Theora stream held in memory, one picture after the other, as straight RGBA with
/// the first row at the top. Damage of any kind (a cut-off file, a page whose checksum fails, a
/// packet that does not decode) is a FormatError, never a wrong picture.
class VideoDecoder {
public:
    /// The largest picture side accepted, in pixels; a header asking for more is refused before
    /// anything is allocated for it.
    static constexpr int MaximumSide = 4096;

    /// Reads the headers. Throws FormatError when the bytes hold no Theora stream or its headers
    /// do not decode.
    explicit VideoDecoder(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    /// Pictures per second, from the stream's headers.
    [[nodiscard]] double FrameRate() const;
    /// Decodes the next picture into `picture`; false once the stream has ended. Throws
    /// FormatError when the stream is damaged or ends without its end mark.
    bool Next(Bitmap& picture);
    /// Pictures decoded since the start or the last rewind.
    [[nodiscard]] std::int64_t FramesDecoded() const;
    /// Back to the first picture.
    void Rewind();

private:
    struct Impl;
    std::shared_ptr<const std::vector<std::uint8_t>> data;
    std::unique_ptr<Impl> impl;
};

} // namespace Engine
