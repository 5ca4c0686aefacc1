#pragma once

#include "engine/sprite/Bitmap.h"

#include <optional>
#include <vector>

namespace Engine {

/// Places rectangles on one page with the skyline bottom-left rule: each rectangle goes where its
/// top would be lowest, which keeps the wasted space under the skyline small.
class SkylinePacker {
public:
    SkylinePacker(int width, int height);

    /// The place for a rectangle of this size, or none when the page has no room left.
    std::optional<PixelRect> Insert(int width, int height);

private:
    struct Segment {
        int x;
        int y;
        int width;
    };

    [[nodiscard]] std::optional<int> FitAt(std::size_t index, int width, int height) const;
    void AddSegment(std::size_t index, const PixelRect& placed);

    int pageWidth;
    int pageHeight;
    std::vector<Segment> skyline;
};

/// A place on one of the atlas's pages.
struct AtlasPlace {
    int page = 0;
    PixelRect rect;
};

/// Square pages of one pixel format that fill up in turn; a new page opens when a rectangle fits
/// on none of the open ones. The newest page is tried first, so that what is added together stays
/// together and draws in one batch. Each page counts its changes, so that a renderer uploads it
/// again only when it has changed.
class AtlasPages {
public:
    AtlasPages(int pageSize, int channels);

    /// Reserves a rectangle; throws ArgumentError when it is larger than a page.
    AtlasPlace Allocate(int width, int height);
    /// Copies a bitmap of the atlas's channel count into the page at `place`.
    void Write(const AtlasPlace& place, const Bitmap& source);

    [[nodiscard]] int PageSize() const { return pageSize; }
    [[nodiscard]] int Channels() const { return channels; }
    [[nodiscard]] int PageCount() const { return static_cast<int>(pages.size()); }
    [[nodiscard]] const Bitmap& Page(int index) const { return pages.at(index).bitmap; }
    /// Grows by one each time the page's pixels change.
    [[nodiscard]] int Revision(int index) const { return pages.at(index).revision; }
    [[nodiscard]] FloatRect Uv(const PixelRect& rect) const;

private:
    struct PageState {
        Bitmap bitmap;
        SkylinePacker packer;
        int revision = 0;
    };

    int pageSize;
    int channels;
    std::vector<PageState> pages;
};

} // namespace Engine
