#include "engine/world/ViewCamera.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/world/ModelRenderer.h"

VANTREL_REGISTER(Engine::ViewCamera)

namespace Engine {

void ViewCamera::Describe(TypeBuilder<ViewCamera>& type) {
    type.Field("fieldOfView", &ViewCamera::fieldOfView)
        .Field("orthographic", &ViewCamera::orthographic)
        .Field("orthographicSize", &ViewCamera::orthographicSize)
        .Field("nearPlane", &ViewCamera::nearPlane)
        .Field("farPlane", &ViewCamera::farPlane)
        .Field("layerMask", &ViewCamera::layerMask)
        .Field("clearColour", &ViewCamera::clearColour);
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

void ViewCamera::OnEnabled() { App().GetServices().FindOrCreate<WorldRenderables>().cameras.push_back(this); }

void ViewCamera::OnDisabled() {
    std::erase(App().GetServices().FindOrCreate<WorldRenderables>().cameras, this);
}

} // namespace Engine
