/*
 * Picks the front entry of the renderables' camera list, so the list's order decides which camera
 * is the main one.
 */
#include "ui/widgets/camera/MainCamera.h"

#include "engine/app/Application.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

namespace Torvane {

Engine::ViewCamera* MainCamera(Engine::Application& app) {
    const auto& cameras = app.GetServices().FindOrCreate<Engine::WorldRenderables>().cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

} // namespace Torvane
