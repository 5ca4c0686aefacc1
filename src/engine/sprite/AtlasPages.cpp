/*
 * Packs rectangles into square pages and copies pixels into them. Allocate offers a rectangle to
 * each page's packer, newest first, and opens a page when none takes it; Write then fills the
 * reserved place and raises that page's revision. A packer keeps only the upper outline of what it
 * has placed, as segments that run left to right without gaps over the full page width, so space
 * buried under the outline is not used again.
 */
#include "engine/sprite/AtlasPages.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace Engine {

SkylinePacker::SkylinePacker(int width, int height) : pageWidth(width), pageHeight(height) {
    skyline.push_back({0, 0, width});
}

std::optional<PixelRect> SkylinePacker::Insert(int width, int height) {
    std::optional<PixelRect> best;
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < skyline.size(); ++i) {
        auto y = FitAt(i, width, height);
        // Height is the same for all candidates, so this picks the lowest y; the strict comparison
        // keeps the leftmost on a tie.
        if (y && (!best || *y + height < best->y + best->height)) {
            best = PixelRect{skyline[i].x, *y, width, height};
            bestIndex = i;
        }
    }
    if (best) {
        AddSegment(bestIndex, *best);
    }
    return best;
}

// The height at which a rectangle starting at segment `index` rests on the skyline, if it fits.
std::optional<int> SkylinePacker::FitAt(std::size_t index, int width, int height) const {
    if (skyline[index].x + width > pageWidth) {
        return std::nullopt;
    }
    int y = 0;
    int left = width;
    // The width check above and the gapless skyline end this loop before it runs past the last
    // segment.
    for (std::size_t i = index; left > 0; ++i) {
        y = std::max(y, skyline[i].y);
        if (y + height > pageHeight) {
            return std::nullopt;
        }
        left -= skyline[i].width;
    }
    return y;
}

// Puts the new top edge in front of the segments it covers, then trims those to keep the outline
// gapless. Placing width 6 at x = 0 over widths 4 and 6 erases the first and cuts the second to x
// = 6, width 4.
void SkylinePacker::AddSegment(std::size_t index, const PixelRect& placed) {
    skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(index),
                   {placed.x, placed.y + placed.height, placed.width});
    const int right = placed.x + placed.width;
    for (std::size_t i = index + 1; i < skyline.size();) {
        Segment& segment = skyline[i];
        if (segment.x >= right) {
            break;
        }
        const int cut = right - segment.x;
        if (cut < segment.width) {
            segment.x += cut;
            segment.width -= cut;
            break;
        }
        skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Neighbours of equal height become one segment, so later fits see a wide flat span.
    for (std::size_t i = 0; i + 1 < skyline.size();) {
        if (skyline[i].y == skyline[i + 1].y) {
            // The index stays put after a merge, so a run of three equal heights also joins.
            skyline[i].width += skyline[i + 1].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

AtlasPages::AtlasPages(int pageSize, int channels) : pageSize(pageSize), channels(channels) {}

AtlasPlace AtlasPages::Allocate(int width, int height) {
    // Rejecting empty sizes keeps zero-width segments out of the skyline, and the upper limit
    // ensures that a fresh page can take the rectangle.
    if (width <= 0 || height <= 0 || width > pageSize || height > pageSize) {
        throw ArgumentError("atlas: a " + std::to_string(width) + " x " + std::to_string(height) +
                            " rectangle does not fit a page of " + std::to_string(pageSize));
    }
    for (std::size_t i = pages.size(); i-- > 0;) {
        if (auto rect = pages[i].packer.Insert(width, height)) {
            return {static_cast<int>(i), *rect};
        }
    }
    pages.push_back({Bitmap(pageSize, pageSize, channels), SkylinePacker(pageSize, pageSize)});
    // Dereferenced without a check because an empty page holds any size that passed the test
    // above.
    return {PageCount() - 1, *pages.back().packer.Insert(width, height)};
}

void AtlasPages::Write(const AtlasPlace& place, const Bitmap& source) {
    // A smaller bitmap is accepted; it fills the place from its lowest corner and leaves the other
    // pixels as they were.
    if (source.channels != channels || source.width > place.rect.width || source.height > place.rect.height) {
        throw ArgumentError("atlas: the bitmap does not match its place");
    }
    PageState& page = pages.at(place.page);
    const std::size_t rowBytes = static_cast<std::size_t>(source.width) * channels;
    // Copied row by row because a page row is longer than a source row unless the widths match.
    for (int row = 0; row < source.height; ++row) {
        std::memcpy(page.bitmap.At(place.rect.x, place.rect.y + row), source.At(0, row), rowBytes);
    }
    ++page.revision;
}

FloatRect AtlasPages::Uv(const PixelRect& rect) const {
    // Pages are square, so one divisor serves both axes: on a 256 page, x = 64 becomes 0.25.
    const auto size = static_cast<float>(pageSize);
    return {static_cast<float>(rect.x) / size, static_cast<float>(rect.y) / size,
            static_cast<float>(rect.width) / size, static_cast<float>(rect.height) / size};
}

} // namespace Engine
