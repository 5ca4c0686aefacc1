#include "ui/binding/objects/UiPrefabPopulator.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiPrefabPopulator)
VANTREL_REGISTER(Torvane::Ui::UiParticlePrefabPopulator)

namespace Torvane::Ui {

void UiPrefabPopulator::Describe(Engine::TypeBuilder<UiPrefabPopulator>& type) {
    type.Field("prefabData", &UiPrefabPopulator::prefabData)
        .Field("id", &UiPrefabPopulator::id)
        .Field("firstSibling", &UiPrefabPopulator::firstSibling)
        .Field("progress", &UiPrefabPopulator::progress);
}

bool UiPrefabPopulator::Setup() {
    UiDataStorageNodePrefab* node = prefabData.Get();
    if (!node)
        return false;
    prefab =
        std::make_unique<ElementValue<Engine::Ref<Engine::SceneObject>>>(&node->prefab, node, prefabInstance);
    parent = std::make_unique<RectTransformChildValue>(&node->parent, node,
                                                       dynamic_cast<Engine::RectTransform*>(&GetTransform()));
    controller = std::make_unique<UiPrefabController>();
    controller->OnAnimationEvent.Subscribe([this](const Engine::AnimationEvent& event) {
        if (UiDataStorageNodePrefab* live = prefabData.Get())
            live->OnAnimationEvent(event);
    });
    controller->OnEvent.Subscribe([this](UiPrefabEvent event) {
        if (UiDataStorageNodePrefab* live = prefabData.Get())
            live->OnEvent(event);
    });
    return true;
}

void UiPrefabPopulator::Refresh() {
    UiDataStorageNodePrefab* node = prefabData.Get();
    if (!node)
        return;
    if (const Engine::Ref<Engine::SceneObject>& wanted = prefab->Value(); wanted != prefabReference) {
        prefabReference = wanted;
        if (prefabInstance)
            Destroy();
        if (prefabReference) {
            parentReference = parent->Value();
            parentTransform = Engine::Ref<Engine::RectTransform>(parentReference.RectTransform());
            Spawn();
        }
        if (!id.empty())
            node->OnPrefabChanged(id);
    }
    if (const RectTransformChild& where = parent->Value();
        !ValueTraits<RectTransformChild>::Equal(where, parentReference)) {
        parentReference = where;
        if (prefabInstance) {
            parentTransform = Engine::Ref<Engine::RectTransform>(parentReference.RectTransform());
            Attach();
        }
    }
    // The copy's components are gone with it: nothing to push while there is none.
    if (prefabInstance && prefabData)
        controller->Refresh();
}

void UiPrefabPopulator::Spawn() {
    const Engine::SceneObject* source = prefabReference.Get();
    if (!source)
        return;
    Engine::Transform* under = parentTransform.Get();
    prefabInstance =
        Engine::Ref<Engine::SceneObject>(&Engine::Instantiate(*source, under ? under : &GetTransform()));
    Attach();
    controller->SetupInstance(*prefabData, *prefabInstance, &progress);
}

void UiPrefabPopulator::Attach() {
    Engine::SceneObject* copy = prefabInstance.Get();
    const Engine::SceneObject* source = prefabReference.Get();
    if (!copy)
        return;
    Engine::Transform& placed = copy->GetTransform();
    Engine::Transform* under = parentTransform.Get();
    if (!under)
        under = &GetTransform();
    if (placed.Parent() != under)
        placed.SetParent(under, false);
    if (source) {
        const Engine::Transform& original = source->GetTransform();
        placed.SetLocalPosition(original.LocalPosition());
        placed.SetLocalRotation(original.LocalRotation());
        placed.SetLocalScale(original.LocalScale());
    }
    if (firstSibling)
        placed.SetAsFirstSibling();
}

void UiPrefabPopulator::Destroy() {
    if (UiDataStorageNodePrefab* node = prefabData.Get())
        node->OnInstanceRemoved(controller->Instance());
    if (Engine::SceneObject* copy = prefabInstance.Get())
        Engine::Application::Current().Destroy(*copy);
    prefabInstance = {};
}

void UiPrefabPopulator::Shutdown() {
    controller.reset();
    UiPopulator::Shutdown();
}

void UiParticlePrefabPopulator::Describe(Engine::TypeBuilder<UiParticlePrefabPopulator>& type) {
    type.Field("particleData", &UiParticlePrefabPopulator::particleData)
        .Field("target", &UiParticlePrefabPopulator::target)
        .Field("lifetime", &UiParticlePrefabPopulator::lifetime);
}

bool UiParticlePrefabPopulator::Setup() {
    if (!target)
        target = Engine::Ref<Engine::SceneObject>(&GetSceneObject());
    return static_cast<bool>(particleData) && target.Get() != &GetSceneObject();
}

void UiParticlePrefabPopulator::RegisterObservers() {
    subscription = particleData->triggered.Subscribe(Token(), [this] { Play(); });
}

void UiParticlePrefabPopulator::UnregisterObservers() {
    if (UiDataStorageNodeParticlePrefab* node = particleData.Get())
        node->triggered.Unsubscribe(subscription);
}

void UiParticlePrefabPopulator::Play() {
    Engine::SceneObject* object = target.Get();
    if (!object)
        return;
    ++playCount;
    object->SetActive(false);
    object->SetActive(true);
    const int play = playCount;
    CallLater(lifetime, [this, play] {
        if (play == playCount)
            if (Engine::SceneObject* shownObject = target.Get())
                shownObject->SetActive(false);
    });
}

} // namespace Torvane::Ui
