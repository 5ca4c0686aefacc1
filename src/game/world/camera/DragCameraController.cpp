/*
 * Runs a ground-following camera once a frame in LateUpdate: finger input is gathered first, then
 * a running glide, a drag, coast or follow moves the follow point, and pinch and zoom easing come
 * last. The follow point is the shared state nearly everything works on; the rig trails it, so
 * moving the view means moving that point. A pan runs as a routine beside this and holds the
 * tracking flag, which keeps drags and follows off the point until it ends. Zoom is split in two:
 * zoomWidth is the goal, and the rig's own width eases towards it. OnStarted must run before the
 * rest, since it supplies the follow point when none is authored.
 */
#include "game/world/camera/DragCameraController.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/world/CameraRig.h"
#include "engine/world/Colliders.h"
#include "engine/world/ViewCamera.h"
#include "ui/widgets/camera/MainCamera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Game::DragCameraController)

namespace Game {

namespace {

// Began, Moved and Stationary all count as down, so a finger that rests without moving still takes
// part in a pinch.
bool Down(const Engine::Touch& touch) {
    return touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Cancelled;
}

// Eases in and out with zero slope at both ends. The clamp lets callers pass a time past the end:
// 0.25 gives 0.156, 0.5 gives 0.5, and 1.3 gives 1.
float SmoothStep01(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

bool PointerOverScreen(Engine::Application& app) {
    for (Engine::EventSystem* system : app.FindAll<Engine::EventSystem>())
        if (system->IsPointerOverGameObject(0))
            return true;
    return false;
}

bool HasEventSystem(Engine::Application& app) { return !app.FindAll<Engine::EventSystem>().empty(); }

} // namespace

// The name "zoomDamping" binds to zoomDampingAuthored, not to the running zoomDamping, which takes
// its first value from it in OnStarted.
void DragCameraController::Describe(Engine::TypeBuilder<DragCameraController>& type) {
    type.Field("useRaycasting", &DragCameraController::useRaycasting)
        .Field("touchLayer", &DragCameraController::touchLayer)
        .Field("minZoomtouchScale", &DragCameraController::minZoomtouchScale)
        .Field("maxZoomtouchScale", &DragCameraController::maxZoomtouchScale)
        .Field("pinchSensitivity", &DragCameraController::pinchSensitivity)
        .Field("maxDistance", &DragCameraController::maxDistance)
        .Field("inertia", &DragCameraController::inertia)
        .Field("limitCollider", &DragCameraController::limitCollider)
        .Field("ProgressMetersHideTreshold", &DragCameraController::ProgressMetersHideTreshold)
        .Field("zoomMinimum", &DragCameraController::zoomMinimum)
        .Field("zoomMaximum", &DragCameraController::zoomMaximum)
        .Field("zoomDamping", &DragCameraController::zoomDampingAuthored)
        .Field("followPoint", &DragCameraController::followPoint);
}

Engine::CameraRig* DragCameraController::Rig() const { return GetComponent<Engine::CameraRig>(); }

Engine::ViewCamera* DragCameraController::MainCam() const { return Torvane::MainCamera(App()); }

glm::vec2 DragCameraController::ScreenSize() const { return Engine::UiSystem::Of(App()).ScreenSize(); }

// Dereferences the follow point unchecked, so call it after OnStarted unless the point is
// authored.
Engine::Transform& DragCameraController::MainTransform() const { return *followPoint; }

glm::vec3 DragCameraController::FollowPosition() const { return followPoint->Position(); }

Engine::Transform* DragCameraController::FollowOverride() const { return followOverride.Get(); }

// While a pan runs, the choice is also recorded so that the end of the pan keeps it instead of
// restoring the earlier state. The value takes effect at once either way.
void DragCameraController::SetInputEnabled(bool value) {
    inputEnabled = value;
    if (tracking)
        inputSetDuringPan = true, inputDuringPan = value;
    ResetTouches();
}

// Marks both places as Ended, which Down treats as lifted, so neither a pinch nor a drag can go on
// from stale positions.
void DragCameraController::ResetTouches() {
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        touches[static_cast<std::size_t>(i)] = Engine::Touch{};
        touches[static_cast<std::size_t>(i)].fingerId = i;
        touches[static_cast<std::size_t>(i)].phase = Engine::TouchPhase::Ended;
    }
    activeTouches = 0;
}

void DragCameraController::OnStarted() {
    if (!followPoint) {
        Engine::SceneObject& point = Engine::SceneObject::Create("CameraFollowPoint");
        // A point made here starts at the rig's focus, so handing it to the rig as its target does
        // not shift the view.
        point.GetTransform().SetPosition(Rig() ? Rig()->Focus() : glm::vec3(0));
        followPoint = &point.GetTransform();
    }
    if (Engine::CameraRig* rig = Rig()) {
        rig->SetTarget(followPoint.Get());
        // The goal starts at the width the rig already shows, so the first frames have no zoom to
        // ease.
        zoomWidth = rig->ViewWidth();
    }
    initialZoomLevel = zoomWidth;
    zoomDamping = initialZoomDamping = zoomDampingAuthored;
    // Set directly instead of through SetZoomWidth, so starting up does not raise
    // ZoomLevelChanged.
    showProgressMeters = zoomWidth < ProgressMetersHideTreshold;
    inputEnabled = true;
    ResetTouches();
    for (auto& touch : touches)
        touch.phase = Engine::TouchPhase::Cancelled;
}

// Touches.

void DragCameraController::UpdateTouches() {
    const auto& present = Engine::Input::Of(App()).State().Touches();
    if (present.empty()) {
        active = false;
        return;
    }
    // The previous count is kept to spot the frame in which a second finger joins.
    const int before = activeTouches;
    activeTouches = 0;
    // Fingers 0 and 1 keep their own places. The pointer's gestures (the wheel's pinch, the right
    // button's twist) bring fingers of other numbers: they take the places no finger holds now.
    std::array<bool, MAX_TOUCHES> taken{};
    // Places of fingers 0 and 1 are reserved in a pass of their own, before any other finger is
    // placed; otherwise the order of the list could give a stray finger a place that its owner
    // needs later in the same frame.
    for (const Engine::Touch& touch : present)
        if (touch.fingerId >= 0 && touch.fingerId < MAX_TOUCHES)
            taken[static_cast<std::size_t>(touch.fingerId)] = true;
    for (const Engine::Touch& each : present) {
        Engine::Touch touch = each;
        if (touch.fingerId < 0 || touch.fingerId >= MAX_TOUCHES) {
            const auto free = std::find(taken.begin(), taken.end(), false);
            // With both places held, a further finger is left out altogether.
            if (free == taken.end())
                continue;
            *free = true;
            touch.fingerId = static_cast<int>(free - taken.begin());
        }
        if (touch.phase == Engine::TouchPhase::Began) {
            // A first touch over the interface does not start a gesture, and its later moves are
            // not counted while active is false. Once a gesture is active, new fingers join it
            // even over the interface.
            if (active || !HasEventSystem(App()) || !PointerOverScreen(App())) {
                active = true;
                ++activeTouches;
            }
        } else if ((touch.phase == Engine::TouchPhase::Moved ||
                    touch.phase == Engine::TouchPhase::Stationary) &&
                   active) {
            ++activeTouches;
        }
        touches[static_cast<std::size_t>(touch.fingerId)] = touch;
    }
    int first = 0, second = 0;
    // Takes the starting distance and direction when the count becomes two, so the first
    // PinchAndTwist compares the fingers with themselves and neither zooms nor turns.
    if (activeTouches == 2 && before != 2 && GetPinchIndices(first, second)) {
        lastAngleVector = touches[static_cast<std::size_t>(second)].position -
                          touches[static_cast<std::size_t>(first)].position;
        lastPinch = glm::length(lastAngleVector);
    }
    if (activeTouches == 0)
        active = false;
}

// Finds the two lowest places whose fingers are down. On false the outputs are left as they were.
bool DragCameraController::GetPinchIndices(int& first, int& second) const {
    if (activeTouches <= 1)
        return false;
    for (int i = 0; i < MAX_TOUCHES; ++i) {
        if (!Down(touches[static_cast<std::size_t>(i)]))
            continue;
        for (int j = i + 1; j < MAX_TOUCHES; ++j) {
            if (Down(touches[static_cast<std::size_t>(j)])) {
                first = i, second = j;
                return true;
            }
        }
        return false;
    }
    return false;
}

// Each frame, after the updates.

void DragCameraController::LateUpdate() {
    Engine::ViewCamera* camera = GetComponent<Engine::ViewCamera>();
    // If this object carries a camera that is not the main one, the whole frame is skipped, so it
    // does not react to fingers meant for another view.
    if (!followPoint || (camera && camera != MainCam()))
        return;
    if (inputEnabled)
        UpdateTouches();
    const auto seconds = static_cast<float>(App().GetTime().deltaTime);
    // Goes before MoveFreely, so a glided point still passes through the limit box when no pan or
    // follow is on. Glide and zoom use unscaled time and go on in a paused game, while drag and
    // coast use scaled time.
    Glide(static_cast<float>(App().GetTime().unscaledDeltaTime));
    if (!tracking)
        MoveFreely(seconds);
    PinchAndTwist();
    EaseZoom(static_cast<float>(App().GetTime().unscaledDeltaTime));
}

void DragCameraController::MoveFreely(float seconds) {
    if (Engine::Transform* chased = followOverride.Get()) {
        const glm::vec3 at = followPoint->Position();
        // Closes a share of the gap each frame: 20% in a 0.02 s frame, all of it from 0.1 s up.
        // The return below leaves out the limit box, so a followed object can lead the view
        // outside it.
        followPoint->SetPosition(at + (chased->Position() - at) * std::clamp(seconds * 10, 0.0f, 1.0f));
        return;
    }
    if (activeTouches == 0) {
        Coast(seconds);
    } else {
        glm::vec2 delta(0);
        for (const auto& touch : touches)
            if (touch.phase == Engine::TouchPhase::Moved)
                delta += touch.deltaPosition;
        // The mean over the active fingers makes opposite moves cancel: (10, 0) and (-10, 0) give
        // zero, so an even pinch zooms without dragging. The division is sound because this branch
        // needs at least one active finger.
        delta /= static_cast<float>(activeTouches);
        if (delta != glm::vec2(0)) {
            if (useRaycasting)
                DragByRays(delta, seconds);
            else
                DragOnScreen(delta, seconds);
        } else {
            // A finger held still lets the drag's speed die away as a coast would, so that only a
            // release on the move flings the view.
            releaseVelocity *= inertia;
        }
    }
    KeepInLimit();
}

void DragCameraController::Coast(float seconds) {
    followPoint->SetPosition(followPoint->Position() + releaseVelocity * seconds);
    if (useRaycasting) {
        // The decay is per frame, not per second: with inertia 0.8, a speed of 10 falls to 8, then
        // 6.4.
        releaseVelocity *= inertia;
        return;
    }
    const glm::vec2 screen = ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    releaseVelocity = {releaseVelocity.x * inertia, 0, releaseVelocity.z * inertia * aspect};
}

// Casts a ray from the main camera through a screen point at the layers in touchLayer. A miss, or
// no main camera, returns false and leaves the point unchanged.
bool DragCameraController::GroundHit(glm::vec2 screen, glm::vec3& point) const {
    Engine::ViewCamera* camera = MainCam();
    if (!camera)
        return false;
    const Engine::ScreenRay ray = camera->ScreenPointToRay(screen, ScreenSize());
    const auto hit = Engine::Physics::Of(App()).Raycast(
        ray.origin, ray.direction, std::numeric_limits<float>::max(), static_cast<std::uint32_t>(touchLayer));
    if (hit)
        point = hit->point;
    return hit.has_value();
}

// The ground under the finger stays under the finger. At time scale 0 there is no velocity to keep.
void DragCameraController::DragByRays(glm::vec2 delta, float seconds) {
    glm::vec2 sum(0);
    for (const auto& touch : touches)
        if (Down(touch))
            sum += touch.position;
    const glm::vec2 p = sum / static_cast<float>(activeTouches);
    glm::vec3 now, before;
    // Both rays use the camera as it stands now, one through the fingers' mean position and one
    // through where it was a frame ago. If either misses the ground, the point and the release
    // velocity stay as they were.
    if (!GroundHit(p, now) || !GroundHit(p - delta, before))
        return;
    // The view moves against the finger: if the ground under it was at x = 2 and is now at x = 3,
    // the point moves by -1, which brings the old spot back under the finger.
    const glm::vec3 move = before - now;
    if (glm::length(move) >= maxDistance)
        return;
    followPoint->SetPosition(followPoint->Position() + move);
    releaseVelocity = seconds > 0 ? move / seconds : glm::vec3(0);
}

void DragCameraController::DragOnScreen(glm::vec2 delta, float seconds) {
    const glm::vec2 screen = ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
    const float span = zoomMaximum - zoomMinimum;
    // The scale follows the zoom, with maxZoomtouchScale used at the narrowest width and
    // minZoomtouchScale at the widest. With the defaults, width 35 lies 0.29 of the way from 12 to
    // 90, giving about 24.7. A range of zero falls back to the narrow end.
    const float scale = Engine::Mathf::Lerp(maxZoomtouchScale, minZoomtouchScale,
                                            span > 0 ? (zoomWidth - zoomMinimum) / span : 0.0f);
    const float dx = scale * delta.x / screen.x;
    const float dz = scale * delta.y / screen.x / aspect;
    if (glm::length(glm::vec2(dx, dz)) >= maxDistance)
        return;
    const glm::vec3 local(-dx, 0, -dz);
    followPoint->SetPosition(followPoint->Position() + followPoint->Rotation() * local);
    releaseVelocity = seconds > 0 ? local / seconds : glm::vec3(0);
}

// Works along the box's own right and forward axes, so a turned box limits correctly. With a
// scaled width of 40, an offset of 27 to the right becomes 20. The offset along the box's up axis
// is dropped, which puts the point on the plane through the centre. Without a box there is no
// limit.
void DragCameraController::KeepInLimit() {
    Engine::BoxCollider* box = limitCollider.Get();
    if (!box)
        return;
    const Engine::Transform& frame = box->GetTransform();
    const glm::vec3 centre = frame.TransformPoint(box->Centre());
    const glm::vec3 right = frame.Right(), forward = frame.Forward();
    const glm::vec3 size = box->size * frame.LossyScale();
    const glm::vec3 offset = followPoint->Position() - centre;
    const float a = std::clamp(glm::dot(offset, right), -size.x / 2, size.x / 2);
    const float b = std::clamp(glm::dot(offset, forward), -size.z / 2, size.z / 2);
    followPoint->SetPosition(centre + a * right + b * forward);
}

void DragCameraController::PinchAndTwist() {
    int first = 0, second = 0;
    if (!inputEnabled || !GetPinchIndices(first, second))
        return;
    const glm::vec2 v = touches[static_cast<std::size_t>(second)].position -
                        touches[static_cast<std::size_t>(first)].position;
    const float angle = Engine::Mathf::SignedAngle(v, lastAngleVector);
    // Spreading the fingers narrows the view: from 200 to 254 pixels apart on a screen 1080 wide,
    // at sensitivity 40, the step is -2, so a width of 35 goes to 33.
    const float step = (lastPinch - glm::length(v)) * pinchSensitivity / ScreenSize().x;
    // Both references move on each frame, so distance and angle are measured from the previous
    // frame and not from the start of the gesture.
    lastPinch = glm::length(v);
    lastAngleVector = v;
    if (angle != 0) {
        Turn(-angle);
        RefreshProgressTimers.Invoke();
    }
    if (step != 0)
        SetZoomWidth(std::clamp(zoomWidth + step, zoomMinimum, zoomMaximum));
}

// Does not clamp; the pinch clamps before calling, and other callers may go beyond the zoom range.
// The event is raised only on crossing the threshold: with 70, going from 71 to 69 raises it, and
// from 69 to 60 does not.
void DragCameraController::SetZoomWidth(float width) {
    zoomWidth = width;
    const bool show = zoomWidth < ProgressMetersHideTreshold;
    if (show == showProgressMeters)
        return;
    showProgressMeters = show;
    ZoomLevelChanged.Invoke();
}

// The view turns with the follow point, so that drags stay in the turned frame.
void DragCameraController::Turn(float degrees) {
    // Multiplying from the left turns about the world's vertical axis, which leaves the camera's
    // downward tilt unchanged.
    followPoint->SetRotation(Yaw(degrees) * followPoint->Rotation());
    GetTransform().SetRotation(Yaw(degrees) * GetTransform().Rotation());
}

void DragCameraController::EaseZoom(float seconds) {
    Engine::CameraRig* rig = Rig();
    if (!rig)
        return;
    // With damping 0.5, a frame of 1/60 s closes about 3% of the remaining gap. The floor of 0.001
    // keeps a zero damping from dividing by zero.
    const float share = std::clamp(seconds / std::max(zoomDamping, 0.001f), 0.0f, 1.0f);
    rig->SetViewWidth(Engine::Mathf::Lerp(rig->ViewWidth(), zoomWidth, share));
}

// Pans and follows.

void DragCameraController::PanToTarget(Engine::Transform& target, float duration,
                                       std::function<void()> onComplete) {
    // A refused pan drops its onComplete too; it is not called later.
    if (tracking)
        return;
    // Set before the routine starts, because the routine itself clears it; set afterwards, it
    // could outlast a pan that ends early.
    tracking = true;
    trackComplete = std::move(onComplete);
    trackCoroutine = StartRoutine(PanToTargetCoroutine(followPoint->Position(), &target, duration, nullptr));
}

void DragCameraController::FollowTransform(Engine::Transform& object, bool overwrite) {
    if (!followOverride || overwrite)
        followOverride = &object;
}

void DragCameraController::FollowTransform(Engine::Transform& object, float duration, bool overwrite) {
    // An object already followed is kept during the pan but does not pull, since tracking skips
    // MoveFreely; the routine replaces it at the end.
    if ((followOverride && !overwrite) || tracking)
        return;
    tracking = true;
    trackComplete = nullptr;
    trackCoroutine = StartRoutine(PanToTargetCoroutine(followPoint->Position(), &object, duration, &object));
}

void DragCameraController::StopFollowing() {
    followOverride = nullptr;
    // Speed left from a drag before the follow would otherwise carry on as a coast now.
    releaseVelocity = glm::vec3(0);
}

void DragCameraController::ShowOnScreen(Engine::Transform& target, glm::vec2 screenPoint, float duration) {
    // Starts from what the rig shows at present, even in the middle of another glide, so replacing
    // one does not jump.
    glide = {&target, followPoint->Position(), ShownPoint(), screenPoint, 0, duration, true};
    releaseVelocity = glm::vec3(0);
}

void DragCameraController::ShowInMiddle(float duration) {
    glide = {nullptr, followPoint->Position(), ShownPoint(), glm::vec2(0.5f), 0, duration, true};
}

glm::vec2 DragCameraController::ScreenPoint() const { return glide.running ? glide.pointTo : ShownPoint(); }

glm::vec2 DragCameraController::ShownPoint() const {
    const Engine::CameraRig* rig = Rig();
    return rig ? rig->ScreenPoint() : glm::vec2(0.5f);
}

// Both ease in and out together, in real time so that a paused game glides too; the rig's own
// damping smooths what is left.
void DragCameraController::Glide(float seconds) {
    if (!glide.running)
        return;
    glide.elapsed += seconds;
    const float share = glide.duration > 0 ? SmoothStep01(glide.elapsed / glide.duration) : 1.0f;
    // A duration of zero gives a share of 1, so the glide lands in this frame and ends.
    glide.running = share < 1;
    if (Engine::CameraRig* rig = Rig())
        rig->SetScreenPoint(glm::mix(glide.pointFrom, glide.pointTo, share));
    // Only the move of the follow point is given up here; the screen point goes on gliding to its
    // end.
    if (activeTouches > 0 || tracking || followOverride)
        glide.target = nullptr;
    if (const Engine::Transform* target = glide.target.Get())
        followPoint->SetPosition(glm::mix(glide.from, target->Position(), share));
}

// Input goes back to what it was unless someone switched it meanwhile; then their choice stands. A
// target that goes away ends the pan where the camera is, following nothing.
Engine::Routine DragCameraController::PanToTargetCoroutine(glm::vec3 start,
                                                           Engine::Ref<Engine::Transform> target,
                                                           float duration,
                                                           Engine::Ref<Engine::Transform> follow) {
    const bool before = inputEnabled;
    inputSetDuringPan = false;
    // Written directly, since SetInputEnabled would record this as somebody's choice made during
    // the pan.
    inputEnabled = false;
    ResetTouches();
    float time = 0;
    while (duration > 0 && time <= duration && target) {
        const float share = SmoothStep01(time / duration);
        followPoint->SetPosition(start + (target->Position() - start) * share);
        time += static_cast<float>(App().GetTime().unscaledDeltaTime);
        co_await Engine::EndOfFrame();
    }
    // The loop can stop short of a share of 1, so the last step puts the point exactly on the
    // target.
    if (target)
        followPoint->SetPosition(target->Position());
    inputEnabled = inputSetDuringPan ? inputDuringPan : before;
    inputSetDuringPan = false;
    if (target && follow)
        followOverride = follow;
    trackCoroutine = {};
    tracking = false;
    // The callback is moved out and tracking cleared before the call, so it may start another pan
    // with its own callback without being refused or having that callback wiped.
    if (auto done = std::move(trackComplete)) {
        trackComplete = nullptr;
        done();
    }
}

// Zoom.

void DragCameraController::SetZoomLevel(float width) {
    // Slows the easing to a gentle drift and stays in force until ResetZoomDamping or
    // SetZoomDamping is called.
    zoomDamping = 5;
    SetZoomWidth(width);
}

void DragCameraController::ResetZoomDamping() { zoomDamping = initialZoomDamping; }

void DragCameraController::ResetZoomLevel() {
    SetZoomWidth(35);
    followPoint->SetRotation(Yaw(45));
    const glm::vec3 forward = GetTransform().Forward();
    // Reads the present tilt from the forward direction so that only the heading is reset: a
    // forward y of -0.5 means 30 degrees down. The clamp keeps rounding from pushing asin out of
    // its domain.
    const float pitch = glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    GetTransform().SetRotation(Yaw(45) * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)));
}

void DragCameraController::SetOrthographic(bool value) {
    if (Engine::ViewCamera* camera = MainCam())
        camera->orthographic = value;
}

void DragCameraController::SetExperimentValues(float maxWidth, float nearClip, float farClip,
                                               const glm::vec3& followOffset, float followDamping) {
    // The current zoom goal is not pulled into the new range here; the next pinch step does that.
    zoomMaximum = maxWidth;
    if (Engine::ViewCamera* camera = MainCam()) {
        camera->nearPlane = nearClip;
        camera->farPlane = farClip;
    }
    if (Engine::CameraRig* rig = Rig()) {
        rig->SetOffset(followOffset);
        rig->SetDamping(followDamping);
    }
}

} // namespace Game
