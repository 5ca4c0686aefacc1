/*
 * Keeps one copy of a node's template under the wanted parent. The common `Refresh` compares the
 * template and parent with those it last acted on and, on a change, calls the virtual `Destroy`,
 * `Spawn` and `Attach`. The derived classes extend these steps: one binds the copy through a
 * controller and pushes values into it, the other collects its particle systems and plays them in
 * bursts. `Setup` has to succeed first, since it creates the values that `Refresh` reads.
 */
#include "ui/binding/objects/UiPrefabPopulator.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/UiParticles.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiPrefabPopulatorCommon)
VANTREL_REGISTER(Torvane::Ui::UiPrefabPopulator)
VANTREL_REGISTER(Torvane::Ui::UiParticlePrefabPopulator)

namespace Torvane::Ui {

void UiPrefabPopulatorCommon::Describe(Engine::TypeBuilder<UiPrefabPopulatorCommon>& type) {
    type.Field("prefabData", &UiPrefabPopulatorCommon::prefabData)
        .Field("id", &UiPrefabPopulatorCommon::id)
        .Field("firstSibling", &UiPrefabPopulatorCommon::firstSibling);
}

bool UiPrefabPopulatorCommon::Setup() {
    // `Initialise` uses the node without a test of its own, so it must not run without one.
    if (!prefabData)
        return false;
    Initialise();
    return true;
}

void UiPrefabPopulatorCommon::Initialise() {
    UiDataStorageNodePrefab* node = prefabData.Get();
    prefab =
        std::make_unique<ElementValue<Engine::Ref<Engine::SceneObject>>>(&node->prefab, node, prefabInstance);
    // The cast gives null when this object's transform is not a `RectTransform`; `Spawn` and
    // `Attach` then fall back to the plain transform.
    parent = std::make_unique<RectTransformChildValue>(&node->parent, node,
                                                       dynamic_cast<Engine::RectTransform*>(&GetTransform()));
}

void UiPrefabPopulatorCommon::Refresh() {
    UiDataStorageNodePrefab* node = prefabData.Get();
    if (!node)
        return;
    if (const Engine::Ref<Engine::SceneObject>& wanted = prefab->Value(); wanted != prefabReference) {
        // Recorded before the swap because `Spawn` copies from `prefabReference`. The old copy
        // goes before the new one is made, and an empty template just removes it.
        prefabReference = wanted;
        if (prefabInstance)
            Destroy();
        if (prefabReference) {
            // Read before `Spawn`, so the copy starts under the current parent and the comparison
            // further down finds no change to attach for again.
            parentReference = parent->Value();
            parentTransform = Engine::Ref<Engine::RectTransform>(parentReference.RectTransform());
            Spawn();
        }
        // Also reached when the template was taken away, so the node hears of removals too.
        if (!id.empty())
            node->OnPrefabChanged(id);
    }
    if (const RectTransformChild& where = parent->Value();
        !ValueTraits<RectTransformChild>::Equal(where, parentReference)) {
        parentReference = where;
        // Without a copy the new parent is merely remembered; a later spawn reads it afresh.
        if (prefabInstance) {
            parentTransform = Engine::Ref<Engine::RectTransform>(parentReference.RectTransform());
            Attach();
        }
    }
}

void UiPrefabPopulatorCommon::Spawn() {
    const Engine::SceneObject* source = prefabReference.Get();
    if (!source)
        return;
    Engine::Transform* under = parentTransform.Get();
    prefabInstance =
        Engine::Ref<Engine::SceneObject>(&Engine::Instantiate(*source, under ? under : &GetTransform()));
    Attach();
}

void UiPrefabPopulatorCommon::Attach() {
    Engine::SceneObject* copy = prefabInstance.Get();
    const Engine::SceneObject* source = prefabReference.Get();
    if (!copy)
        return;
    Engine::Transform& placed = copy->GetTransform();
    Engine::Transform* under = parentTransform.Get();
    if (!under)
        under = &GetTransform();
    // Already true straight after `Spawn`, which creates the copy under this parent; the move
    // matters when the parent changes or a derived class has put the copy elsewhere.
    if (placed.Parent() != under)
        placed.SetParent(under, false);
    // The pose comes from the template, not the copy, so attaching again undoes any drift: a copy
    // that moved from x 0 to x 50 returns to 0. If the template is gone, the pose is left alone.
    if (source) {
        const Engine::Transform& original = source->GetTransform();
        placed.SetLocalPosition(original.LocalPosition());
        placed.SetLocalRotation(original.LocalRotation());
        placed.SetLocalScale(original.LocalScale());
    }
    if (firstSibling)
        placed.SetAsFirstSibling();
}

void UiPrefabPopulatorCommon::Destroy() {
    if (Engine::SceneObject* copy = prefabInstance.Get())
        Engine::Application::Current().Destroy(*copy);
    // Emptied even if the copy had already gone, so later tests of `prefabInstance` do not act on
    // a destroyed object.
    prefabInstance = {};
}

// Bound copies.

void UiPrefabPopulator::Describe(Engine::TypeBuilder<UiPrefabPopulator>& type) {
    type.Field("progress", &UiPrefabPopulator::progress);
}

void UiPrefabPopulator::Initialise() {
    UiPrefabPopulatorCommon::Initialise();
    controller = std::make_unique<UiPrefabController>();
    // Subscribed once per controller and not per copy, since the controller stays while copies are
    // swapped. The node is looked up at each event because it may have gone.
    controller->OnAnimationEvent.Subscribe([this](const Engine::AnimationEvent& event) {
        if (UiDataStorageNodePrefab* live = prefabData.Get())
            live->OnAnimationEvent(event);
    });
    controller->OnEvent.Subscribe([this](UiPrefabEvent event) {
        if (UiDataStorageNodePrefab* live = prefabData.Get())
            live->OnEvent(event);
    });
}

void UiPrefabPopulator::Refresh() {
    // Runs first because it may swap the copy; the new one then receives its values in the same
    // refresh.
    UiPrefabPopulatorCommon::Refresh();
    // The copy's components are gone with it: nothing to push while there is none.
    if (prefabInstance && prefabData)
        controller->Refresh();
}

void UiPrefabPopulator::Spawn() {
    UiPrefabPopulatorCommon::Spawn();
    // `progress` is a member, so the address handed over stays valid as long as this component
    // does.
    if (prefabInstance)
        controller->SetupInstance(*prefabData, *prefabInstance, &progress);
}

void UiPrefabPopulator::Destroy() {
    // Done before the copy is destroyed, while the controller can still return its script; a copy
    // without a script reports null.
    if (UiDataStorageNodePrefab* node = prefabData.Get())
        node->OnInstanceRemoved(controller->Instance());
    UiPrefabPopulatorCommon::Destroy();
}

void UiPrefabPopulator::Shutdown() {
    controller.reset();
    UiPrefabPopulatorCommon::Shutdown();
}

// Particle bursts.

void UiParticlePrefabPopulator::Describe(Engine::TypeBuilder<UiParticlePrefabPopulator>& type) {
    type.Field("reattachTransform", &UiParticlePrefabPopulator::reattachTransform);
}

void UiParticlePrefabPopulator::Register(UiDataStorageNode& node) {
    prefabData = Engine::Ref<UiDataStorageNodePrefab>(
        &UiDataStorageAsset::CastNode<UiDataStorageNodeParticlePrefab>(node));
    // An existing `activeValue` means set-up has already run and its values point into the
    // previous node, so they are made again. Before set-up, `Setup` does this.
    if (activeValue)
        Initialise();
}

bool UiParticlePrefabPopulator::Setup() {
    // This check is what permits the unchecked `static_cast` in `Initialise`.
    return dynamic_cast<UiDataStorageNodeParticlePrefab*>(prefabData.Get()) &&
           UiPrefabPopulatorCommon::Setup();
}

void UiParticlePrefabPopulator::Initialise() {
    UiPrefabPopulatorCommon::Initialise();
    auto* node = static_cast<UiDataStorageNodeParticlePrefab*>(prefabData.Get());
    activeValue = std::make_unique<BooleanValue>(&node->active, node, false);
}

void UiParticlePrefabPopulator::Spawn() {
    UiPrefabPopulatorCommon::Spawn();
    // Cleared even when no copy was made, so systems of the previous one are not kept. The base
    // `Spawn` has already called `Attach`, so the list is still out of date during that call.
    particleSystemList.clear();
    if (Engine::SceneObject* copy = prefabInstance.Get()) {
        std::vector<Engine::UiParticles*> systems;
        copy->GetComponentsInChildren(systems);
        for (Engine::UiParticles* system : systems)
            particleSystemList.emplace_back(*system);
    }
}

void UiParticlePrefabPopulator::Attach() {
    UiPrefabPopulatorCommon::Attach();
    // The base step has just put the copy back under its parent in the template's pose; the copy
    // then moves to `reattachTransform` from there. Repeating both steps is what lets a new burst
    // pick up the parent's current place.
    if (Engine::SceneObject* copy = prefabInstance.Get(); copy && reattachTransform)
        copy->GetTransform().SetParent(reattachTransform.Get(), true);
}

void UiParticlePrefabPopulator::Destroy() {
    UiPrefabPopulatorCommon::Destroy();
    particleSystemList.clear();
}

void UiParticlePrefabPopulator::StopAll() {
    for (const Engine::Ref<Engine::UiParticles>& each : particleSystemList)
        if (Engine::UiParticles* system = each.Get())
            system->Stop();
}

void UiParticlePrefabPopulator::Refresh() {
    UiPrefabPopulatorCommon::Refresh();
    // Read after the base refresh, so a copy spawned just now can start at once. `isActive` means
    // a burst is running, not that the value is on.
    const bool active = activeValue->Value();
    if (!isActive && active) {
        Attach(); // each burst starts where the parent stands now
        for (const Engine::Ref<Engine::UiParticles>& each : particleSystemList)
            if (Engine::UiParticles* system = each.Get())
                system->Play();
        isActive = true;
    } else if (isActive && !active) {
        StopAll();
        isActive = false;
    } else if (isActive) {
        // With no systems in the list `any_of` gives false, so an empty burst counts as finished
        // one refresh after it began.
        const bool playing =
            std::any_of(particleSystemList.begin(), particleSystemList.end(), [](const auto& each) {
                const Engine::UiParticles* system = each.Get();
                return system && system->IsAlive();
            });
        if (!playing)
            isActive = false; // finished: a value still on plays it again at the next refresh
    }
}

void UiParticlePrefabPopulator::OnDisabled() {
    // Resetting `isActive` lets a value that is still on start a new burst at the first refresh
    // after the object is enabled again.
    if (WasSetup()) {
        StopAll();
        isActive = false;
    }
    UiPrefabPopulatorCommon::OnDisabled();
}

void UiParticlePrefabPopulator::Shutdown() {
    // A copy moved elsewhere does not go with this object's scene.
    if (reattachTransform)
        UiPrefabPopulatorCommon::Destroy();
    UiPrefabPopulatorCommon::Shutdown();
}

} // namespace Torvane::Ui
