#pragma once

#include "engine/base/Event.h"
#include "engine/render/RenderItem.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace Engine {

class Application;
class GraphicsDevice;
class ModelRenderer;

/// Draws the world each frame, at the drawing stage: every live model renderer and effect as the
/// main camera sees it. Afterwards each model renderer learns whether the camera saw it.
class RenderSystem {
public:
    RenderSystem(Application& application, GraphicsDevice& device);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    [[nodiscard]] Renderer& GetRenderer() { return renderer; }
    void Draw();

private:
    void ReportVisibility(const std::vector<ModelRenderer*>& renderers);

    Application& app;
    Renderer renderer;
    RenderList list;
    std::vector<std::size_t> firstItems; // where each renderer's items begin in `list`, and the end
    SubscriptionId work = 0;
};

} // namespace Engine
