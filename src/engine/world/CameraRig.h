#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class Transform;
class ViewCamera;

/// Holds the camera of its object on a point of the world: the target's position (or `focus` when
/// there is none) plus `offset`, seen along the camera's own rotation, from as far as it takes to
/// keep `viewWidth` metres across the screen. That point shows at `screenPoint` (the middle unless
/// something covers part of the screen). It eases towards that pose over `damping` seconds of real
/// time (0 jumps). An orthographic camera stays `distance` metres away and sizes its view instead.
class CameraRig : public Component {
    VANTREL_TYPE(CameraRig, Component)
public:
    void SetTarget(Transform* value);
    [[nodiscard]] Transform* Target() const { return target.Get(); }
    void SetFocus(glm::vec3 value) { focus = value; }
    [[nodiscard]] glm::vec3 Focus() const { return focus; }
    void SetViewWidth(float metres) { viewWidth = metres; }
    void SetOffset(glm::vec3 value) { offset = value; }
    [[nodiscard]] glm::vec3 Offset() const { return offset; }
    /// Seconds in which it makes up most of the way to its pose.
    void SetDamping(float seconds) { damping = seconds; }
    [[nodiscard]] float Damping() const { return damping; }
    [[nodiscard]] float ViewWidth() const { return viewWidth; }
    /// Where the point looked at shows, from (0, 0) at the lower left of the screen to (1, 1) at the
    /// upper right; the camera slides across its view to put it there, at the same distance.
    void SetScreenPoint(glm::vec2 value) { screenPoint = value; }
    [[nodiscard]] glm::vec2 ScreenPoint() const { return screenPoint; }
    /// Goes to the pose it is easing towards, at once.
    void Snap();

    /// The point it looks at, and the camera position that sees `viewWidth` metres around it.
    [[nodiscard]] glm::vec3 Goal() const;
    [[nodiscard]] glm::vec3 PoseFor(glm::vec3 goal, glm::vec2 screenSize) const;

    void OnStarted() override;
    void LateUpdate() override;

private:
    static void Describe(TypeBuilder<CameraRig>& type);
    [[nodiscard]] glm::vec2 ScreenSize() const;

    Ref<Transform> target;
    glm::vec3 focus{0};
    glm::vec3 offset{0};
    glm::vec2 screenPoint{0.5f, 0.5f};
    float viewWidth = 34;  // metres across the screen at the focus
    float damping = 0.25f; // seconds
    float distance = 120;  // metres, for an orthographic camera
};

} // namespace Engine
