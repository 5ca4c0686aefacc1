/*
 * Looks up nodes and clips by exact name, sums triangles over the nodes that have a mesh, and
 * turns Euler degrees into a quaternion.
 */
#include "engine/render/Model.h"

#include <glm/trigonometric.hpp>

namespace Engine {

int Model::FindNode(std::string_view name) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

const ModelClip* Model::FindClip(std::string_view name) const {
    for (const ModelClip& clip : clips)
        if (clip.name == name)
            return &clip;
    return nullptr;
}

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const ModelNode& node : nodes)
        count += node.mesh ? node.mesh->TriangleCount() : 0;
    return count;
}

// The product acts from right to left on a vector: z first, then x, then y, each about the fixed
// axes. Another order would turn tilted parts differently.
glm::quat EulerDegrees(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

} // namespace Engine
