#include "engine/world/CameraRig.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/ViewCamera.h"

#include <cmath>
#include <glm/trigonometric.hpp>

VANTREL_REGISTER(Engine::CameraRig)

namespace Engine {

void CameraRig::Describe(TypeBuilder<CameraRig>& type) {
    type.Field("target", &CameraRig::target)
        .Field("focus", &CameraRig::focus)
        .Field("offset", &CameraRig::offset)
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
    float away = distance;
    if (camera && camera->orthographic)
        camera->orthographicSize = viewWidth / (2 * aspect);
    else if (camera)
        away = viewWidth / (2 * aspect * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
    const glm::vec3 forward = GetTransform().Rotation() * glm::vec3(0, 0, 1);
    return goal - forward * away;
}

void CameraRig::Snap() { GetTransform().SetPosition(PoseFor(Goal(), ScreenSize())); }

void CameraRig::OnStarted() { Snap(); }

// Eases by the real frame time, so that a paused game still pans smoothly.
void CameraRig::LateUpdate() {
    const glm::vec3 wanted = PoseFor(Goal(), ScreenSize());
    const auto seconds = static_cast<float>(App().GetTime().unscaledDeltaTime);
    const float share = damping > 0 ? 1 - std::exp(-seconds / damping) : 1.0f;
    const glm::vec3 now = GetTransform().Position();
    GetTransform().SetPosition(now + (wanted - now) * share);
}

} // namespace Engine
