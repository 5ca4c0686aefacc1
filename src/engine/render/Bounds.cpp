#include "engine/render/Bounds.h"

#include <glm/common.hpp>

namespace Engine {

void Bounds::Include(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    if (other.IsEmpty())
        return;
    Include(other.min);
    Include(other.max);
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    if (IsEmpty())
        return {};
    // The new centre and half size from the matrix's absolute values: exact for the box's corners.
    const glm::vec3 centre = glm::vec3(transform * glm::vec4(Centre(), 1.0f));
    const glm::vec3 half = (max - min) * 0.5f;
    glm::vec3 extent(0.0f);
    for (int column = 0; column < 3; ++column)
        extent += glm::abs(glm::vec3(transform[column])) * half[column];
    return {centre - extent, centre + extent};
}

} // namespace Engine
