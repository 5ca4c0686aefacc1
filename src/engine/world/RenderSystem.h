#pragma once

#include "engine/base/Event.h"
#include "engine/render/RenderItem.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Application;
class GraphicsDevice;

/// Draws the world each frame, at the drawing stage: every live model renderer and effect as the main camera
/// sees it.
class RenderSystem {
public:
    RenderSystem(Application& application, GraphicsDevice& device);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    [[nodiscard]] Renderer& GetRenderer() { return renderer; }
    void Draw();

private:
    Application& app;
    Renderer renderer;
    RenderList list;
    SubscriptionId work = 0;
};

} // namespace Engine
