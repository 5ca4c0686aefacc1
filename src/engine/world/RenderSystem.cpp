/*
 * Once a frame, gathers draw items from the live renderers and effects, renders them from the
 * first camera, and then tells the model renderers whether any of their items was seen. The two
 * halves are linked by firstItems, which pairs renderers with ranges of items by position. Without
 * a camera nothing is drawn or reported.
 */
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
    firstItems.clear();
    for (const ModelRenderer* each : world.renderers) {
        firstItems.push_back(list.items.size());
        each->AppendItems(list);
    }
    // The end mark closes the last range: renderers adding 3, 0 and 2 items give 0, 3, 3, 5.
    // Effects are added after it and so fall in no renderer's range.
    firstItems.push_back(list.items.size());
    if (const WorldEffects* effects = app.GetServices().Find<WorldEffects>()) {
        for (const ParticleEmitter* each : effects->emitters)
            each->AppendItems(list);
        for (const TrailRenderer* each : effects->trails)
            each->AppendItems(list);
    }
    renderer.Render(world.cameras.front()->ToCamera(), list);
    ReportVisibility(world.renderers);
}

void RenderSystem::ReportVisibility(const std::vector<ModelRenderer*>& renderers) {
    const std::span<const std::uint8_t> seen = renderer.Visibility();
    // Reporting may run game code that adds or removes renderers: go over a copy.
    const std::vector<Ref<ModelRenderer>> drawn(renderers.begin(), renderers.end());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        bool any = false;
        for (std::size_t item = firstItems[i]; item < firstItems[i + 1] && item < seen.size(); ++item)
            any = any || seen[item] != 0;
        // A renderer destroyed during an earlier report gives null here, and one that added no
        // items keeps its former answer.
        if (ModelRenderer* each = drawn[i].Get(); each && firstItems[i] < firstItems[i + 1])
            each->SetSeen(any);
    }
}

} // namespace Engine
