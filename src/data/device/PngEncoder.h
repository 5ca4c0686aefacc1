#pragma once

#include "data/files/Bytes.h"
#include "engine/render/GraphicsDevice.h"

namespace Torvane {

/// The PNG file of an image: 8-bit RGBA, rows from the top, compressed with zlib. Throws
/// Engine::ArgumentError for an image whose size does not match its pixels.
[[nodiscard]] Bytes EncodePng(const Engine::Image& image);

/// The rendered screen, as the host reads it back after drawing a frame.
class IScreenSource {
public:
    virtual ~IScreenSource() = default;
    /// The pixels of the last frame drawn; throws Engine::IoError when there is no screen.
    [[nodiscard]] virtual Engine::Image ReadScreen() = 0;
};

} // namespace Torvane
