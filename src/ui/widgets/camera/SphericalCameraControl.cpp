/*
 * Drives a camera from a pivot, direction and radius or from a plain pose, and converts points
 * between world, viewport, screen and camera space. At creation it finds a camera in its hierarchy
 * or makes one, so the other methods can rely on mainCamera. Poses are written to this object's
 * transform, while the field of view goes to the camera itself. The screen conversions build on
 * the viewport ones, and the ray builds on those. The animation calls need an animator, which
 * comes from the camera found or from MarkAsAnimatable.
 */
#include "ui/widgets/camera/SphericalCameraControl.h"

#include "core/hierarchy/HierarchyHelper.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "ui/widgets/camera/AnimatorParameters.h"

#include <cmath>
#include <glm/mat4x4.hpp>

VANTREL_ENUM(Torvane::CameraManagement::SphericalCameraControl::DepthTextureMode, None, Depth, DepthNormals)
VANTREL_REGISTER(Torvane::CameraManagement::SphericalCameraControl)

namespace Torvane::CameraManagement {

namespace {

glm::vec2 ScreenSize() { return Engine::UiSystem::Current().ScreenSize(); }

glm::mat4 ViewProjection(const Engine::Camera& lens) {
    // Read on every call, so the aspect ratio follows a resized screen: 1920 by 1080 gives about
    // 1.78.
    const glm::vec2 screen = ScreenSize();
    return lens.Projection(screen.x / screen.y) * lens.View();
}

/// The rotation that looks along `direction` with y up; straight up or down it keeps z as up.
glm::quat LookRotation(glm::vec3 direction) {
    // Up must not be parallel to the view, or the cross product behind the rotation collapses to
    // zero; hence the other axis near the poles. The direction itself must not be zero.
    const glm::vec3 up = std::abs(direction.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    return glm::quatLookAtLH(glm::normalize(direction), up);
}

} // namespace

void SphericalCameraControl::Describe(Engine::TypeBuilder<SphericalCameraControl>& type) {
    type.Field("mainCamera", &SphericalCameraControl::mainCamera)
        .Field("animator", &SphericalCameraControl::animator);
}

void SphericalCameraControl::OnCreated() {
    EngineBehaviour::OnCreated();
    // Replaces whatever camera the described field held.
    mainCamera = GetSceneObject().GetComponentInChildren<Engine::ViewCamera>(true);
    if (!mainCamera) {
        Engine::SceneObject& child = HierarchyHelper::CreateSceneObject("main_camera", GetTransform());
        mainCamera = child.AddComponent<Engine::ViewCamera>();
        // A camera made here has no animator, so MarkAsAnimatable must run before any animation
        // call.
        animator = nullptr;
        return;
    }
    animator = mainCamera->GetComponent<Engine::Animator>();
}

void SphericalCameraControl::UpdateCamera(glm::vec3 pivot, const Maths::Normal& lookAtDirection,
                                          float sphereRadius) {
    // Steps back from the pivot against the view: pivot (0, 0, 0), direction (0, 0, 1) and radius
    // 10 put the object at (0, 0, -10), facing the pivot.
    GetTransform().SetPositionAndRotation(pivot - lookAtDirection * sphereRadius,
                                          LookRotation(lookAtDirection.ToVector3()));
}

void SphericalCameraControl::UpdateCamera(glm::vec3 pivot, const Maths::Normal& lookAtDirection,
                                          float sphereRadius, Maths::Angle fieldOfView) {
    UpdateCamera(pivot, lookAtDirection, sphereRadius);
    mainCamera->fieldOfView = fieldOfView.ToDegrees();
}

void SphericalCameraControl::UpdateCamera(glm::vec3 position, glm::quat rotation, Maths::Angle fieldOfView) {
    UpdateCamera(position, rotation);
    mainCamera->fieldOfView = fieldOfView.ToDegrees();
}

void SphericalCameraControl::UpdateCamera(glm::vec3 position, glm::quat rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
}

Maths::Angle SphericalCameraControl::cameraFieldOfView() const {
    return Maths::Angle::FromDegrees(mainCamera->fieldOfView);
}

void SphericalCameraControl::CopyFromCamera(const Engine::ViewCamera& camera) {
    UpdateCamera(camera.GetTransform().Position(), camera.GetTransform().Rotation(),
                 Maths::Angle::FromDegrees(camera.fieldOfView));
}

glm::vec3 SphericalCameraControl::WorldToViewportPoint(glm::vec3 point) const {
    const Engine::Camera lens = Lens();
    const glm::vec4 clip = ViewProjection(lens) * glm::vec4(point, 1);
    // Dividing by w gives -1..1 across the screen, which becomes 0..1: the centre, 0, lands on
    // 0.5.
    const glm::vec2 viewport = glm::vec2(clip) / clip.w * 0.5f + 0.5f;
    // The third component is the distance along the view, not clip depth. It is negative behind
    // the camera, which x and y alone do not reveal.
    return {viewport, glm::dot(point - lens.position, lens.Forward())};
}

glm::vec3 SphericalCameraControl::ViewportToWorldPoint(glm::vec3 point) const {
    const Engine::Camera lens = Lens();
    const glm::mat4 inverse = glm::inverse(ViewProjection(lens));
    const glm::vec2 ndc = glm::vec2(point) * 2.0f - 1.0f;
    // Unprojects two points of the pixel's ray. They only have to differ in depth, as the position
    // between them is worked out from measured depths below.
    const glm::vec4 near = inverse * glm::vec4(ndc, -1, 1), far = inverse * glm::vec4(ndc, 1, 1);
    const glm::vec3 from = glm::vec3(near) / near.w, to = glm::vec3(far) / far.w;
    // Along the ray to the point `point.z` metres in front of the camera.
    const float fromDepth = glm::dot(from - lens.position, lens.Forward());
    const float toDepth = glm::dot(to - lens.position, lens.Forward());
    // With ends at depths 1 and 101, a wanted depth of 11 gives (11 - 1) / 100 = 0.1 of the way.
    // The fraction is not clamped, so depths outside the ends extend the line.
    return from + (to - from) * ((point.z - fromDepth) / (toDepth - fromDepth));
}

glm::vec3 SphericalCameraControl::WorldSpaceToScreenSpace(glm::vec3 point) const {
    const glm::vec3 viewport = WorldToViewportPoint(point);
    return {glm::vec2(viewport) * ScreenSize(), viewport.z};
}

glm::vec3 SphericalCameraControl::ScreenSpaceToWorldSpace(glm::vec3 point) const {
    // Undoes WorldSpaceToScreenSpace: only x and y are scaled by the screen, and z stays a depth
    // in world units.
    return ViewportToWorldPoint({glm::vec2(point) / ScreenSize(), point.z});
}

glm::vec3 SphericalCameraControl::WorldSpaceToLocalSpace(glm::vec3 point) const {
    return CameraTransform().InverseTransformPoint(point);
}

glm::vec3 SphericalCameraControl::LocalSpaceToWorldSpace(glm::vec3 point) const {
    return CameraTransform().TransformPoint(point);
}

Maths::Normal SphericalCameraControl::WorldSpaceToLocalSpace(const Maths::Normal& direction) const {
    // Uses the direction transform instead of the point one, so the camera's position plays no
    // part.
    return Maths::Normal::FromNormalisedVector(CameraTransform().InverseTransformDirection(direction));
}

Maths::Normal SphericalCameraControl::LocalSpaceToWorldSpace(const Maths::Normal& direction) const {
    return Maths::Normal::FromNormalisedVector(CameraTransform().TransformDirection(direction));
}

CameraRay SphericalCameraControl::ScreenPointToRay(float x, float y) const {
    const Engine::Camera lens = Lens();
    // The plane distances serve as depths, so the ray starts on the near plane rather than at the
    // camera, and its direction has unit length.
    const glm::vec3 from = ScreenSpaceToWorldSpace({x, y, lens.nearPlane});
    const glm::vec3 to = ScreenSpaceToWorldSpace({x, y, lens.farPlane});
    return {from, glm::normalize(to - from)};
}

void SphericalCameraControl::SetruntimeAnimatorController(Engine::AnimatorController* controller) {
    animator->SetController(controller);
}

// Ids are those of AnimatorParameterId; one the animator lacks is ignored. The argument's type
// picks the overload below, so 1 sets an integer and 1.0f a float.
void SphericalCameraControl::SetAnimationTrigger(int id) { SetAnimatorTrigger(*animator, id); }
void SphericalCameraControl::SetAnimationValue(int id, bool value) { SetAnimatorBool(*animator, id, value); }
void SphericalCameraControl::SetAnimationValue(int id, float value) {
    SetAnimatorFloat(*animator, id, value);
}
void SphericalCameraControl::SetAnimationValue(int id, int value) {
    SetAnimatorInteger(*animator, id, value);
}

// Sets a tag only; the MainCamera function takes the first listed camera and does not look at
// tags.
void SphericalCameraControl::MarkAsMain() { mainCamera->GetSceneObject().SetTag("MainCamera"); }

void SphericalCameraControl::MarkAsAnimatable() {
    animator = mainCamera->GetSceneObject().AddComponent<Engine::Animator>();
}

} // namespace Torvane::CameraManagement
