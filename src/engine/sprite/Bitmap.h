#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// A rectangle of whole pixels; x and y are its lowest corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool Overlaps(const PixelRect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    bool operator==(const PixelRect&) const = default;
};

/// A rectangle in any continuous space: screen pixels, layout units or texture coordinates.
struct FloatRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] float Right() const { return x + width; }
    [[nodiscard]] float Top() const { return y + height; }
    bool operator==(const FloatRect&) const = default;
};

/// Pixels in rows from the first row up, each pixel `channels` bytes: 1 for distance fields and
/// masks, 4 for straight-alpha RGBA.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 1;
    std::vector<std::uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, int channels)
        : width(width), height(height), channels(channels),
          pixels(static_cast<std::size_t>(width) * height * channels, 0) {}

    [[nodiscard]] std::uint8_t* At(int x, int y) {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * channels;
    }
    [[nodiscard]] const std::uint8_t* At(int x, int y) const {
        return pixels.data() + (static_cast<std::size_t>(y) * width + x) * channels;
    }
};

} // namespace Engine
