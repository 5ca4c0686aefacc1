#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderItem.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {

class GraphicsDevice;

/// Draws render lists with one sun, sky light and shadows. It keeps the GPU copies of meshes (made
/// when a mesh is first drawn, dropped when the mesh is gone) and the cached shadows of static items.
class Renderer {
public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetLighting(const Lighting& value) { lighting = value; }
    [[nodiscard]] const Lighting& GetLighting() const { return lighting; }
    /// Texels along each side of the shadow maps; 2048 by default.
    void SetShadowMapSize(int texels);

    /// Draws `list` as `camera` sees it into the camera's target.
    void Render(const Camera& camera, const RenderList& list);
    /// Whether each item of the last list drew: 1 when the camera saw it, 0 when culled.
    [[nodiscard]] std::span<const std::uint8_t> Visibility() const { return visibility; }
    /// How many times the static shadows have been drawn: they are redrawn only when the set of
    /// static items changes.
    [[nodiscard]] int StaticShadowRenders() const { return staticShadowRenders; }

private:
    struct Impl;
    GraphicsDevice& device;
    Lighting lighting;
    std::vector<std::uint8_t> visibility;
    int staticShadowRenders = 0;
    std::unique_ptr<Impl> impl;
};

/// Merges static items into one mesh for each material, layer and shadow mode: one draw call each.
/// The merged items are static, with their tints baked into the vertex colours.
[[nodiscard]] std::vector<RenderItem> MergeStatic(std::span<const RenderItem> items);

} // namespace Engine
