#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace Engine {

struct Camera;

class Application;
class GraphicsDevice;
struct UiDrawList;

/// Draws the screen's draw lists with OpenGL ES 3: textured, coloured triangles, and text from
/// distance fields, with blending and no depth. Overlay canvases are drawn in screen pixels and
/// world-space ones through their camera; masks clip by scissor. It keeps the atlases' pages on
/// the device and uploads a page again only when its revision changed.
class UiRenderer {
public:
    UiRenderer(Application& app, GraphicsDevice& device);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws over whatever the frame holds, into the bound target of `pixels` size. World-space
    /// canvases without a camera of their own are seen through `worldCamera` when there is one.
    void Draw(const std::vector<const UiDrawList*>& lists, glm::vec2 pixels,
              const Camera* worldCamera = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

/// Draws the screen at every frame's drawing stage, after the world if it subscribes after it.
class UiRenderSystem {
public:
    UiRenderSystem(Application& app, GraphicsDevice& device);
    ~UiRenderSystem();
    UiRenderSystem(const UiRenderSystem&) = delete;
    UiRenderSystem& operator=(const UiRenderSystem&) = delete;

    /// Batches and draws every canvas now.
    void Draw();

private:
    Application& app;
    GraphicsDevice& device;
    UiRenderer renderer;
    std::uint64_t work = 0;
};

} // namespace Engine
