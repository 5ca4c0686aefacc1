/*
 * Drives a button and the graphics around it from one node, switching between an enabled and a
 * disabled look. Initialise builds a value for the interactable flag and, per graphic, a look
 * holding colour and material values as the change flags ask. Refresh reads the flag once, hands
 * it to the button and passes it to Show for each look. The feedback base adds a second step in
 * the late update, which derived classes fill in through Feedback.
 */
#include "ui/binding/populators/UiInteractablePopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/images/TorvaneImage.h"
#include "ui/widgets/text/TorvaneMeshText.h"

VANTREL_REGISTER(Torvane::Ui::UiFeedbackPopulator)
VANTREL_REGISTER(Torvane::Ui::UiInteractablePopulator)
VANTREL_ENUM(Torvane::Ui::UiImageChangeFlags, None, Colour, Material)

namespace Torvane::Ui {

// Registers twice, for the base's usual update and for the late one that drives Feedback.
// UnregisterForUpdate has to undo both.
void UiFeedbackPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    UiPopulator::RegisterForUpdate(UpdateType::LateUpdate);
}

void UiFeedbackPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    UiPopulator::UnregisterForUpdate(UpdateType::LateUpdate);
}

void UiFeedbackPopulator::OnEnabled() {
    UiPopulator::OnEnabled();
    // Feedback is held back until set-up has succeeded, because an implementation may need what
    // Setup builds.
    if (WasSetup())
        Feedback();
}

UpdateState UiFeedbackPopulator::OnLateUpdate() {
    Feedback();
    return UpdateState::Updating;
}

void UiInteractablePopulator::Describe(Engine::TypeBuilder<UiInteractablePopulator>& type) {
    type.Field("button", &UiInteractablePopulator::button)
        .Field("torvaneImageChangeList", &UiInteractablePopulator::torvaneImageChangeList)
        .Field("imageChangeList", &UiInteractablePopulator::imageChangeList)
        .Field("textChangeList", &UiInteractablePopulator::textChangeList)
        .Field("allowImageChanges", &UiInteractablePopulator::allowImageChanges)
        .Field("imageChangeFlags", &UiInteractablePopulator::imageChangeFlags);
}

void UiInteractablePopulator::OnCreated() {
    UiFeedbackPopulator::OnCreated();
    // Flags that were chosen explicitly win: allowImageChanges with Colour stays at 1, while with
    // None it becomes 1 | 2 = 3.
    if (allowImageChanges && imageChangeFlags == ImageChangeFlags::None)
        imageChangeFlags = static_cast<ImageChangeFlags>(static_cast<int>(ImageChangeFlags::Colour) |
                                                         static_cast<int>(ImageChangeFlags::Material));
}

Engine::Button* UiInteractablePopulator::ButtonComponent() const { return button.Get(); }

void UiInteractablePopulator::SetButtonComponent(Engine::Button* value) {
    button = Engine::Ref<Engine::Button>(value);
}

bool UiInteractablePopulator::Interactable() const {
    const Engine::Button* target = button.Get();
    // Asks IsInteractable, not the Interactable flag that Initialise takes as its default. A
    // missing button counts as not interactable.
    return target && target->IsInteractable();
}

bool UiInteractablePopulator::Changes(ImageChangeFlags flag) const {
    // Tests one bit. With flags at 3, Material gives 3 & 2 = 2, so true; with only Colour set, 1 &
    // 2 = 0, so false.
    return (static_cast<int>(imageChangeFlags) & static_cast<int>(flag)) != 0;
}

bool UiInteractablePopulator::Setup() {
    // Initialise dereferences both the button and the node, so neither may be missing.
    if (!Target(button) || !InteractableData())
        return false;
    Initialise();
    return true;
}

void UiInteractablePopulator::Initialise() {
    UiDataStorageNodeInteractable& node = *InteractableData();
    // Made before the flags are tested, so the button still follows pressEnabled when no graphic
    // is to change.
    interactableValue = std::make_unique<BooleanValue>(&node.pressEnabled, &node, button->Interactable());
    // A repeated set-up would otherwise add a second look for every graphic.
    looks.clear();
    if (imageChangeFlags == ImageChangeFlags::None)
        return;
    if (Engine::Graphic* own = button->TargetGraphic())
        AddLook(*own, nullptr);
    for (const Engine::Ref<Engine::UiImage>& listed : imageChangeList)
        if (Engine::UiImage* image = listed.Get())
            AddLook(*image, nullptr);
    for (const Engine::Ref<TorvaneImage>& listed : torvaneImageChangeList)
        if (TorvaneImage* image = listed.Get())
            AddLook(*image, nullptr);
    for (const Engine::Ref<TorvaneMeshText>& listed : textChangeList)
        if (TorvaneMeshText* text = listed.Get())
            AddLook(*text, text);
}

// Every value defaults to what the graphic shows now; for a text that is its own material, as no
// override has been given yet.
void UiInteractablePopulator::AddLook(Engine::Graphic& graphic, TorvaneMeshText* text) {
    UiDataStorageNodeInteractable& node = *InteractableData();
    GraphicLook look{
        Engine::Ref<Engine::Graphic>(&graphic), Engine::Ref<TorvaneMeshText>(text), {}, {}, {}, {}};
    if (Changes(ImageChangeFlags::Colour)) {
        const Engine::Colour authored = graphic.GetColour();
        look.colourValue = std::make_unique<ColourValue>(&node.colour, &node, authored);
        // Enabled and disabled share one default, so a node that sets neither colour leaves the
        // graphic alike in both states. If it sets only disabledColour, the authored colour
        // returns once the button is enabled again.
        look.disabledColourValue = std::make_unique<ColourValue>(&node.disabledColour, &node, authored);
    }
    if (Changes(ImageChangeFlags::Material)) {
        const std::shared_ptr<Engine::Material>& authored = graphic.SharedMaterial();
        look.materialValue =
            std::make_unique<MaterialElement>(text ? &node.textMaterial : &node.material, &node, authored);
        look.disabledMaterialValue = std::make_unique<MaterialElement>(
            text ? &node.disabledTextMaterial : &node.disabledMaterial, &node, authored);
    }
    looks.push_back(std::move(look));
}

void UiInteractablePopulator::Refresh() {
    Engine::Button* target = button.Get();
    // Without interactableValue no set-up has happened yet, and there is nothing to show.
    if (!target || !interactableValue)
        return;
    const bool interactable = interactableValue->Value();
    target->SetInteractable(interactable);
    for (GraphicLook& look : looks)
        Show(look, interactable);
}

void UiInteractablePopulator::Show(GraphicLook& look, bool interactable) {
    Engine::Graphic* graphic = look.graphic.Get();
    // A listed graphic may have gone since set-up; its look is then skipped.
    if (!graphic)
        return;
    // Checking one value of the pair is enough, as AddLook makes the enabled and disabled ones
    // together. The same holds for the materials below.
    if (look.colourValue)
        graphic->SetColour(interactable ? look.colourValue->Value() : look.disabledColourValue->Value());
    if (!look.materialValue)
        return;
    std::shared_ptr<Engine::Material> material =
        interactable ? look.materialValue->Value() : look.disabledMaterialValue->Value();
    if (TorvaneMeshText* text = look.text.Get())
        text->SetOverrideMaterial(std::move(material));
    else
        graphic->SetMaterial(std::move(material));
}

void UiInteractablePopulator::OnDisabled() {
    // Drops the last stored click, so that it does not outlast the switch-off and get acted on
    // when the populator comes back.
    pointerData.reset();
    UiFeedbackPopulator::OnDisabled();
}

} // namespace Torvane::Ui
