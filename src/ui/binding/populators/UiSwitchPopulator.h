#pragma once

#include "ui/binding/nodes/UiDataStorageNodeSwitch.h"
#include "ui/binding/populators/UiInteractablePopulator.h"

#include <glm/vec2.hpp>

namespace Engine {
class AspectRatioFitter;
class RectTransform;
} // namespace Engine

namespace Torvane::Ui {

/// Binds a switch node to a button with a knob and a fill: a click flips the node at the end of its
/// frame, and the knob then slides by `sliderOffset` times its size over `slideDuration` seconds of
/// UI time while the fill's aspect ratio grows towards `fillRatio`. A new switch starts in the off
/// position and slides to its state.
class UiSwitchPopulator : public UiInteractablePopulator {
    VANTREL_TYPE(UiSwitchPopulator, UiInteractablePopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return switchData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;
    void Feedback() override;
    [[nodiscard]] float SliderAlpha() const { return sliderAlpha; }

protected:
    [[nodiscard]] UiDataStorageNodeInteractable* InteractableData() const override {
        return switchData.Get();
    }
    void Initialise() override;

private:
    static void Describe(Engine::TypeBuilder<UiSwitchPopulator>& type);

    Engine::Ref<UiDataStorageNodeSwitch> switchData;
    Engine::Ref<Engine::RectTransform> slider;
    Engine::Ref<Engine::AspectRatioFitter> fillFitter;
    glm::vec2 sliderOffset{1, 0};
    float fillRatio = 1;
    float slideDuration = 0.25f;
    std::unique_ptr<BooleanValue> stateValue;
    glm::vec2 sliderPosition{0};
    float fillAspectRatio = 1;
    float sliderAlpha = 0;
};

} // namespace Torvane::Ui
