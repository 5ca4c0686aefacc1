#pragma once

#include "engine/base/Colour.h"

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

struct SDL_Window;

namespace Engine {

class RenderTarget;

struct GraphicsOptions {
    int width = 540; // pixels; 0 fits a portrait window to the screen
    int height = 960;
    bool resizable = false;
    std::string title = "Vantrel";
    /// No window on screen: the offscreen video driver, unless SDL_VIDEODRIVER names another.
    bool headless = false;
    bool vsync = true;
};

/// What one frame cost; the renderer counts each draw call.
struct FrameStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;
};

/// Pixels in rows from the top, four bytes each (red, green, blue, alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    [[nodiscard]] Rgba8 Pixel(int x, int y) const;
};

/// Writes a PNG file; throws an IoError naming the file when that fails.
void SavePng(const Image& image, const std::filesystem::path& file);

/// The window (or offscreen surface) and its OpenGL ES 3.0 context. Without a display or without
/// OpenGL ES 3.0 the constructor throws an IoError with one clear line.
class GraphicsDevice {
public:
    explicit GraphicsDevice(const GraphicsOptions& options);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// The drawable size in pixels.
    [[nodiscard]] glm::ivec2 Size() const;
    /// The driver's name for the rasteriser, as "llvmpipe (LLVM 15.0.6, 256 bits)".
    [[nodiscard]] std::string RendererName() const;

    /// Starts a frame: the counters go to zero.
    void BeginFrame() { stats = {}; }
    [[nodiscard]] const FrameStats& Stats() const { return stats; }
    void CountDraw(std::int64_t triangles);

    /// Binds `target`, or the window when null, and sets the viewport to all of it.
    void Bind(const RenderTarget* target);
    void SetViewport(glm::ivec2 origin, glm::ivec2 size);
    void Clear(glm::vec4 colour);

    /// The pixels of `target` (resolved first), or of the window's back buffer when null.
    [[nodiscard]] Image ReadPixels(const RenderTarget* target = nullptr) const;
    void Screenshot(const std::filesystem::path& file, const RenderTarget* target = nullptr) const;
    void Present();
    /// Waits until everything drawn so far is on the target.
    void Finish();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    FrameStats stats;
};

} // namespace Engine
