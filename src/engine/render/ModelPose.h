#pragma once

#include "engine/render/Model.h"
#include "engine/render/RenderItem.h"

#include <glm/mat4x4.hpp>
#include <vector>

namespace Engine {

/// One node's pose relative to its parent node.
struct ModelNodePose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
};

/// Every node's pose relative to its parent, at `time` seconds into `clip` (at rest when there is none).
[[nodiscard]] std::vector<ModelNodePose> PoseModelNodes(const Model& model, const ModelClip* clip = nullptr,
                                                        float time = 0.0f);

/// The world matrix of every node of `model` placed by `placement`, at `time` seconds into `clip`
/// (at rest when there is no clip). Keys are interpolated linearly; a looping clip wraps.
[[nodiscard]] std::vector<glm::mat4> PoseModel(const Model& model, const glm::mat4& placement,
                                               const ModelClip* clip = nullptr, float time = 0.0f);

/// A blob shadow under the whole model where `placement` stands it, sized by the model's bounds.
[[nodiscard]] BlobShadow BlobUnder(const Model& model, const glm::mat4& placement);

/// Adds the nodes that carry meshes to `list`, posed as PoseModel gives them. A blob shadow goes under
/// the whole model once.
void AddModel(RenderList& list, const Model& model, const glm::mat4& placement, ShadowMode shadow,
              const ModelClip* clip = nullptr, float time = 0.0f);

} // namespace Engine
