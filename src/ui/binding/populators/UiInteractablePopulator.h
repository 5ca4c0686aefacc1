#pragma once

#include "engine/ui/events/EventData.h"
#include "engine/ui/events/EventInterfaces.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/populators/UiPopulator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Button;
class Graphic;
class Material;
class UiImage;
} // namespace Engine

namespace Torvane::Ui {

class TorvaneImage;
class TorvaneMeshText;

/// What the clickable populators change in their graphics between the enabled and the disabled
/// look; the two combine (3).
enum class UiImageChangeFlags : std::uint8_t { None = 0, Colour = 1, Material = 2 };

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
/// `pressEnabled`, and gives the listed images and texts (and the button's own image) the node's
/// enabled or disabled colour and material, as `imageChangeFlags` asks. Each defaults to what the
/// graphic showed at set-up. Images take the material as their own, texts as an override that
/// leaves the text's own material in place.
class UiInteractablePopulator : public UiFeedbackPopulator, public Engine::IPointerClickHandler {
    VANTREL_TYPE(UiInteractablePopulator, UiFeedbackPopulator)
public:
    using ImageChangeFlags = UiImageChangeFlags;

    /// Older content's `allowImageChanges` asks for both colours and materials.
    void OnCreated() override;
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
    using MaterialElement = ElementValue<std::shared_ptr<Engine::Material>>;
    /// One graphic's enabled and disabled look; the values of a flag that is not set stay empty.
    struct GraphicLook {
        Engine::Ref<Engine::Graphic> graphic;
        Engine::Ref<TorvaneMeshText> text; // set for texts, which take the material as an override
        std::unique_ptr<ColourValue> colourValue;
        std::unique_ptr<ColourValue> disabledColourValue;
        std::unique_ptr<MaterialElement> materialValue;
        std::unique_ptr<MaterialElement> disabledMaterialValue;
    };
    static void Describe(Engine::TypeBuilder<UiInteractablePopulator>& type);
    [[nodiscard]] bool Changes(ImageChangeFlags flag) const;
    void AddLook(Engine::Graphic& graphic, TorvaneMeshText* text);
    static void Show(GraphicLook& look, bool interactable);

    Engine::Ref<Engine::Button> button;
    std::vector<Engine::Ref<TorvaneImage>> torvaneImageChangeList;
    std::vector<Engine::Ref<Engine::UiImage>> imageChangeList;
    std::vector<Engine::Ref<TorvaneMeshText>> textChangeList;
    bool allowImageChanges = false; // older content: both colours and materials
    ImageChangeFlags imageChangeFlags = ImageChangeFlags::None;
    std::unique_ptr<BooleanValue> interactableValue;
    std::vector<GraphicLook> looks;
};

} // namespace Torvane::Ui
