#pragma once

#include "engine/render/GraphicsDevice.h"

#include <glm/vec2.hpp>

struct ImGuiContext;

namespace Torvane::Gui {

/// The immediate-mode GUI that the debug kit draws through: one context of its own, a frame at a
/// time over a screen of the given size, fed with the pointer. What a frame drew can be painted
/// into an image without a graphics device, for checks and pictures.
class GuiHost {
public:
    explicit GuiHost(glm::vec2 screenSize);
    GuiHost(const GuiHost&) = delete;
    GuiHost& operator=(const GuiHost&) = delete;
    ~GuiHost();

    /// Starts a frame with the pointer at `pointer`, pressed or not, and opens the full-screen
    /// window that the kit's elements are placed in.
    void BeginFrame(double deltaTime, glm::vec2 pointer, bool pressed);
    void EndFrame();
    /// The last frame's drawing over `background`, in screen pixels.
    [[nodiscard]] Engine::Image Paint(Engine::Rgba8 background) const;

private:
    ImGuiContext* context;
    ImGuiContext* previous;
    glm::vec2 size;
    bool inFrame = false;
};

} // namespace Torvane::Gui
