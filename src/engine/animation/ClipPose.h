#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// A property on the animated object, or on a part below it, that clips write; with its value from
/// before any clip wrote it.
struct PoseTarget {
    ClipProperty property = ClipProperty::Position;
    ClipValue value = ClipValue::Vector3;
    Ref<Transform> part;
    Ref<Component> component; // for fields
    const FieldInfo* field = nullptr;
    glm::vec4 rest{0}; // rotations as a quaternion (x, y, z, w)
};

/// Values for some pose targets: what one clip, one layer or the whole animator writes this frame.
struct PoseBuffer {
    std::vector<glm::vec4> values;
    std::vector<std::uint8_t> written;

    void Reset(std::size_t count);
    void Set(std::size_t target, const glm::vec4& value);
};

/// The properties that the clips played on one object write, each found once: parts by path below
/// the object, or by name anywhere below it when the path is a plain name.
class PoseBindings {
public:
    void SetRoot(SceneObject& object);
    /// For each track of `clip`, its target's index, or -1 when the part, component or field is missing.
    const std::vector<int>& Bind(const AnimationClip& clip);
    [[nodiscard]] const std::vector<PoseTarget>& Targets() const { return targets; }
    [[nodiscard]] std::size_t Count() const { return targets.size(); }

    /// The clip's tracks at `seconds` into `buffer`; as changes from the clip's first frame when
    /// `additive`.
    void Sample(const AnimationClip& clip, float seconds, bool additive, PoseBuffer& buffer);
    /// `into` := `from` blended toward `to` by `weight`; a side that does not write a target gives the
    /// target's rest value, or no change for additive buffers.
    void Blend(const PoseBuffer& from, const PoseBuffer& to, float weight, bool additive,
               PoseBuffer& into) const;
    /// Lays `layer` over `pose` with `weight`: replacing it, or adding to it.
    void Layer(const PoseBuffer& layer, float weight, bool additive, PoseBuffer& pose) const;
    /// Writes the written values of `pose` to the objects.
    void Apply(const PoseBuffer& pose) const;

private:
    int BindTrack(const ClipTrack& track);
    [[nodiscard]] glm::vec4 Neutral(std::size_t target, bool additive) const;

    struct Bound {
        ObjectHandle clip;
        std::vector<int> targets;
    };
    struct Key {
        std::string path;
        ClipProperty property;
        std::string component;
        std::string field;
        friend bool operator==(const Key&, const Key&) = default;
    };

    Ref<SceneObject> root;
    std::vector<PoseTarget> targets;
    std::vector<Key> keys;
    std::vector<Bound> bound;
};

/// The part at `path` below `root`: a path of names ("Hinge/Door"), or a plain name found anywhere
/// below, depth first, inactive parts included. Empty is `root` itself.
[[nodiscard]] Transform* FindPart(Transform& root, std::string_view path);

} // namespace Engine
