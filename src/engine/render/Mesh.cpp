/*
 * Joins meshes in CPU memory, baking transform and tint into the vertices as they are copied, and
 * keeps the bounds in step.
 */
#include "engine/render/Mesh.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Engine {
namespace {

Rgba8 Multiply(Rgba8 colour, Rgba8 tint) { return Rgba8::FromVec4(colour.ToVec4() * tint.ToVec4()); }

} // namespace

void Mesh::Append(const Mesh& other, const glm::mat4& transform, Rgba8 tint) {
    // Taken before anything is added: if 8 vertices are present, index 2 of `other` becomes 10.
    const auto base = static_cast<std::uint32_t>(positions.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    // It needs a transform that can be inverted, so no axis may be scaled to zero.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    const bool white = tint == Rgba8{};
    for (std::size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        normals.push_back(glm::normalize(normalMatrix * other.normals[i]));
        colours.push_back(white ? other.colours[i] : Multiply(other.colours[i], tint));
        bounds.Include(positions.back());
    }
    // A negative determinant means the transform mirrors, which would turn each triangle's front
    // to its back; swapping two indices undoes that.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

void Mesh::RecomputeBounds() {
    bounds = {};
    for (const glm::vec3& position : positions)
        bounds.Include(position);
}

} // namespace Engine
