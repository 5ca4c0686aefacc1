#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/input/InputState.h"

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class BoxCollider;
class CameraRig;
class ViewCamera;
} // namespace Engine

namespace Game {

/// The player's view of the base: a camera rig that follows a point on the ground from a fixed
/// offset, keeping a world width in view. One finger drags the point with release inertia, two
/// pinch to zoom and twist to turn; the point stays inside an authored box; the game can pan it to
/// a target, make it follow something, or change the zoom. Works after all updates.
class DragCameraController : public Engine::Component {
    VANTREL_TYPE(DragCameraController, Engine::Component)
public:
    [[nodiscard]] bool InputEnabled() const { return inputEnabled; }
    /// Also forgets the fingers that were down.
    void SetInputEnabled(bool value);
    [[nodiscard]] glm::vec3 FollowPosition() const;
    /// The follow point.
    [[nodiscard]] Engine::Transform& MainTransform() const;

    /// Moves the follow point to `target` over `duration` seconds of unscaled time; ignored while a
    /// pan runs. Input is off meanwhile.
    void PanToTarget(Engine::Transform& target, float duration, std::function<void()> onComplete = nullptr);
    void FollowTransform(Engine::Transform& object, bool overwrite);
    /// Pans to the object, then follows it.
    void FollowTransform(Engine::Transform& object, float duration, bool overwrite);
    void StopFollowing();
    /// Glides over `duration` seconds of real time until `target` shows at `screenPoint` (0 to 1 from
    /// the lower left): a menu over the lower screen keeps what it belongs to in view above it. A
    /// finger on the world, a pan or a followed object takes the follow point over on the way.
    void ShowOnScreen(Engine::Transform& target, glm::vec2 screenPoint, float duration);
    /// Glides until the follow point shows in the middle of the screen again, wherever it is now.
    void ShowInMiddle(float duration);
    /// Where the follow point shows or is gliding to, (0.5, 0.5) in the middle.
    [[nodiscard]] glm::vec2 ScreenPoint() const;
    [[nodiscard]] bool Tracking() const { return tracking; }
    [[nodiscard]] Engine::Transform* FollowOverride() const;

    void SetZoomLevel(float width);
    /// The zoom width alone, at the present damping.
    void SetZoomWidth(float width);
    void ResetZoomDamping();
    void ResetZoomLevel();
    [[nodiscard]] float ZoomWidth() const { return zoomWidth; }
    [[nodiscard]] float ZoomDamping() const { return zoomDamping; }
    void SetZoomDamping(float seconds) { zoomDamping = seconds; }
    [[nodiscard]] float ZoomMinimum() const { return zoomMinimum; }
    [[nodiscard]] float ZoomMaximum() const { return zoomMaximum; }
    void SetOrthographic(bool value);
    /// The widest zoom, the lens's clip planes, the rig's offset and its damping in seconds.
    void SetExperimentValues(float maxWidth, float nearClip, float farClip, const glm::vec3& followOffset,
                             float followDamping);
    [[nodiscard]] const glm::vec3& ReleaseVelocity() const { return releaseVelocity; }

    /// Zoom width below which progress meters show; shared by every camera of the run.
    [[nodiscard]] bool ShowProgressMeters() const { return showProgressMeters; }

    Engine::Event<> RefreshProgressTimers; // the view turned
    Engine::Event<> ZoomLevelChanged;      // ShowProgressMeters flipped

    static constexpr int MAX_TOUCHES = 2;

    void OnStarted() override;
    void LateUpdate() override;

private:
    static void Describe(Engine::TypeBuilder<DragCameraController>& type);
    void ResetTouches();
    void UpdateTouches();
    [[nodiscard]] bool GetPinchIndices(int& first, int& second) const;
    void MoveFreely(float seconds);
    void DragByRays(glm::vec2 delta, float seconds);
    void DragOnScreen(glm::vec2 delta, float seconds);
    void Coast(float seconds);
    void KeepInLimit();
    void PinchAndTwist();
    void Turn(float degrees);
    void EaseZoom(float seconds);
    void Glide(float seconds);
    [[nodiscard]] glm::vec2 ShownPoint() const; // where the rig shows the follow point this frame

    [[nodiscard]] bool GroundHit(glm::vec2 screen, glm::vec3& point) const;
    [[nodiscard]] glm::vec2 ScreenSize() const;
    [[nodiscard]] Engine::CameraRig* Rig() const;
    Engine::Routine PanToTargetCoroutine(glm::vec3 start, Engine::Ref<Engine::Transform> target,
                                         float duration, Engine::Ref<Engine::Transform> follow);
    [[nodiscard]] Engine::ViewCamera* MainCam() const;

    bool useRaycasting = true;
    std::int64_t touchLayer = 1; // layer mask of the ground
    float minZoomtouchScale = 48;
    float maxZoomtouchScale = 15;
    float pinchSensitivity = 40;
    float maxDistance = 10; // metres: a longer drag step is a ray that slipped to far ground
    float inertia = 0.8f;   // per frame
    Engine::Ref<Engine::BoxCollider> limitCollider;
    float ProgressMetersHideTreshold = 70;
    float zoomMinimum = 12, zoomMaximum = 90;   // metres across the view
    float zoomDampingAuthored = 0.5f;           // seconds
    Engine::Ref<Engine::Transform> followPoint; // the point the rig follows; made at start when unset

    bool showProgressMeters = true;
    bool inputEnabled = true;
    float zoomWidth = 35;     // metres across the view, where the zoom is going
    float zoomDamping = 0.5f; // seconds
    std::array<Engine::Touch, MAX_TOUCHES> touches{};
    int activeTouches = 0;
    float lastPinch = 0;
    glm::vec2 lastAngleVector{0};
    glm::vec3 releaseVelocity{0}; // metres a second
    bool active = false;
    Engine::Ref<Engine::Transform> followOverride;
    bool tracking = false;
    Engine::RoutineHandle trackCoroutine{};
    std::function<void()> trackComplete;
    bool inputSetDuringPan = false;
    bool inputDuringPan = true;
    float initialZoomLevel = 35, initialZoomDamping = 0.5f;

    /// A glide of the view towards a point of the screen, and of the follow point to a target.
    struct ScreenGlide {
        Engine::Ref<Engine::Transform> target; // none once something else moves the follow point
        glm::vec3 from{0};
        glm::vec2 pointFrom{0.5f}, pointTo{0.5f};
        float elapsed = 0, duration = 0;
        bool running = false;
    };
    ScreenGlide glide;
};

} // namespace Game
