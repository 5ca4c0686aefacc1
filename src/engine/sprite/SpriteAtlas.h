#pragma once

#include "engine/sprite/AtlasPages.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The widths, in pixels of the sprite, of the edges that a sliced image keeps unstretched.
struct SliceBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    [[nodiscard]] bool IsEmpty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SliceBorder&) const = default;
};

/// One image on an atlas page. Rows run from the image's top down, as they were drawn, so the
/// first row of `rect` is the top of the sprite.
struct Sprite {
    std::string name;
    int page = 0;
    PixelRect rect;
    FloatRect uv;
    SliceBorder border;
    bool isPlaceholder = false;

    [[nodiscard]] float Aspect() const {
        return static_cast<float>(rect.width) / static_cast<float>(rect.height);
    }
};

/// Sprites from SVG and PNG files packed onto RGBA pages (straight alpha). Each sprite's edge
/// pixels are repeated into the padding around it, so that filtering never mixes in a neighbour.
/// Names ignore case. Looking up a missing name gives a magenta placeholder and records an error
/// once per name, for the application to report.
class SpriteAtlas {
public:
    static constexpr int DefaultPageSize = 2048;
    static constexpr int Padding = 2; // pixels of repeated edge on each side

    /// From now on keeps the raster of every SVG drawn, for later atlases of this process to reuse:
    /// for programs that launch the game many times over, at the cost of their memory.
    static void KeepSvgRasters();

    explicit SpriteAtlas(int pageSize = DefaultPageSize);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// Rasterises SVG text at `pixelHeight`, keeping its aspect. A `data-slice="l t r b"`
    /// attribute on the root element gives the slice border in the drawing's own units, and a
    /// `data-pixel-height="n"` one draws it n pixels tall instead, at most a page's height.
    const Sprite& AddSvg(std::string_view name, std::string_view svg, int pixelHeight);
    /// Decodes a PNG (or any format the image loader reads).
    const Sprite& AddImage(std::string_view name, std::span<const std::uint8_t> data,
                           SliceBorder border = {});
    /// Adds an RGBA bitmap whose first row is the sprite's top.
    const Sprite& AddBitmap(std::string_view name, const Bitmap& rgba, SliceBorder border = {});

    /// Adds every .svg and .png file of a folder under its file name without extension. A PNG's
    /// border comes from a `<name>.slice` file beside it holding "left top right bottom" in
    /// pixels. A file that fails is recorded as an error and skipped.
    void LoadFolder(const std::filesystem::path& folder, int svgPixelHeight);

    /// The sprite of this name, or the placeholder (and a recorded error) when there is none.
    const Sprite& Find(std::string_view name);
    [[nodiscard]] const Sprite* TryFind(std::string_view name) const;
    [[nodiscard]] const Sprite& Placeholder() const { return *sprites.front(); }
    [[nodiscard]] const AtlasPages& Pages() const { return pages; }

    /// The errors recorded since the last call, oldest first.
    std::vector<std::string> TakeErrors();

private:
    void AddPlaceholder();

    AtlasPages pages;
    std::vector<std::unique_ptr<Sprite>> sprites;          // the placeholder first
    std::unordered_map<std::string, const Sprite*> byName; // keys folded to lower case
    std::unordered_map<std::string, bool> reportedMissing;
    std::vector<std::string> errors;
};

} // namespace Engine
