#include "ui/binding/objects/UiPrefabPopulator.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiPrefabPopulator)
VANTREL_REGISTER(Torvane::Ui::UiParticlePrefabPopulator)

namespace Torvane::Ui {

void UiPrefabPopulator::Describe(Engine::TypeBuilder<UiPrefabPopulator>& type) {
    type.Field("prefabData", &UiPrefabPopulator::prefabData);
}

bool UiPrefabPopulator::Setup() {
    if (!prefabData)
        return false;
    prefab = std::make_unique<ElementValue<Engine::Ref<Engine::SceneObject>>>(&prefabData->prefab,
                                                                              prefabData.Get(), nullptr);
    return true;
}

void UiPrefabPopulator::Refresh() {
    const Engine::Ref<Engine::SceneObject> wanted = prefab->Value();
    if (wanted == shown && (instance || !wanted))
        return;
    if (Engine::SceneObject* old = instance.Get())
        Engine::Application::Current().Destroy(*old);
    instance = {};
    shown = wanted;
    if (const Engine::SceneObject* source = wanted.Get())
        instance = Engine::Ref<Engine::SceneObject>(&Engine::Instantiate(*source, &GetTransform()));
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
