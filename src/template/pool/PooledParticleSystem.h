#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "template/pool/Pool.h"

namespace Template {

/// A pooled particle effect that gives itself back once its particles have played: after the longest
/// particle lifetime among the particle systems on its object and below it, in scaled game time.
class PooledParticleSystem : public Engine::Component, public IPooledObject {
    VANTREL_TYPE(PooledParticleSystem, Engine::Component)
public:
    [[nodiscard]] int PrefabKey() const override { return prefabKey; }
    void SetPrefabKey(int key) override { prefabKey = key; }
    void Reuse(const Engine::SceneObject& prefab) override;
    void Recycle() override;
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    void Disable();

    [[nodiscard]] float TotalDuration() const { return totalDuration; }
    void OnCreated() override;

private:
    int prefabKey = 0;
    float totalDuration = 0; // seconds
    Engine::Ref<Engine::SceneObject> prefab;
};

} // namespace Template
