/*
 * Times a pooled effect: OnCreated measures how long it plays, Reuse schedules Disable for that
 * moment, and Disable returns it to the pool, which calls Recycle to deactivate it.
 */
#include "template/pool/PooledParticleSystem.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/UiParticles.h"

#include <algorithm>
#include <vector>

VANTREL_REGISTER(Template::PooledParticleSystem)

namespace Template {

void PooledParticleSystem::OnCreated() {
    std::vector<Engine::UiParticles*> systems;
    GetSceneObject().GetComponentsInChildren(systems, true);
    totalDuration = 0;
    // The longest lifetime counts, not the sum: 0.5, 2 and 1.2 seconds give 2.
    for (const Engine::UiParticles* system : systems)
        totalDuration = std::max(totalDuration, system->lifetime);
}

void PooledParticleSystem::Reuse(const Engine::SceneObject& from) {
    prefab = Engine::Ref(const_cast<Engine::SceneObject*>(&from));
    CallLater(totalDuration, [this] { Disable(); });
}

void PooledParticleSystem::Disable() {
    Pool::Recycle(*this);
    prefab = {};
}

void PooledParticleSystem::Recycle() { GetSceneObject().SetActive(false); }

} // namespace Template
