/*
 * Springs a focus point and a shown width towards their goals at each Step, then works out camera
 * pose and lens from them on demand. A new target, width or box takes effect only at the next Step
 * or Snap, while the frame, aspect and offset act at once, undamped.
 */
#include "engine/space/FollowRig.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Engine {

void CriticallyDamped(float& value, float& velocity, float goal, float smoothTime, float seconds) {
    if (smoothTime <= 0.0f) {
        value = goal;
        velocity = 0.0f;
        return;
    }
    // x(t) = goal + (x0 + (v0 + w x0) t) e^(-w t) with x0 the start's offset from the goal.
    float w = 2.0f / smoothTime;
    float x0 = value - goal;
    // From rest at 0 with goal 10 and smoothTime 0.5, w is 4, x0 is -10 and k is -40; after 0.5 s
    // the value is about 5.9.
    float k = velocity + w * x0;
    float decay = std::exp(-w * seconds);
    value = goal + (x0 + k * seconds) * decay;
    velocity = (velocity - w * k * seconds) * decay;
}

// The focus starts on the default target, so a rig given a target later glides there unless Snap
// is called again.
FollowRig::FollowRig(const FollowRigSettings& values) : settings(values) { Snap(); }

void FollowRig::SetTarget(const glm::vec3& position, const glm::quat& rotation) {
    target = position;
    frame = rotation;
}

void FollowRig::SetWidth(float metres) {
    // Written as a negation so that NaN is refused too.
    if (!(metres > 0.0f)) {
        throw ArgumentError("the width in view must be positive");
    }
    width = metres;
}

void FollowRig::SetAspect(float value) {
    if (!(value > 0.0f)) {
        throw ArgumentError("the aspect ratio must be positive");
    }
    aspect = value;
}

void FollowRig::SetBounds(const std::optional<OrientedBox>& box) { bounds = box; }

glm::vec3 FollowRig::Goal() const {
    if (!bounds) {
        return target;
    }
    // The clamp is per axis, so it has to happen in the box's own frame.
    glm::vec3 local = glm::inverse(bounds->rotation) * (target - bounds->centre);
    return bounds->centre + bounds->rotation * glm::clamp(local, -bounds->halfExtents, bounds->halfExtents);
}

void FollowRig::Step(float seconds) {
    if (seconds <= 0.0f) {
        return;
    }
    glm::vec3 goal = Goal();
    for (int i = 0; i < 3; ++i) {
        CriticallyDamped(focus[i], focusVelocity[i], goal[i], settings.damping[i], seconds);
    }
    CriticallyDamped(shownWidth, widthVelocity, width, settings.zoomDamping, seconds);
}

void FollowRig::Snap() {
    focus = Goal();
    focusVelocity = glm::vec3(0.0f);
    shownWidth = width;
    widthVelocity = 0.0f;
}

glm::vec3 FollowRig::Position() const { return focus + frame * settings.offset; }

glm::quat FollowRig::Rotation() const {
    glm::vec3 look = -(frame * settings.offset);
    if (glm::length(look) < 1e-6f) {
        return frame;
    }
    look = glm::normalize(look);
    // Within about 2.6 degrees of vertical, world up is nearly parallel to the view and gives no
    // stable sideways axis, so the frame's z axis stands in.
    glm::vec3 up =
        std::abs(look.y) > 0.999f ? frame * glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    return glm::quatLookAtLH(look, up);
}

float FollowRig::FieldOfView() const {
    float distance = std::max(glm::length(settings.offset), 1e-3f);
    // With width 35, aspect 9/16 and the default offset, half the height is 31.1 at distance 28.3,
    // about 95 degrees, which the default limit cuts to 80.
    float halfHeight = 0.5f * shownWidth / aspect;
    float degrees = glm::degrees(2.0f * std::atan(halfHeight / distance));
    return std::clamp(degrees, settings.minFieldOfView, settings.maxFieldOfView);
}

float FollowRig::OrthographicSize() const { return 0.5f * shownWidth / aspect; }

} // namespace Engine
