#pragma once

#include "ui/binding/objects/UiDataStorageNodePrefab.h"
#include "ui/binding/populators/UiPopulator.h"

namespace Torvane::Ui {

/// Shows a copy of the prefab node's template under its own object, replacing the copy whenever
/// the template changes and removing it when there is none.
class UiPrefabPopulator : public UiPopulator {
    VANTREL_TYPE(UiPrefabPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return prefabData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(prefabData, node); }
    void Refresh() override;
    [[nodiscard]] Engine::SceneObject* Instance() const { return instance.Get(); }

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiPrefabPopulator>& type);

    Engine::Ref<UiDataStorageNodePrefab> prefabData;
    std::unique_ptr<ElementValue<Engine::Ref<Engine::SceneObject>>> prefab;
    Engine::Ref<Engine::SceneObject> shown; // the template the copy was made of
    Engine::Ref<Engine::SceneObject> instance;
};

/// Plays a burst each time its node is triggered: the target (its own object unless another is
/// named) is switched on afresh, so that its animation starts from the beginning, and switched off
/// after `lifetime` seconds of UI time.
class UiParticlePrefabPopulator : public UiPopulator {
    VANTREL_TYPE(UiParticlePrefabPopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return particleData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(particleData, node); }
    void Refresh() override {}
    [[nodiscard]] int PlayCount() const { return playCount; }

protected:
    bool Setup() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Describe(Engine::TypeBuilder<UiParticlePrefabPopulator>& type);
    void Play();

    Engine::Ref<UiDataStorageNodeParticlePrefab> particleData;
    Engine::Ref<Engine::SceneObject> target;
    float lifetime = 1; // seconds
    Engine::SubscriptionId subscription = 0;
    int playCount = 0;
};

} // namespace Torvane::Ui
