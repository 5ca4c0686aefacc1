/*
 * Hands one lightmap index and scale-offset to the receivers on an object and then, depth first,
 * to those below it. The work is done on enabling; the component is no longer needed by the time
 * it starts, so it destroys itself there. One scratch vector is passed down the whole walk.
 */
#include "ui/widgets/colliders/LightmapMerger.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <vector>

VANTREL_REGISTER(Torvane::Utilities::LightmapMerger)

namespace Torvane::Utilities {

void LightmapMerger::Describe(Engine::TypeBuilder<LightmapMerger>& type) {
    type.Field("scaleInLightmap", &LightmapMerger::scaleInLightmap)
        .Field("lightMapIndex", &LightmapMerger::lightMapIndex)
        .Field("lightmapScaleOffset", &LightmapMerger::lightmapScaleOffset);
}

void LightmapMerger::OnEnabled() {
    if (lightMapIndex == NoLightmap)
        return;
    std::vector<ILightmapReceiver*> receivers;
    PointAtLightmap(GetSceneObject(), receivers);
}

// Descendants count as active by their own flags: while the object is being activated, those below
// it may not have been told yet.
void LightmapMerger::PointAtLightmap(const Engine::SceneObject& object,
                                     std::vector<ILightmapReceiver*>& scratch) {
    // Reuse works because the loop over an object's receivers ends before its children refill the
    // vector.
    scratch.clear();
    object.GetComponents(scratch);
    for (ILightmapReceiver* receiver : scratch)
        receiver->SetLightmap(lightMapIndex, lightmapScaleOffset);
    const auto& children = object.GetTransform().Children();
    // An inactive child is skipped with its whole subtree.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (const Engine::SceneObject& child = children[i]->GetSceneObject(); child.ActiveSelf())
            PointAtLightmap(child, scratch);
}

void LightmapMerger::OnStarted() { Engine::Application::Current().Destroy(*this); }

} // namespace Torvane::Utilities
