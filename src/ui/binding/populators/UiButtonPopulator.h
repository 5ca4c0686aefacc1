#pragma once

#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/populators/UiPopulator.h"

namespace Engine {
class Button;
}

namespace Torvane::Ui {

/// Binds a button node to the engine's button on its object: a click presses the node, and the
/// node's `pressEnabled` makes the button interactable or not.
class UiButtonPopulator : public UiPopulator {
    VANTREL_TYPE(UiButtonPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return buttonData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;
    void Shutdown() override;
    /// The engine's button it drives, once set up.
    [[nodiscard]] Engine::Button* TargetButton() const;

private:
    static void Describe(Engine::TypeBuilder<UiButtonPopulator>& type);

    Engine::Ref<UiDataStorageNodeButton> buttonData;
    Engine::Ref<Engine::Button> button;
    std::unique_ptr<BooleanValue> interactableValue;
    Engine::SubscriptionId clickSubscription = 0;
};

} // namespace Torvane::Ui
