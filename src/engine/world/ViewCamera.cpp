/*
 * Turns an object's pose and lens settings into the renderer's camera, and converts between screen
 * pixels and world space with that same camera's matrices. Enabled cameras stand in the shared
 * WorldRenderables list by falling priority, and the front one is drawn from.
 */
#include "engine/world/ViewCamera.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/world/ModelRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

VANTREL_REGISTER(Engine::ViewCamera)

namespace Engine {

void ViewCamera::Describe(TypeBuilder<ViewCamera>& type) {
    type.Field("fieldOfView", &ViewCamera::fieldOfView)
        .Field("orthographic", &ViewCamera::orthographic)
        .Field("orthographicSize", &ViewCamera::orthographicSize)
        .Field("nearPlane", &ViewCamera::nearPlane)
        .Field("farPlane", &ViewCamera::farPlane)
        .Field("layerMask", &ViewCamera::layerMask)
        .Field("clearColour", &ViewCamera::clearColour)
        .Field("priority", &ViewCamera::priority);
}

Camera ViewCamera::ToCamera() const {
    Camera camera;
    camera.position = GetTransform().Position();
    camera.rotation = GetTransform().Rotation();
    camera.orthographic = orthographic;
    camera.fieldOfView = fieldOfView;
    camera.orthographicSize = orthographicSize;
    camera.nearPlane = nearPlane;
    camera.farPlane = farPlane;
    camera.layerMask = static_cast<std::uint32_t>(layerMask);
    camera.clearColour = {clearColour.r, clearColour.g, clearColour.b, clearColour.a};
    return camera;
}

namespace {

float Aspect(glm::vec2 screenSize) { return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f; }

// On a screen of 1920 by 1080, (480, 810) becomes (-0.5, 0.5); an axis of no size gives 0, the
// middle.
glm::vec2 ToClip(glm::vec2 point, glm::vec2 screenSize) {
    return {screenSize.x > 0 ? point.x / screenSize.x * 2 - 1 : 0,
            screenSize.y > 0 ? point.y / screenSize.y * 2 - 1 : 0};
}

} // namespace

ScreenRay ViewCamera::ScreenPointToRay(glm::vec2 point, glm::vec2 screenSize) const {
    const Camera camera = ToCamera();
    const glm::mat4 inverse = glm::inverse(camera.Projection(Aspect(screenSize)) * camera.View());
    const glm::vec2 clip = ToClip(point, screenSize);
    // Takes the point back into the world at clip depths -1 and 1. Each result must be divided by
    // its own w, and the ray starts at the first of them, not at the camera's position.
    const glm::vec4 nearPoint = inverse * glm::vec4(clip, -1, 1);
    const glm::vec4 farPoint = inverse * glm::vec4(clip, 1, 1);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

glm::vec3 ViewCamera::WorldToScreenPoint(glm::vec3 world, glm::vec2 screenSize) const {
    const Camera camera = ToCamera();
    const glm::vec4 clip = camera.Projection(Aspect(screenSize)) * camera.View() * glm::vec4(world, 1);
    // Measured along the view in world units, which a clip depth would not give.
    const float depth = glm::dot(world - camera.position, camera.Forward());
    // With a perspective lens, w is 0 for a point level with the camera; it has no place on the
    // screen, and dividing would fail.
    if (clip.w == 0)
        return {0, 0, depth};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f * screenSize.x, (ndc.y + 1) * 0.5f * screenSize.y, depth};
}

void ViewCamera::OnEnabled() {
    std::vector<ViewCamera*>& cameras = App().GetServices().FindOrCreate<WorldRenderables>().cameras;
    // Stops at the first lower priority, so equals keep the order they were enabled in: into 10, 5
    // a new 5 goes last and a 7 goes between them.
    const auto after = std::find_if(cameras.begin(), cameras.end(),
                                    [this](const ViewCamera* other) { return other->priority < priority; });
    cameras.insert(after, this);
}

void ViewCamera::OnDisabled() {
    std::erase(App().GetServices().FindOrCreate<WorldRenderables>().cameras, this);
}

} // namespace Engine
