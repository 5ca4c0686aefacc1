#pragma once

#include "ui/binding/objects/UiDataStorageNodePrefab.h"
#include "ui/binding/objects/UiPrefabController.h"
#include "ui/binding/populators/UiPopulator.h"

namespace Torvane::Ui {

/// Shows a copy of the prefab node's template under the node's `parent` (its own object while
/// that is unassigned), replacing the copy when the template changes, moving it when the parent
/// changes and removing it when there is none, and binds the copy to the node by names. A change
/// of template raises the node's `PrefabHasChanged` with `id` when one is given.
class UiPrefabPopulator : public UiPopulator {
    VANTREL_TYPE(UiPrefabPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return prefabData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(prefabData, node); }
    void Refresh() override;
    [[nodiscard]] Engine::SceneObject* Instance() const { return prefabInstance.Get(); }

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiPrefabPopulator>& type);
    void Spawn();
    void Attach();
    void Destroy();

    Engine::Ref<Engine::SceneObject> prefabReference; // the template the copy was made of
    RectTransformChild parentReference;
    Engine::Ref<Engine::RectTransform> parentTransform;
    std::string id;
    bool firstSibling = false;
    Engine::Ref<Engine::SceneObject> prefabInstance;
    Engine::Ref<UiDataStorageNodePrefab> prefabData;
    std::unique_ptr<ElementValue<Engine::Ref<Engine::SceneObject>>> prefab;
    std::unique_ptr<RectTransformChildValue> parent;
    std::unique_ptr<UiPrefabController> controller;
    UiPrefabController::Progress progress;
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
