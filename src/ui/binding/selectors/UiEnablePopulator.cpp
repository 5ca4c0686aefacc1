/*
 * Copies the flag of an enable node to the active state of one object, on each refresh.
 */
#include "ui/binding/selectors/UiEnablePopulator.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiEnablePopulator)

namespace Torvane::Ui {

void UiEnablePopulator::Describe(Engine::TypeBuilder<UiEnablePopulator>& type) {
    type.Field("enableData", &UiEnablePopulator::enableData)
        .Field("enableSceneObject", &UiEnablePopulator::enableSceneObject);
}

void UiEnablePopulator::Register(UiDataStorageNode& node) {
    RegisterNode(enableData, node);
    GetSceneObject().SetActive(true);
}

bool UiEnablePopulator::Setup() {
    // With no object named, the populator switches its own.
    if (!enableSceneObject)
        enableSceneObject = Engine::Ref<Engine::SceneObject>(&GetSceneObject());
    if (!enableData)
        return false;
    // The object's active flag is read here, before the first `Refresh` can overwrite it, and goes
    // in as the authored value beside the node's flag.
    enabledSelf = std::make_unique<BooleanValue>(&enableData->enabledSelf, enableData.Get(),
                                                 enableSceneObject->ActiveSelf());
    return true;
}

void UiEnablePopulator::Refresh() {
    if (Engine::SceneObject* target = enableSceneObject.Get())
        target->SetActive(enabledSelf->Value());
}

} // namespace Torvane::Ui
