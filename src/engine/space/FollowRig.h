#pragma once

#include "engine/space/OrientedBox.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace Engine {

/// How a camera follows a point (metres, seconds, degrees).
struct FollowRigSettings {
    /// From the followed point to the camera, in the point's own frame.
    glm::vec3 offset{0.0f, 20.0f, -20.0f};
    /// Per axis: the time in which the camera makes up most of the distance to its goal; 0 snaps.
    glm::vec3 damping{0.5f};
    /// The same for a change of the width in view.
    float zoomDamping = 0.5f;
    /// Vertical field of view limits of a perspective camera.
    float minFieldOfView = 5.0f;
    float maxFieldOfView = 80.0f;
};

/// Camera rig maths: a critically damped follow of a point, a lens that keeps a world width in view,
/// and a box the followed point cannot leave.
class FollowRig {
public:
    explicit FollowRig(const FollowRigSettings& settings = {});

    /// The followed point and its frame; the camera's offset turns with the frame.
    void SetTarget(const glm::vec3& position, const glm::quat& rotation = {1.0f, 0.0f, 0.0f, 0.0f});
    const glm::vec3& Target() const { return target; }
    /// World metres across the view, at the followed point.
    void SetWidth(float metres);
    float Width() const { return width; }
    /// Screen width over height.
    void SetAspect(float value);
    void SetOrthographic(bool value) { orthographic = value; }
    bool Orthographic() const { return orthographic; }
    /// The followed point is kept inside this box (in its own frame); none means anywhere.
    void SetBounds(const std::optional<OrientedBox>& box);
    const FollowRigSettings& Settings() const { return settings; }
    void SetSettings(const FollowRigSettings& value) { settings = value; }

    /// Moves the camera towards its goal, exactly as a critically damped spring does in that time.
    void Step(float seconds);
    /// Puts the camera on its goal at once, with no velocity left.
    void Snap();

    /// The point the camera looks at (the damped, bounded target).
    const glm::vec3& Focus() const { return focus; }
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    /// Vertical field of view in degrees that shows `Width` at the focus, within the limits.
    float FieldOfView() const;
    /// Half the view's height in metres, for an orthographic camera.
    float OrthographicSize() const;
    /// The width actually in view while the zoom catches up.
    float ShownWidth() const { return shownWidth; }

private:
    glm::vec3 Goal() const;

    FollowRigSettings settings;
    glm::vec3 target{0.0f};
    glm::quat frame{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<OrientedBox> bounds;
    float width = 35.0f;
    float aspect = 9.0f / 16.0f;
    bool orthographic = false;
    glm::vec3 focus{0.0f};
    glm::vec3 focusVelocity{0.0f};
    float shownWidth = 35.0f;
    float widthVelocity = 0.0f;
};

/// One step of a critically damped spring from `value` (moving at `velocity`) towards `goal`; `smoothTime`
/// is in seconds, 0 snaps. Exact for any step length, so it never overshoots or blows up.
void CriticallyDamped(float& value, float& velocity, float goal, float smoothTime, float seconds);

} // namespace Engine
