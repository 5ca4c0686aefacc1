#pragma once

#include "ui/binding/objects/UiDataStorageNodePrefab.h"
#include "ui/binding/objects/UiPrefabController.h"
#include "ui/binding/populators/UiPopulator.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class UiParticles;
}

namespace Torvane::Ui {

/// Shows a copy of the prefab node's template under the node's `parent` (its own object while
/// that is unassigned), replacing the copy when the template changes, moving it when the parent
/// changes and removing it when there is none. A change of template raises the node's
/// `PrefabHasChanged` with `id` when one is given. The kinds below add what they do with the copy.
class UiPrefabPopulatorCommon : public UiPopulator {
    VANTREL_TYPE(UiPrefabPopulatorCommon, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return prefabData.Get(); }
    void Refresh() override;
    [[nodiscard]] Engine::SceneObject* Instance() const { return prefabInstance.Get(); }

protected:
    bool Setup() override;
    /// Makes the element values; the kinds add their own after this.
    virtual void Initialise();
    /// Removes the copy, unless it is already gone.
    virtual void Destroy();
    /// Makes the copy of `prefabReference` and places it.
    virtual void Spawn();
    /// Places the copy as its template is placed, under `parentTransform`.
    virtual void Attach();

    Engine::Ref<Engine::SceneObject> prefabReference; // the template the copy was made of
    Engine::Ref<Engine::SceneObject> prefabInstance;
    Engine::Ref<UiDataStorageNodePrefab> prefabData;

private:
    static void Describe(Engine::TypeBuilder<UiPrefabPopulatorCommon>& type);

    RectTransformChild parentReference;
    Engine::Ref<Engine::RectTransform> parentTransform;
    std::string id;
    bool firstSibling = false;
    std::unique_ptr<ElementValue<Engine::Ref<Engine::SceneObject>>> prefab;
    std::unique_ptr<RectTransformChildValue> parent;
};

/// Binds the copy to the node by names, and tells the node when a copy comes and goes.
class UiPrefabPopulator : public UiPrefabPopulatorCommon {
    VANTREL_TYPE(UiPrefabPopulator, UiPrefabPopulatorCommon)
public:
    void Register(UiDataStorageNode& node) override { RegisterNode(prefabData, node); }
    void Refresh() override;

protected:
    void Initialise() override;
    void Destroy() override;
    void Spawn() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiPrefabPopulator>& type);

    std::unique_ptr<UiPrefabController> controller;
    UiPrefabController::Progress progress;
};

/// Plays the particle systems of the copy of a particle template each time its node is triggered:
/// when the node's `active` comes on, the copy is placed afresh under its parent (so that the burst
/// starts where the parent stands now) and its systems play; when it goes off, they stop. A value
/// left on plays the effect again each time it has finished. With `reattachTransform` the copy is
/// moved under that transform, keeping its place on screen, so that it outlives a moving parent.
class UiParticlePrefabPopulator : public UiPrefabPopulatorCommon {
    VANTREL_TYPE(UiParticlePrefabPopulator, UiPrefabPopulatorCommon)
public:
    /// The node must be a particle prefab node.
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;
    void OnDisabled() override;
    [[nodiscard]] bool IsActive() const { return isActive; }

protected:
    bool Setup() override;
    void Initialise() override;
    void Destroy() override;
    void Spawn() override;
    void Attach() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiParticlePrefabPopulator>& type);
    void StopAll();

    std::unique_ptr<BooleanValue> activeValue;
    Engine::Ref<Engine::Transform> reattachTransform;
    bool isActive = false;
    std::vector<Engine::Ref<Engine::UiParticles>> particleSystemList; // the copy's, active at its making
};

} // namespace Torvane::Ui
