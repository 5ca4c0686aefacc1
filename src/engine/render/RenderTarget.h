#pragma once

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

/// A colour texture with a depth buffer to draw into, for screenshots and pictures in the world.
/// With samples above 1 it draws multisampled and resolves into the texture. Needs a context.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples = 0);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    [[nodiscard]] glm::ivec2 Size() const { return size; }
    [[nodiscard]] int Samples() const { return samples; }
    /// The resolved colour, an RGBA8 texture name.
    [[nodiscard]] std::uint32_t Texture() const { return texture; }
    [[nodiscard]] std::uint32_t DrawFramebuffer() const { return samples > 1 ? multisampled : resolved; }
    /// Copies the multisampled pixels into the texture; nothing to do without samples.
    void Resolve() const;
    [[nodiscard]] std::uint32_t ReadFramebuffer() const { return resolved; }

private:
    glm::ivec2 size;
    int samples;
    std::uint32_t texture = 0, depth = 0, resolved = 0;
    std::uint32_t multisampled = 0, colourSamples = 0, depthSamples = 0;
};

} // namespace Engine
