/*
 * Poses a model at a moment of a clip and queues it for drawing. PoseModelNodes starts from the
 * rest pose and lets ApplyClip overwrite what the tracks name, PoseModel chains the results into
 * world matrices, and AddModel makes a render item of each node with a mesh. The arrays between
 * them share the index of Model::nodes.
 */
#include "engine/render/ModelPose.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

// Holds the first value before the first key and the last value after the last. Keys of 10 at 0 s
// and 20 at 2 s give 12.5 at 0.5 s.
glm::vec3 Sample(const ModelTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty())
        return glm::vec3(0);
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time)
            continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
        return glm::mix(keys[i - 1].value, keys[i].value, t);
    }
    return keys.back().value;
}

using Pose = ModelNodePose;

void ApplyClip(std::vector<Pose>& poses, const Model& model, const ModelClip& clip, float time) {
    // The second fmod brings negative times into range: -0.5 in a clip of 2 s becomes 1.5. A time
    // equal to the length wraps to 0.
    if (clip.loop && clip.length > 0)
        time = std::fmod(std::fmod(time, clip.length) + clip.length, clip.length);
    for (const ModelTrack& track : clip.tracks) {
        const int node = model.FindNode(track.part);
        if (node < 0)
            continue;
        Pose& pose = poses[static_cast<std::size_t>(node)];
        // The value replaces the rest pose and is not added to it. Rotations are mixed as degrees
        // before conversion, so keys of 0 and 360 make a full turn.
        const glm::vec3 value = Sample(track, time);
        if (track.property == ModelProperty::Position)
            pose.position = value;
        else if (track.property == ModelProperty::Rotation)
            pose.rotation = EulerDegrees(value);
        else
            pose.scale = value;
    }
}

} // namespace

BlobShadow BlobUnder(const Model& model, const glm::mat4& placement) {
    // Uses the bounds at rest, so the blob keeps its size while a clip plays. A footprint of 2 by
    // 1 gives 1.1.
    const glm::vec3 size = model.bounds.Transformed(placement).Size();
    return {glm::vec3(placement[3]), 0.55f * std::max(size.x, size.z)};
}

std::vector<ModelNodePose> PoseModelNodes(const Model& model, const ModelClip* clip, float time) {
    std::vector<Pose> poses;
    poses.reserve(model.nodes.size());
    for (const ModelNode& node : model.nodes)
        poses.push_back({node.position, node.rotation, node.scale});
    if (clip)
        ApplyClip(poses, model, *clip, time);
    return poses;
}

std::vector<glm::mat4> PoseModel(const Model& model, const glm::mat4& placement, const ModelClip* clip,
                                 float time) {
    const std::vector<Pose> poses = PoseModelNodes(model, clip, time);
    std::vector<glm::mat4> world(model.nodes.size());
    // Parents come before their children, so a parent's matrix is ready when it is read.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const Pose& pose = poses[i];
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), pose.position) *
                                glm::mat4_cast(pose.rotation) * glm::scale(glm::mat4(1.0f), pose.scale);
        const int parent = model.nodes[i].parent;
        world[i] = (parent < 0 ? placement : world[static_cast<std::size_t>(parent)]) * local;
    }
    return world;
}

void AddModel(RenderList& list, const Model& model, const glm::mat4& placement, ShadowMode shadow,
              const ModelClip* clip, float time) {
    const std::vector<glm::mat4> world = PoseModel(model, placement, clip, time);
    if (shadow == ShadowMode::Blob)
        list.blobs.push_back(BlobUnder(model, placement));
    // The one blob stands in for the shadows of the items, so they get None and a flag that tells
    // them apart from items added with no shadow.
    const ShadowMode mode = shadow == ShadowMode::Blob ? ShadowMode::None : shadow;
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].mesh)
            list.items.push_back(
                {model.nodes[i].mesh, world[i], nullptr, 0, {}, mode, false, shadow == ShadowMode::Blob});
}

} // namespace Engine
