#pragma once

#include "engine/base/Colour.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace Engine {

/// Triangles in CPU memory: a position, normal and colour for each vertex, and three indices a
/// triangle, wound clockwise as seen from the front. Needs no graphics context; the renderer uploads
/// it when first drawn.
struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<Rgba8> colours;
    std::vector<std::uint32_t> indices;
    Bounds bounds;

    [[nodiscard]] std::size_t VertexCount() const { return positions.size(); }
    [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }
    [[nodiscard]] bool IsEmpty() const { return indices.empty(); }
    /// Adds `other` moved by `transform`, its colours multiplied by `tint`; mirroring keeps the winding.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f), Rgba8 tint = {});
    void RecomputeBounds();
};

} // namespace Engine
