#include "engine/world/RenderSystem.h"

#include "engine/app/Application.h"
#include "engine/world/Effects.h"
#include "engine/world/ModelRenderer.h"
#include "engine/world/ViewCamera.h"

namespace Engine {

RenderSystem::RenderSystem(Application& application, GraphicsDevice& device)
    : app(application), renderer(device) {
    work = app.AddFrameWork(FrameStage::Draw, OwnerToken(), [this] { Draw(); });
}

RenderSystem::~RenderSystem() { app.RemoveFrameWork(FrameStage::Draw, work); }

void RenderSystem::Draw() {
    const WorldRenderables& world = app.GetServices().FindOrCreate<WorldRenderables>();
    if (world.cameras.empty())
        return;
    list.Clear();
    for (const ModelRenderer* each : world.renderers)
        each->AppendItems(list);
    if (const WorldEffects* effects = app.GetServices().Find<WorldEffects>()) {
        for (const ParticleEmitter* each : effects->emitters)
            each->AppendItems(list);
        for (const TrailRenderer* each : effects->trails)
            each->AppendItems(list);
    }
    renderer.Render(world.cameras.front()->ToCamera(), list);
}

} // namespace Engine
