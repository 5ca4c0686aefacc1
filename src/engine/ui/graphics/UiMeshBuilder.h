#pragma once

#include "engine/ui/graphics/UiMesh.h"

#include <cstdint>
#include <glm/vec4.hpp>

namespace Engine {

enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

/// Builds the meshes of pictures in a rectangle: stretched, sliced into nine, tiled, or filled
/// part way. Every picture graphic draws through it, so that they all cut and tile alike. Texture
/// rectangles run from the picture's lower left to its upper right; `inner` is the part inside the
/// slice borders. Borders are (left, bottom, right, top) in the rectangle's units.
class UiMeshBuilder {
public:
    /// The biggest mesh a tiled picture makes; beyond it the tiles grow.
    static constexpr int MaxVertices = 65000;

    static void Simple(UiMesh& mesh, const Rect& area, const Rect& uv, Rgba8 colour);
    /// Borders larger than the rectangle shrink together, keeping their proportion.
    static void Sliced(UiMesh& mesh, const Rect& area, const Rect& outer, const Rect& inner, glm::vec4 border,
                       bool fillCentre, Rgba8 colour);
    /// Repeats the centre in tiles of `tile` units (cut at the far edges) between the borders.
    /// Returns false when the tiles had to grow to stay within MaxVertices.
    static bool Tiled(UiMesh& mesh, const Rect& area, const Rect& outer, const Rect& inner, glm::vec4 border,
                      glm::vec2 tile, bool fillCentre, Rgba8 colour);
    /// `origin` is read for the method: Horizontal left 0, right 1; Vertical bottom 0, top 1;
    /// Radial90 the corner, lower left 0 then clockwise; Radial180 and Radial360 the side it starts
    /// from (Radial180: bottom 0, left 1, top 2, right 3; Radial360: bottom 0, right 1, top 2, left 3).
    static void Filled(UiMesh& mesh, const Rect& area, const Rect& uv, FillMethod method, float amount,
                       int origin, bool clockwise, Rgba8 colour);

    /// The largest rectangle of `aspect` (width over height) inside `area`, placed by `pivot`.
    [[nodiscard]] static Rect FitAspect(const Rect& area, float aspect, glm::vec2 pivot);
    /// Borders scaled down on an axis where together they exceed the rectangle.
    [[nodiscard]] static glm::vec4 FitBorders(glm::vec4 border, glm::vec2 size);

private:
    struct Wedge;
    static void Sweep(UiMesh& mesh, const Rect& area, const Rect& uv, const Wedge& wedge, float amount,
                      Rgba8 colour);
    static void RadialPieces(UiMesh& mesh, const Rect& area, const Rect& uv, FillMethod method, float amount,
                             int origin, bool clockwise, Rgba8 colour);
};

} // namespace Engine
