/*
 * Places a camera so that a goal point shows at a chosen spot of the screen with a set width of
 * world around it. Each late update works out the wanted position afresh from the target, the
 * screen size and the camera's rotation, then moves part of the way there. Snap uses the same
 * calculation without easing, and the start uses Snap so that the first view does not drift in.
 */
#include "engine/world/CameraRig.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/ViewCamera.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

VANTREL_REGISTER(Engine::CameraRig)

namespace Engine {

void CameraRig::Describe(TypeBuilder<CameraRig>& type) {
    type.Field("target", &CameraRig::target)
        .Field("focus", &CameraRig::focus)
        .Field("offset", &CameraRig::offset)
        .Field("screenPoint", &CameraRig::screenPoint)
        .Field("viewWidth", &CameraRig::viewWidth)
        .Field("damping", &CameraRig::damping)
        .Field("distance", &CameraRig::distance);
}

void CameraRig::SetTarget(Transform* value) { target = Ref<Transform>(value); }

glm::vec3 CameraRig::Goal() const { return (target ? target->Position() : focus) + offset; }

glm::vec2 CameraRig::ScreenSize() const { return UiSystem::Of(App()).ScreenSize(); }

glm::vec3 CameraRig::PoseFor(glm::vec3 goal, glm::vec2 screenSize) const {
    ViewCamera* camera = GetComponent<ViewCamera>();
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    // A view 34 wide on a 1920 by 1080 screen has an aspect of 1.78 and a half height of about
    // 9.56; with a 60 degree field of view the camera then stands about 16.6 away.
    const float halfHeight = viewWidth / (2 * aspect);
    float away = distance;
    if (camera && camera->orthographic)
        camera->orthographicSize = halfHeight;
    else if (camera)
        away = halfHeight / std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const glm::quat rotation = GetTransform().Rotation();
    // Sliding the camera across its view moves the goal the other way on the screen by as much.
    const glm::vec2 fromMiddle = (screenPoint - 0.5f) * 2.0f * glm::vec2(halfHeight * aspect, halfHeight);
    // A screen point of (0.5, 0.75) gives half the half height upwards; taking that off the
    // position lowers the camera, and the goal shows above the middle.
    const glm::vec3 across = rotation * glm::vec3(fromMiddle, 0);
    return goal - rotation * glm::vec3(0, 0, 1) * away - across;
}

void CameraRig::Snap() { GetTransform().SetPosition(PoseFor(Goal(), ScreenSize())); }

void CameraRig::OnStarted() { Snap(); }

// Eases by the real frame time, so that a paused game still pans smoothly.
void CameraRig::LateUpdate() {
    const glm::vec3 wanted = PoseFor(Goal(), ScreenSize());
    const auto seconds = static_cast<float>(App().GetTime().unscaledDeltaTime);
    // The exponential makes the easing independent of the frame rate: two short frames cover as
    // much as one of their joint length. After `damping` seconds about 63% of the way is done.
    // Zero is handled apart to avoid the division.
    const float share = damping > 0 ? 1 - std::exp(-seconds / damping) : 1.0f;
    const glm::vec3 now = GetTransform().Position();
    GetTransform().SetPosition(now + (wanted - now) * share);
}

} // namespace Engine
