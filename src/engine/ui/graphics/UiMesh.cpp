/*
 * Collects vertices and indices and groups the indices into runs that share one texture slot.
 * SetSlot only records the slot; AddTriangle, which the quad and rectangle helpers end in, opens a
 * run when it differs from the last one.
 */
#include "engine/ui/graphics/UiMesh.h"

namespace Engine {

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
    slot = {};
}

void UiMesh::SetSlot(const UiTextureSlot& value) { slot = value; }

std::uint32_t UiMesh::AddVertex(const UiVertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

std::uint32_t UiMesh::AddVertex(glm::vec2 position, Rgba8 colour, glm::vec2 uv) {
    return AddVertex(UiVertex{glm::vec3(position, 0), uv, colour, {-1, 0}});
}

// Only the last run is compared, so drawing order is kept: slots A, B, A make three runs, while
// two quads in one slot make one run of 12 indices. The indices must name vertices already added;
// they are not checked.
void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto first = static_cast<std::uint32_t>(indices.size());
    if (runs.empty() || !(runs.back().slot == slot))
        runs.push_back({slot, first, 0});
    indices.insert(indices.end(), {a, b, c});
    runs.back().indexCount += 3;
}

void UiMesh::AddQuad(const UiVertex (&corners)[4]) {
    const std::uint32_t first = AddVertex(corners[0]);
    for (int i = 1; i < 4; ++i)
        AddVertex(corners[i]);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void UiMesh::AddRect(const Rect& area, const Rect& uv, Rgba8 colour) {
    const UiVertex corners[4] = {
        {glm::vec3(area.x, area.y, 0), {uv.x, uv.y}, colour, {-1, 0}},
        {glm::vec3(area.x, area.YMax(), 0), {uv.x, uv.YMax()}, colour, {-1, 0}},
        {glm::vec3(area.XMax(), area.YMax(), 0), {uv.XMax(), uv.YMax()}, colour, {-1, 0}},
        {glm::vec3(area.XMax(), area.y, 0), {uv.XMax(), uv.y}, colour, {-1, 0}},
    };
    AddQuad(corners);
}

} // namespace Engine
