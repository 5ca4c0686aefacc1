/*
 * Maps clip tracks to properties of live objects, and computes and writes their values.
 * PoseBindings gives each distinct property one index, and every PoseBuffer used with it shares
 * that numbering. Sample binds a clip and fills a buffer, Blend and Layer combine buffers, and
 * Apply writes the result to the objects. Entries not marked as written are passed over at each
 * step, so properties that no clip touches keep their values. Indices hold until SetRoot clears
 * the bindings.
 */
#include "engine/animation/ClipPose.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/math/Saturate.h"
#include "engine/object/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The vector holds x, y, z, w, while the glm constructor in ToQuat takes w first; the two must
// stay inverse to each other.
glm::vec4 FromQuat(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
glm::quat ToQuat(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }

/// A track's value; rotations become quaternions so that they blend along the shorter arc.
glm::vec4 TrackValue(const ClipTrack& track, float seconds) {
    const glm::vec4 value = track.Evaluate(seconds);
    if (track.property == ClipProperty::Rotation)
        return FromQuat(Mathf::Euler(glm::vec3(value)));
    return value;
}

// Rotations are interpolated as quaternions, everything else component by component: from 2 toward
// 6 at weight 0.25 gives 3.
glm::vec4 Mix(ClipProperty property, const glm::vec4& a, const glm::vec4& b, float weight) {
    if (property == ClipProperty::Rotation)
        return FromQuat(Mathf::Slerp(ToQuat(a), ToQuat(b), weight));
    return a + (b - a) * Mathf::Clamp01(weight);
}

// A single number is spread over all four components, and WriteField reads it back from x. Shorter
// vectors are padded with zeros.
glm::vec4 ReadField(const void* address, ClipValue value) {
    switch (value) {
    case ClipValue::Float:
        return glm::vec4(*static_cast<const float*>(address));
    case ClipValue::Double:
        return glm::vec4(static_cast<float>(*static_cast<const double*>(address)));
    case ClipValue::Int:
        return glm::vec4(static_cast<float>(*static_cast<const int*>(address)));
    case ClipValue::Int64:
        return glm::vec4(static_cast<float>(*static_cast<const std::int64_t*>(address)));
    case ClipValue::Bool:
        return glm::vec4(*static_cast<const bool*>(address) ? 1.0f : 0.0f);
    case ClipValue::Colour: {
        const auto& c = *static_cast<const Colour*>(address);
        return {c.r, c.g, c.b, c.a};
    }
    case ClipValue::Vector2:
        return {*static_cast<const glm::vec2*>(address), 0, 0};
    case ClipValue::Vector3:
        return {*static_cast<const glm::vec3*>(address), 0};
    case ClipValue::Vector4:
        return *static_cast<const glm::vec4*>(address);
    }
    return glm::vec4(0);
}

void WriteField(void* address, ClipValue value, const glm::vec4& v) {
    switch (value) {
    case ClipValue::Float:
        *static_cast<float*>(address) = v.x;
        break;
    case ClipValue::Double:
        *static_cast<double*>(address) = v.x;
        break;
    case ClipValue::Int:
        *static_cast<int*>(address) = SaturateToInt(std::round(v.x));
        break;
    case ClipValue::Int64:
        *static_cast<std::int64_t*>(address) = SaturateToInt64(std::round(v.x));
        break;
    case ClipValue::Bool:
        *static_cast<bool*>(address) = v.x > 0.5f;
        break;
    case ClipValue::Colour:
        *static_cast<Colour*>(address) = {v.r, v.g, v.b, v.a};
        break;
    case ClipValue::Vector2:
        *static_cast<glm::vec2*>(address) = glm::vec2(v);
        break;
    case ClipValue::Vector3:
        *static_cast<glm::vec3*>(address) = glm::vec3(v);
        break;
    case ClipValue::Vector4:
        *static_cast<glm::vec4*>(address) = v;
        break;
    }
}

// The component must be present: Write tests for that first, and BindTrack sets it before reading
// the rest value.
void* FieldAddress(const PoseTarget& target) {
    return target.field->address(static_cast<Object*>(target.component.Get()));
}

glm::vec4 CurrentValue(const PoseTarget& target) {
    const Transform& part = *target.part;
    switch (target.property) {
    case ClipProperty::Position:
        return {part.LocalPosition(), 0};
    case ClipProperty::Rotation:
        return FromQuat(part.LocalRotation());
    case ClipProperty::Scale:
        return {part.LocalScale(), 0};
    case ClipProperty::Active:
        return glm::vec4(part.GetSceneObject().ActiveSelf() ? 1.0f : 0.0f);
    case ClipProperty::Field:
        return ReadField(FieldAddress(target), target.value);
    }
    return glm::vec4(0);
}

/// Writes one value; true when it wrote a component's field.
bool Write(const PoseTarget& target, const glm::vec4& value) {
    // An empty part reference drops the write, so the remaining targets can still be applied.
    Transform* part = target.part.Get();
    if (!part)
        return false;
    switch (target.property) {
    case ClipProperty::Position:
        // The setter is called only on a change, so a pose that holds still causes no transform
        // updates. Rotation, scale and the active flag do the same.
        if (part->LocalPosition() != glm::vec3(value))
            part->SetLocalPosition(glm::vec3(value));
        return false;
    case ClipProperty::Rotation:
        // Normalised before comparing and storing, since a buffer may hold a quaternion that is
        // not of unit length.
        if (const glm::quat q = glm::normalize(ToQuat(value)); part->LocalRotation() != q)
            part->SetLocalRotation(q);
        return false;
    case ClipProperty::Scale:
        if (part->LocalScale() != glm::vec3(value))
            part->SetLocalScale(glm::vec3(value));
        return false;
    case ClipProperty::Active:
        if (const bool active = value.x > 0.5f; part->GetSceneObject().ActiveSelf() != active)
            part->GetSceneObject().SetActive(active);
        return false;
    case ClipProperty::Field:
        if (!target.component)
            return false;
        // Fields are written without comparing, so their component counts as touched on every
        // Apply, even when the value is the same.
        WriteField(FieldAddress(target), target.value, value);
        return true;
    }
    return false;
}

// Field writes go straight to memory and pass no setter, so the component is told afterwards. A
// transform refreshes its pose, and a component that implements the listener gets its hook called.
void TellWritten(Component& component) {
    if (auto* transform = dynamic_cast<Transform*>(&component))
        transform->RefreshPose();
    if (auto* listener = dynamic_cast<AnimatedFieldsListener*>(&component))
        Application::Current().Guard("animated fields hook", [listener] { listener->OnFieldsAnimated(); });
}

// Tests a child, then everything below it, before the next sibling. If the children are A, which
// holds a Door, and then another Door, the one under A is found.
Transform* FindByName(Transform& at, std::string_view name) {
    for (Transform* child : at.Children()) {
        if (child->GetSceneObject().Name() == name)
            return child;
        if (Transform* found = FindByName(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Transform* FindPart(Transform& root, std::string_view path) {
    if (path.empty())
        return &root;
    if (Transform* found = root.Find(path))
        return found;
    // Only a plain name gets the wider search; a path with a slash that Find does not resolve
    // gives null.
    return path.find('/') == std::string_view::npos ? FindByName(root, path) : nullptr;
}

void PoseBuffer::Reset(std::size_t count) {
    values.assign(count, glm::vec4(0));
    written.assign(count, 0);
}

// Does not grow the buffer: `target` must be below the count given to Reset, or the size reached
// in Sample or Layer.
void PoseBuffer::Set(std::size_t target, const glm::vec4& value) {
    values[target] = value;
    written[target] = 1;
}

void PoseBindings::SetRoot(SceneObject& object) {
    root = Ref<SceneObject>(object);
    targets.clear();
    keys.clear();
    bound.clear();
}

// The answer is kept per clip handle, with entry i belonging to track i. The reference points into
// `bound`, so binding another new clip may invalidate it.
const std::vector<int>& PoseBindings::Bind(const AnimationClip& clip) {
    for (const Bound& each : bound)
        if (each.clip == clip.Handle())
            return each.targets;
    Bound made{clip.Handle(), {}};
    for (const ClipTrack& track : clip.Tracks())
        made.targets.push_back(BindTrack(track));
    bound.push_back(std::move(made));
    return bound.back().targets;
}

int PoseBindings::BindTrack(const ClipTrack& track) {
    const Key key{track.path, track.property, track.component, track.field};
    // Two clips that write the same property get the same index, which is what lets Blend and
    // Layer match their values. `keys` and `targets` must therefore grow together, in the same
    // order.
    if (const auto at = std::find(keys.begin(), keys.end(), key); at != keys.end())
        return static_cast<int>(at - keys.begin());
    Transform* part = root ? FindPart(root->GetTransform(), track.path) : nullptr;
    if (!part)
        return -1;
    PoseTarget target{track.property, track.value, Ref<Transform>(part), {}, nullptr, glm::vec4(0)};
    if (track.property == ClipProperty::Field) {
        const TypeInfo* type = TypeRegistry::Instance().Find(track.component);
        Component* component = type ? part->GetSceneObject().GetComponent(*type) : nullptr;
        target.field = component ? component->Type().FindField(track.field) : nullptr;
        if (!target.field)
            return -1;
        target.component = Ref<Component>(component);
    }
    // Read when the target is first bound, before this object writes it. A later clip that finds
    // the same key reuses this value instead of reading an already animated one.
    target.rest = CurrentValue(target);
    targets.push_back(target);
    keys.push_back(key);
    return static_cast<int>(targets.size() - 1);
}

glm::vec4 PoseBindings::Neutral(std::size_t target, bool additive) const {
    if (!additive)
        return targets[target].rest;
    // No change is the identity quaternion for a rotation and zero for the rest.
    return targets[target].property == ClipProperty::Rotation ? glm::vec4(0, 0, 0, 1) : glm::vec4(0);
}

void PoseBindings::Sample(const AnimationClip& clip, float seconds, bool additive, PoseBuffer& buffer) {
    // Binding comes first because it can add targets. A buffer reset to the earlier count is then
    // too small and is grown below, keeping what it already holds.
    const std::vector<int>& map = Bind(clip);
    if (buffer.values.size() < targets.size()) {
        buffer.values.resize(targets.size(), glm::vec4(0));
        buffer.written.resize(targets.size(), 0);
    }
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i] < 0)
            continue;
        const ClipTrack& track = clip.Tracks()[i];
        glm::vec4 value = TrackValue(track, seconds);
        // The change is taken from the track's value at 0: a position going from 2 to 5 gives 3,
        // and a turn from 30 to 50 degrees about one axis gives 20.
        if (additive) {
            const glm::vec4 first = TrackValue(track, 0);
            value = track.property == ClipProperty::Rotation
                        ? FromQuat(glm::inverse(ToQuat(first)) * ToQuat(value))
                        : value - first;
        }
        buffer.Set(static_cast<std::size_t>(map[i]), value);
    }
}

void PoseBindings::Blend(const PoseBuffer& from, const PoseBuffer& to, float weight, bool additive,
                         PoseBuffer& into) const {
    // Clears the output first, so `into` must be neither `from` nor `to`.
    into.Reset(targets.size());
    for (std::size_t t = 0; t < targets.size(); ++t) {
        // A buffer filled before more targets were bound is shorter than `targets`; the entries it
        // lacks count as unwritten.
        const bool inFrom = t < from.written.size() && from.written[t];
        const bool inTo = t < to.written.size() && to.written[t];
        if (!inFrom && !inTo)
            continue;
        // A target written only by `from` fades to its rest value: 4 with a rest of 0 at weight
        // 0.25 gives 3.
        const glm::vec4 a = inFrom ? from.values[t] : Neutral(t, additive);
        const glm::vec4 b = inTo ? to.values[t] : Neutral(t, additive);
        into.Set(t, Mix(targets[t].property, a, b, weight));
    }
}

void PoseBindings::Layer(const PoseBuffer& layer, float weight, bool additive, PoseBuffer& pose) const {
    if (pose.values.size() < targets.size()) {
        pose.values.resize(targets.size(), glm::vec4(0));
        pose.written.resize(targets.size(), 0);
    }
    for (std::size_t t = 0; t < targets.size() && t < layer.written.size(); ++t) {
        if (!layer.written[t])
            continue;
        // A target that no earlier layer wrote starts from its rest value. From a base of 10, an
        // override of 20 at weight 0.3 gives 13, and an additive 4 at weight 0.5 gives 12.
        const glm::vec4 base = pose.written[t] ? pose.values[t] : targets[t].rest;
        const ClipProperty property = targets[t].property;
        // The additive rotation is multiplied on the right of the base because Sample forms it as
        // inverse(first) * value; over the first frame at full weight that gives back the value.
        glm::vec4 result;
        if (!additive && weight >= 1)
            result = layer.values[t]; // a full layer replaces: no blend to work out
        else if (!additive)
            result = Mix(property, base, layer.values[t], weight);
        else if (property == ClipProperty::Rotation)
            result =
                FromQuat(ToQuat(base) * Mathf::Slerp(glm::quat(1, 0, 0, 0), ToQuat(layer.values[t]), weight));
        else
            result = base + layer.values[t] * weight;
        pose.Set(t, result);
    }
}

void PoseBindings::Apply(const PoseBuffer& pose) const {
    // Components are collected once each and told after the loop, so a hook runs once per Apply
    // and sees all its animated fields already written.
    std::vector<Component*> touched;
    for (std::size_t t = 0; t < targets.size() && t < pose.written.size(); ++t) {
        if (!pose.written[t] || !Write(targets[t], pose.values[t]))
            continue;
        Component* component = targets[t].component.Get();
        if (std::find(touched.begin(), touched.end(), component) == touched.end())
            touched.push_back(component);
    }
    for (Component* component : touched)
        TellWritten(*component);
}

} // namespace Engine
