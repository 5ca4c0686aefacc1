#include "engine/sprite/SpriteAtlas.h"

#include "engine/base/Errors.h"
#include "engine/text/Utf8.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_map>
#include <utility>

namespace Engine {
namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw IoError("cannot read " + file.string());
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Takes ownership of an SDL surface and turns it into RGBA bytes.
Bitmap TakeSurface(SDL_Surface* surface, std::string_view name) {
    if (surface == nullptr) {
        throw FormatError("sprite " + std::string(name) + ": " + SDL_GetError());
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        throw FormatError("sprite " + std::string(name) + ": " + SDL_GetError());
    }
    Bitmap bitmap(rgba->w, rgba->h, 4);
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(bitmap.At(0, row), static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return bitmap;
}

// The value of an attribute of the root <svg> element, or empty.
std::string RootAttribute(std::string_view svg, std::string_view attribute) {
    const auto start = svg.find("<svg");
    const auto end = svg.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) {
        return {};
    }
    const std::string_view root = svg.substr(start, end - start);
    const std::string key = " " + std::string(attribute) + "=";
    auto at = root.find(key);
    if (at == std::string_view::npos || at + key.size() >= root.size()) {
        return {};
    }
    at += key.size();
    const char quote = root[at];
    const auto close = root.find(quote, at + 1);
    return close == std::string_view::npos ? std::string{} : std::string(root.substr(at + 1, close - at - 1));
}

std::vector<float> Numbers(const std::string& text) {
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    std::vector<float> numbers;
    for (float value = 0; in >> value;) {
        numbers.push_back(value);
    }
    return numbers;
}

// Reads "left top right bottom", the order in which CSS gives borders.
SliceBorder ParseBorder(const std::string& text, float scale, std::string_view name) {
    if (text.empty()) {
        return {};
    }
    const auto n = Numbers(text);
    if (n.size() != 4 || std::any_of(n.begin(), n.end(), [](float v) { return v < 0; })) {
        throw FormatError("sprite " + std::string(name) + ": a slice border is four numbers >= 0, not \"" +
                          text + "\"");
    }
    return {n[0] * scale, n[3] * scale, n[2] * scale, n[1] * scale};
}

// Drawing units per pixel of height: the viewBox's height, or the height attribute.
float SvgUnitHeight(std::string_view svg) {
    const auto box = Numbers(RootAttribute(svg, "viewBox"));
    if (box.size() == 4 && box[3] > 0) {
        return box[3];
    }
    const auto height = Numbers(RootAttribute(svg, "height"));
    return height.empty() || height[0] <= 0 ? 0 : height[0];
}

// Rasters of SVG text kept for later atlases of the process, once asked for.
struct KeptSvgRasters {
    std::mutex mutex;
    bool keep = false;
    std::unordered_map<std::string, Bitmap> byKey; // the pixel height, a new line, the SVG text
};

KeptSvgRasters& SvgRasters() {
    static KeptSvgRasters rasters;
    return rasters;
}

Bitmap RasteriseSvg(std::string_view name, std::string_view svg, int pixelHeight) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, 0, pixelHeight);
    SDL_RWclose(source);
    return TakeSurface(surface, name);
}

Bitmap KeptOrRasterised(std::string_view name, std::string_view svg, int pixelHeight) {
    KeptSvgRasters& rasters = SvgRasters();
    std::unique_lock lock(rasters.mutex);
    if (!rasters.keep) {
        lock.unlock();
        return RasteriseSvg(name, svg, pixelHeight);
    }
    std::string key = std::to_string(pixelHeight) + '\n' + std::string(svg);
    if (const auto found = rasters.byKey.find(key); found != rasters.byKey.end())
        return found->second;
    lock.unlock(); // other threads draw their own pictures meanwhile
    Bitmap rgba = RasteriseSvg(name, svg, pixelHeight);
    lock.lock();
    rasters.byKey.emplace(std::move(key), rgba);
    return rgba;
}

struct DecodedSprite {
    Bitmap rgba;
    SliceBorder border;
};

DecodedSprite DecodeSvg(std::string_view name, std::string_view svg, int pixelHeight, int pageSize) {
    if (pixelHeight <= 0) {
        throw ArgumentError("sprite " + std::string(name) + ": the pixel height must be positive");
    }
    // A large picture (a map, a backdrop) asks for more pixels than an icon, up to what a page holds.
    if (const std::string asked = RootAttribute(svg, "data-pixel-height"); !asked.empty()) {
        const auto numbers = Numbers(asked);
        if (numbers.size() != 1 || numbers[0] < 1) {
            throw FormatError("sprite " + std::string(name) +
                              ": data-pixel-height must be one positive number");
        }
        // Held so that both sides, rounded up, fit a page with their padding.
        const auto box = Numbers(RootAttribute(svg, "viewBox"));
        const float aspect = box.size() == 4 && box[3] > 0 ? std::max(box[2] / box[3], 1.0f) : 1.0f;
        const int room = pageSize - 2 * SpriteAtlas::Padding - 2;
        pixelHeight =
            std::min(static_cast<int>(numbers[0]), static_cast<int>(static_cast<float>(room) / aspect));
    }
    Bitmap rgba = KeptOrRasterised(name, svg, pixelHeight);
    const float units = SvgUnitHeight(svg);
    const float scale = units > 0 ? static_cast<float>(rgba.height) / units : 1.0f;
    SliceBorder border = ParseBorder(RootAttribute(svg, "data-slice"), scale, name);
    return {std::move(rgba), border};
}

Bitmap DecodeImage(std::span<const std::uint8_t> data, std::string_view name) {
    SDL_RWops* source = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    return TakeSurface(IMG_Load_RW(source, 1), name);
}

// A sprite file's pixels and border, or nothing for a file that holds no sprite.
std::optional<DecodedSprite> DecodeFile(const std::filesystem::path& file, int svgPixelHeight, int pageSize) {
    const std::string extension = Utf8::ToLowerAscii(file.extension().string());
    const std::string name = file.stem().string();
    if (extension == ".svg") {
        const auto bytes = ReadFile(file);
        return DecodeSvg(name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         svgPixelHeight, pageSize);
    }
    if (extension == ".png") {
        auto sidecar = file;
        sidecar.replace_extension(".slice");
        SliceBorder border;
        if (std::filesystem::exists(sidecar)) {
            const auto text = ReadFile(sidecar);
            border = ParseBorder(std::string(text.begin(), text.end()), 1.0f, name);
        }
        return DecodedSprite{DecodeImage(ReadFile(file), name), border};
    }
    return std::nullopt;
}

// Runs work(0) ... work(count - 1) on as many threads as the machine offers, and returns when all
// are done. Each call must stand alone.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0)
        return;
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, count);
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> workers;
    for (std::size_t t = 1; t < threads; ++t) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++)
                work(i);
            // A picture that fails to decode leaves its message in the library's storage for this
            // thread, which only the library's own threads free as they end.
            SDL_TLSCleanup();
        });
    }
    for (std::size_t i = next++; i < count; i = next++)
        work(i);
}

// The order in which to pack decoded pictures: tallest first, in file order among equals. The
// skyline stays flat that way and small pictures fill the gaps beside large ones; in file order a
// large picture coming after small ones opens a page of its own, and each page is a texture.
std::vector<std::size_t> TallestFirst(const std::vector<std::optional<DecodedSprite>>& decoded) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < decoded.size(); ++i)
        if (decoded[i])
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return decoded[a]->rgba.height > decoded[b]->rgba.height;
    });
    return order;
}

} // namespace

void SpriteAtlas::KeepSvgRasters() {
    KeptSvgRasters& rasters = SvgRasters();
    const std::lock_guard lock(rasters.mutex);
    rasters.keep = true;
}

SpriteAtlas::SpriteAtlas(int pageSize) : pages(pageSize, 4) { AddPlaceholder(); }

SpriteAtlas::~SpriteAtlas() = default;

// Magenta and black squares of four pixels: impossible to mistake for drawn art.
void SpriteAtlas::AddPlaceholder() {
    Bitmap rgba(16, 16, 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            std::uint8_t* p = rgba.At(x, y);
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    AddBitmap("", rgba);
    sprites.front()->isPlaceholder = true;
    byName.clear();
}

const Sprite& SpriteAtlas::AddSvg(std::string_view name, std::string_view svg, int pixelHeight) {
    const DecodedSprite decoded = DecodeSvg(name, svg, pixelHeight, pages.PageSize());
    return AddBitmap(name, decoded.rgba, decoded.border);
}

const Sprite& SpriteAtlas::AddImage(std::string_view name, std::span<const std::uint8_t> data,
                                    SliceBorder border) {
    return AddBitmap(name, DecodeImage(data, name), border);
}

const Sprite& SpriteAtlas::AddBitmap(std::string_view name, const Bitmap& rgba, SliceBorder border) {
    if (rgba.channels != 4 || rgba.width <= 0 || rgba.height <= 0) {
        throw ArgumentError("sprite " + std::string(name) + ": an RGBA bitmap with pixels is needed");
    }
    const std::string key = Utf8::ToLowerAscii(name);
    if (byName.contains(key)) {
        throw DuplicateKeyError("sprite " + std::string(name) + " is already in the atlas");
    }
    AtlasPlace place = pages.Allocate(rgba.width + 2 * Padding, rgba.height + 2 * Padding);
    Bitmap padded(place.rect.width, place.rect.height, 4);
    for (int y = 0; y < padded.height; ++y) {
        const int sourceY = std::clamp(y - Padding, 0, rgba.height - 1);
        for (int x = 0; x < padded.width; ++x) {
            std::memcpy(padded.At(x, y), rgba.At(std::clamp(x - Padding, 0, rgba.width - 1), sourceY), 4);
        }
    }
    pages.Write(place, padded);
    const PixelRect inner{place.rect.x + Padding, place.rect.y + Padding, rgba.width, rgba.height};
    sprites.push_back(std::make_unique<Sprite>(
        Sprite{std::string(name), place.page, inner, pages.Uv(inner), border, false}));
    byName.emplace(key, sprites.back().get());
    return *sprites.back();
}

void SpriteAtlas::LoadFolder(const std::filesystem::path& folder, int svgPixelHeight) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end()); // the same packing on every machine
    // Drawing the pictures is most of a launch's sprite work, and each file stands alone: decode
    // them side by side, then pack them one by one, tallest first.
    std::vector<std::optional<DecodedSprite>> decoded(files.size());
    std::vector<std::string> failures(files.size());
    RunInParallel(files.size(), [&](std::size_t i) {
        try {
            decoded[i] = DecodeFile(files[i], svgPixelHeight, pages.PageSize());
        } catch (const Error& error) {
            failures[i] = error.what();
        }
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!failures[i].empty())
            errors.emplace_back(files[i].string() + ": " + failures[i]);
    }
    for (const std::size_t i : TallestFirst(decoded)) {
        try {
            AddBitmap(files[i].stem().string(), decoded[i]->rgba, decoded[i]->border);
        } catch (const Error& error) {
            errors.emplace_back(files[i].string() + ": " + error.what());
        }
    }
}

const Sprite& SpriteAtlas::Find(std::string_view name) {
    if (const Sprite* sprite = TryFind(name)) {
        return *sprite;
    }
    if (!reportedMissing[Utf8::ToLowerAscii(name)]) {
        reportedMissing[Utf8::ToLowerAscii(name)] = true;
        errors.push_back("no sprite named \"" + std::string(name) + "\"");
    }
    return Placeholder();
}

const Sprite* SpriteAtlas::TryFind(std::string_view name) const {
    const auto found = byName.find(Utf8::ToLowerAscii(name));
    return found == byName.end() ? nullptr : found->second;
}

std::vector<std::string> SpriteAtlas::TakeErrors() { return std::exchange(errors, {}); }

} // namespace Engine
