#pragma once

#include "engine/ui/core/UiGeometry.h"
#include "engine/ui/graphics/UiMesh.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace Engine {

class Canvas;
class Material;

/// One draw call: a run of triangles that share textures, material and clipping.
struct UiBatch {
    UiTextureSlot slot;
    const Material* material = nullptr;
    bool clipped = false;
    Rect clip; // screen pixels
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A canvas's triangles in world space (screen pixels on an overlay), in drawing order, cut into
/// as few batches as the order allows.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
    const Canvas* canvas = nullptr;

    void Clear();
};

/// Turns canvases into draw lists. Consecutive runs merge when they sample the same textures
/// (a run that samples no glyphs, or no picture, fits either), use the same material and are
/// clipped alike. Graphics wholly outside their mask are left out.
class UiBatcher {
public:
    /// Batches one root canvas and everything below it.
    static void Build(Canvas& canvas, UiDrawList& list);
    /// Whether two runs can be drawn by one call; if so `into` becomes the slot that call binds.
    [[nodiscard]] static bool Merge(UiTextureSlot& into, const UiTextureSlot& next);
};

} // namespace Engine
