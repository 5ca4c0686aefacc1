#pragma once

#include "engine/base/Colour.h"
#include "engine/ui/core/UiGeometry.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

class UiTexture;

/// One vertex of the screen. `field` selects how the pixel is coloured: x below 0 multiplies
/// the picture's texel by the colour; otherwise the glyph atlas holds a distance field, x is the
/// level of the edge and y half the width of its soft rim, both from 0 to 1.
struct UiVertex {
    glm::vec3 position{0};
    glm::vec2 uv{0};
    Rgba8 colour;
    glm::vec2 field{-1, 0};
};

/// What a run of a mesh's triangles samples. The picture is a sprite-atlas page or a texture of
/// its own; the glyph page is the font atlas's, -1 for runs that draw no text.
struct UiTextureSlot {
    int spritePage = 0;
    const UiTexture* texture = nullptr; // wins over the sprite page when set
    int glyphPage = -1;
    friend bool operator==(const UiTextureSlot&, const UiTextureSlot&) = default;
};

/// The triangles of one graphic, in its rectangle's local units, with the textures each run uses.
class UiMesh {
public:
    struct Run {
        UiTextureSlot slot;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    /// Triangles added from now on sample `slot`.
    void SetSlot(const UiTextureSlot& slot);
    std::uint32_t AddVertex(const UiVertex& vertex);
    std::uint32_t AddVertex(glm::vec2 position, Rgba8 colour, glm::vec2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Four corners from the lower left, clockwise: lower left, upper left, upper right, lower right.
    void AddQuad(const UiVertex (&corners)[4]);
    /// An axis-aligned quad; `uv` runs from the rectangle's lower left to its upper right.
    void AddRect(const Rect& area, const Rect& uv, Rgba8 colour);

    [[nodiscard]] const std::vector<UiVertex>& Vertices() const { return vertices; }
    [[nodiscard]] std::vector<UiVertex>& MutableVertices() { return vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return indices; }
    [[nodiscard]] const std::vector<Run>& Runs() const { return runs; }
    [[nodiscard]] bool Empty() const { return indices.empty(); }

private:
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    UiTextureSlot slot;
};

} // namespace Engine
