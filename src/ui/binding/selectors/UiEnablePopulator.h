#pragma once

#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeEnable.h"

namespace Engine {
class SceneObject;
}

namespace Torvane::Ui {

/// Shows or hides one object (its own, unless another is named) from an enable node's flag; the
/// object's own active flag is the authored look.
class UiEnablePopulator : public UiPopulator {
    VANTREL_TYPE(UiEnablePopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return enableData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;
    void RegisterObservers() override { RegisterForObservation(*enabledSelf); }
    void UnregisterObservers() override { UnregisterForObservation(*enabledSelf); }

private:
    static void Describe(Engine::TypeBuilder<UiEnablePopulator>& type);

    Engine::Ref<UiDataStorageNodeEnable> enableData;
    Engine::Ref<Engine::SceneObject> enableSceneObject;
    std::unique_ptr<BooleanValue> enabledSelf;
};

} // namespace Torvane::Ui
