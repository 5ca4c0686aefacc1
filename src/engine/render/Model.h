#pragma once

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A moving part of a model, or the model's root (node 0), which holds every part that stands still
/// merged into one mesh.
struct ModelNode {
    std::string name;
    int parent = -1; // index into Model::nodes; -1 for the root
    // The pose relative to the parent node.
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::shared_ptr<const Mesh> mesh; // null when the node carries no shape of its own
};

enum class ModelProperty : std::uint8_t { Position, Rotation, Scale };

/// One key of a track: seconds from the clip's start, and the value (metres, degrees or a factor).
struct ModelKey {
    float time = 0.0f;
    glm::vec3 value{0.0f};
};

/// Keys for one property of one named part, in order of time. Rotations are Euler degrees, applied
/// as y, then x, then z, like the parts' own rotations.
struct ModelTrack {
    std::string part;
    ModelProperty property = ModelProperty::Position;
    std::vector<ModelKey> keys;
};

/// Keyframes stored with a model. The animation system plays them; here they are only data.
struct ModelClip {
    std::string name;
    float length = 0.0f; // seconds
    bool loop = true;
    std::vector<ModelTrack> tracks;
};

/// A model built from parts: its nodes (parents always before their children) and its clips.
struct Model {
    std::vector<ModelNode> nodes;
    std::vector<ModelClip> clips;
    Bounds bounds; // of all parts at rest, in the model's space

    /// The index of the node called `name`, or -1.
    [[nodiscard]] int FindNode(std::string_view name) const;
    [[nodiscard]] const ModelClip* FindClip(std::string_view name) const;
    [[nodiscard]] std::size_t TriangleCount() const;
};

/// The rotation that Euler angles in degrees describe: about y, then x, then z.
[[nodiscard]] glm::quat EulerDegrees(glm::vec3 degrees);

} // namespace Engine
