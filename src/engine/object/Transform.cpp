/*
 * Keeps the transform hierarchy and computes world poses on demand. Setters change the local pose
 * and call MarkMoved, which flags this transform and advances a global move counter without
 * touching the children. Reading a world matrix or Version calls Place, which brings the ancestors
 * up to date first and rebuilds the matrix only if the local pose or the parent's stamp differs.
 * Changes of parent also keep sibling lists, scene roots and activation in step.
 */
#include "engine/object/Transform.h"

#include "engine/base/Errors.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

VANTREL_REGISTER(Engine::Transform)

namespace Engine {

namespace {

// Moves of any transform, and world poses made: a pose checked since the last move anywhere is
// current without a look at the objects above it. The world is stepped on one thread.
std::uint64_t moves = 0;
// Incremented before use, so the first stamp is 1 and 0 is left to mean "no parent" in
// `placedUnder`.
std::uint64_t stamps = 0;

} // namespace

// Kept to four cache lines' worth (see the fields).
static_assert(sizeof(Transform) <= 256);

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("position", &Transform::localPosition)
        .Field("rotation", &Transform::localRotation)
        .Field("scale", &Transform::localScale);
}

Transform& Transform::Child(std::size_t index) const {
    if (index >= children.size())
        throw IndexOutOfRangeError("Transform child index out of range");
    return *children[index];
}

std::size_t Transform::SiblingIndex() const {
    // Roots have no parent list, so their order is the one in the scene's root list.
    if (!parent) {
        const auto& roots = GetSceneObject().GetScene().Roots();
        return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &GetSceneObject()) -
                                        roots.begin());
    }
    const auto& siblings = parent->children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent) {
        GetSceneObject().GetScene().InsertRoot(GetSceneObject(), index);
        return;
    }
    auto& siblings = parent->children;
    // The index counts positions after removal: moving A to 2 in [A, B, C] leaves [B, C], then
    // gives [B, C, A]. Larger values are clamped to the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

// The cast gives the largest size_t, which the clamp turns into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

// Takes one name per round: "Body/Arm" looks for "Body" among the children, then "Arm" below it.
// An empty path returns this transform. The first child with a matching name is final, so a second
// "Body" is not tried if the first has no "Arm".
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children)
            if (child->GetSceneObject().Name() == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse an object as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->parent)
        if (at == &ancestor)
            return true;
    return false;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->parent)
        at = at->parent;
    return *at;
}

void Transform::DetachFromParent() {
    if (parent)
        std::erase(parent->children, this);
    else
        GetSceneObject().GetScene().RemoveRoot(GetSceneObject());
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parent)
        return;
    if (newParent && newParent->IsChildOf(*this))
        throw ArgumentError("An object cannot become a child of its own descendant");
    // The world pose has to be read while the old parent is still linked.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    // Must come before `parent` is overwritten, since it uses the old value to choose the list to
    // leave.
    DetachFromParent();
    parent = newParent;
    SceneObject& object = GetSceneObject();
    if (parent) {
        parent->children.push_back(this);
        object.SetScene(parent->GetSceneObject().GetScene());
    } else {
        object.GetScene().AddRoot(object);
    }
    if (keepWorldPose) {
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        // Undoes the parent's scale per axis, sign included: world 6 under parent -2 gives 6 / 2 *
        // -1 = -3, and -2 * -3 is 6 again. The lower limit avoids a division by zero.
        localScale = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
        localRotation = parent ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation;
        localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    // Needed even when the local pose is kept: without a new move count, Place could return the
    // matrix made under the old parent.
    MarkMoved();
    // Comes last so that hooks see the final parent, scene and pose.
    object.RefreshActivation();
}

void Transform::SetLocalPosition(const glm::vec3& value) {
    // An equal value leaves the move counter alone, so poses already checked anywhere stay
    // current.
    if (value == localPosition)
        return;
    localPosition = value;
    MarkMoved();
}

void Transform::SetLocalRotation(const glm::quat& value) {
    if (value == localRotation)
        return;
    localRotation = value;
    MarkMoved();
}

void Transform::SetLocalScale(const glm::vec3& value) {
    if (value == localScale)
        return;
    localScale = value;
    MarkMoved();
}

void Transform::SetLocalPose(const glm::vec3& position, const glm::quat& rotation) {
    localPosition = position;
    localRotation = rotation;
    MarkMoved();
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const glm::vec3& value) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

// Multiplies rotations up the parent chain instead of taking them from the matrix, so scale does
// not enter. The cost grows with depth on each call.
glm::quat Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Transform::SetRotation(const glm::quat& value) {
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

// Both at once tell the parts below of the move once, not twice.
void Transform::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    const glm::vec3 newPosition = parent ? parent->InverseTransformPoint(position) : position;
    const glm::quat newRotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
    if (newPosition == localPosition && newRotation == localRotation)
        return;
    localPosition = newPosition;
    localRotation = newRotation;
    MarkMoved();
}

// A per-axis product that ignores rotation, hence only approximate when a rotated child sits under
// a parent with uneven scale.
glm::vec3 Transform::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

const glm::mat4& Transform::LocalToWorld() const {
    Place();
    return world;
}

std::uint64_t Transform::Version() const {
    // Placing first lets the stamp reflect moves nobody has read yet. Moves of unrelated
    // transforms leave it as it was.
    Place();
    return worldStamp;
}

void Transform::Place() const {
    if (checkedAtMove == moves)
        return;
    std::uint64_t under = 0;
    // The parent must be placed first, as both its stamp and its matrix are used below.
    if (parent) {
        parent->Place();
        under = parent->worldStamp;
    }
    // If a parent's rebuild takes its stamp from 3 to 4, a child with `placedUnder` 3 sees the
    // mismatch and rebuilds too, then passes its own new stamp on to its children.
    if (localChanged || placedUnder != under) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition) * glm::toMat4(localRotation);
        local = glm::scale(local, localScale);
        world = parent ? parent->world * local : local;
        localChanged = false;
        placedUnder = under;
        worldStamp = ++stamps;
    }
    // Recorded even when nothing was rebuilt, so further reads before the next move return at
    // once.
    checkedAtMove = moves;
}

glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorld() * glm::vec4(point, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocal() * glm::vec4(point, 1));
}

// Only rotation applies: the length is kept, whatever the scale or position.
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 forward = target - Position();
    // A target closer than about 1e-6 units gives no usable direction to normalize, so the
    // rotation stays.
    if (glm::dot(forward, forward) < 1e-12f)
        return;
    // glm's look-at faces -z; this engine faces +z.
    SetRotation(glm::quatLookAtLH(glm::normalize(forward), up));
}

void Transform::MarkMoved() {
    localChanged = true;
    ++moves;
}

} // namespace Engine
