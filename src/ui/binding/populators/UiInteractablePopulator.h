#pragma once

#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventInterfaces.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/populators/UiPopulator.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class Graphic;
} // namespace Engine

namespace Torvane::Ui {

/// A populator that also runs a feedback step at the end of each frame, after every update has
/// refreshed, and once more when it is switched on again after set-up.
class UiFeedbackPopulator : public UiPopulator {
    VANTREL_TYPE(UiFeedbackPopulator, UiPopulator)
public:
    virtual void Feedback() = 0;
    void OnEnabled() override;
    UpdateState OnLateUpdate() override;

protected:
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;
};

/// The base of the clickable populators: it makes the engine's button interactable from the node's
/// `pressEnabled`, and gives the listed graphics (and the button's own) the node's enabled or
/// disabled colour, defaulting to each graphic's colour at set-up.
class UiInteractablePopulator : public UiFeedbackPopulator, public Engine::IPointerClickHandler {
    VANTREL_TYPE(UiInteractablePopulator, UiFeedbackPopulator)
public:
    void Refresh() override;
    void OnPointerClick(Engine::PointerEventData& data) override { pointerData = data; }
    void OnDisabled() override;

    [[nodiscard]] Engine::Button* ButtonComponent() const;
    /// Binds another engine button; it takes effect at the next set-up.
    void SetButtonComponent(Engine::Button* value);
    [[nodiscard]] bool Interactable() const;

protected:
    /// The node as the interactable base, or none.
    [[nodiscard]] virtual UiDataStorageNodeInteractable* InteractableData() const = 0;
    bool Setup() override;
    virtual void Initialise();

    std::optional<Engine::PointerEventData> pointerData;

private:
    struct GraphicLook {
        Engine::Ref<Engine::Graphic> graphic;
        std::unique_ptr<ColourValue> colourValue;
        std::unique_ptr<ColourValue> disabledColourValue;
    };
    static void Describe(Engine::TypeBuilder<UiInteractablePopulator>& type);

    Engine::Ref<Engine::Button> button;
    std::vector<Engine::Ref<Engine::Graphic>> imageChangeList;
    bool changeColours = false; // give the graphics the node's colours
    std::unique_ptr<BooleanValue> interactableValue;
    std::vector<GraphicLook> looks;
};

} // namespace Torvane::Ui
