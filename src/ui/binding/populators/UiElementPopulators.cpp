/*
 * Binds a canvas and an image in the scene to the values of a UI node. Setup finds the target,
 * records how it was authored and builds one value object per property, with the authored state as
 * its default. The observer methods then watch those value objects, and Refresh copies their
 * current results onto the target. Binding another node through Register rebuilds the value
 * objects but keeps the authored defaults, so Setup has to run before observing or refreshing can
 * do anything useful.
 */
#include "ui/binding/populators/UiElementPopulators.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/widgets/images/TorvaneImage.h"

VANTREL_REGISTER(Torvane::Ui::UiCanvasPopulator)
VANTREL_REGISTER(Torvane::Ui::UiImagePopulator)

namespace Torvane::Ui {

// Canvas.

void UiCanvasPopulator::Describe(Engine::TypeBuilder<UiCanvasPopulator>& type) {
    type.Field("canvasData", &UiCanvasPopulator::canvasData).Field("canvas", &UiCanvasPopulator::canvas);
}

// Before set-up this only stores the node, since there are no values to rebuild. After it, the
// observers come off first: MakeValues replaces the value objects, and the old ones must not still
// be registered when they are destroyed.
void UiCanvasPopulator::Register(UiDataStorageNode& node) {
    const bool observing = WasSetup();
    if (observing)
        UnregisterObservers();
    RegisterNode(canvasData, node);
    if (disabledValue)
        MakeValues();
    if (observing) {
        RegisterObservers();
        Refresh();
    }
}

bool UiCanvasPopulator::Setup() {
    // A canvas that is already referenced is kept; the search runs only when the field is empty.
    if (!canvas)
        canvas = Engine::Ref<Engine::Canvas>(GetSceneObject().GetComponentInParent<Engine::Canvas>(true));
    if (!canvasData || !canvas)
        return false;
    // Read before MakeValues, which passes these three on as defaults, and read only here. A later
    // rebind therefore falls back to the authored canvas and not to what the previous node wrote
    // into it.
    authoredDisabled = !canvas->Enabled();
    authoredOverride = canvas->OverrideSorting();
    authoredOrder = canvas->SortingOrder();
    MakeValues();
    return true;
}

void UiCanvasPopulator::MakeValues() {
    // Each value points at a field inside the node, so the set has to be rebuilt whenever
    // canvasData changes.
    disabledValue = std::make_unique<BooleanValue>(&canvasData->disabled, canvasData.Get(), authoredDisabled);
    overrideSortingValue =
        std::make_unique<BooleanValue>(&canvasData->enableSorting, canvasData.Get(), authoredOverride);
    sortOrderValue = std::make_unique<IntegerValue>(&canvasData->sortOrder, canvasData.Get(), authoredOrder);
}

void UiCanvasPopulator::RegisterObservers() {
    if (!canvasData)
        return;
    RegisterForObservation(*disabledValue);
    RegisterForObservation(*overrideSortingValue);
    RegisterForObservation(*sortOrderValue);
}

void UiCanvasPopulator::UnregisterObservers() {
    // Dereferences the value objects unchecked, so it must run while the ones that were registered
    // still exist.
    UnregisterForObservation(*disabledValue);
    UnregisterForObservation(*overrideSortingValue);
    UnregisterForObservation(*sortOrderValue);
}

void UiCanvasPopulator::Refresh() {
    Engine::Canvas* target = canvas.Get();
    if (!target || !disabledValue)
        return;
    // The node stores the opposite of the canvas flag. A canvas authored as enabled gives
    // authoredDisabled = false, so an unset value leads to SetEnabled(true).
    target->SetEnabled(!disabledValue->Value());
    target->SetOverrideSorting(overrideSortingValue->Value());
    target->SetSortingOrder(sortOrderValue->Value());
}

// Image.

void UiImagePopulator::Describe(Engine::TypeBuilder<UiImagePopulator>& type) {
    type.Field("imageData", &UiImagePopulator::imageData)
        .Field("image", &UiImagePopulator::image)
        .Field("torvaneImage", &UiImagePopulator::torvaneImage);
}

void UiImagePopulator::Register(UiDataStorageNode& node) {
    const bool observing = WasSetup();
    // The same order as for the canvas: stop observing, swap node and values, observe again, then
    // refresh so that the new node's state shows at once.
    if (observing)
        UnregisterObservers();
    RegisterNode(imageData, node);
    if (spriteValue)
        MakeValues();
    if (observing) {
        RegisterObservers();
        Refresh();
    }
}

bool UiImagePopulator::Setup() {
    if (!imageData)
        return false;
    Target(torvaneImage);
    // The framework image wins when both kinds are present; the engine image is looked for only
    // when there is none. With neither, set-up fails and no values are made.
    if (const TorvaneImage* framework = torvaneImage.Get()) {
        const Engine::Sprite* sprite = framework->GetSprite();
        // The sprite is remembered by name because the node's sprite value is a string; no sprite
        // becomes an empty name.
        authoredSprite = sprite ? sprite->name : std::string();
        authoredColour = framework->GetColour();
        authoredFill = framework->FillAmount();
        authoredShown = framework->Enabled();
        authoredMaterial = framework->SharedMaterial();
    } else if (Target(image)) {
        const Engine::Sprite* sprite = image->GetSprite();
        authoredSprite = sprite ? sprite->name : std::string();
        authoredColour = image->GetColour();
        authoredFill = image->FillAmount();
        authoredShown = image->Enabled();
        authoredMaterial = image->SharedMaterial();
    } else {
        return false;
    }
    MakeValues();
    return true;
}

void UiImagePopulator::MakeValues() {
    spriteValue = std::make_unique<StringValue>(&imageData->sprite, imageData.Get(), authoredSprite);
    colourValue = std::make_unique<ColourValue>(&imageData->colour, imageData.Get(), authoredColour);
    // Inverted like the canvas flag: an image shown at set-up defaults to not disabled.
    disabledValue = std::make_unique<BooleanValue>(&imageData->disabled, imageData.Get(), !authoredShown);
    materialValue = std::make_unique<ElementValue<std::shared_ptr<Engine::Material>>>(
        &imageData->material, imageData.Get(), authoredMaterial);
    fillAmountValue = std::make_unique<FloatValue>(&imageData->fillAmount, imageData.Get(), authoredFill);
}

void UiImagePopulator::RegisterObservers() {
    if (!imageData)
        return;
    RegisterForObservation(*spriteValue);
    RegisterForObservation(*colourValue);
    RegisterForObservation(*disabledValue);
    RegisterForObservation(*materialValue);
    RegisterForObservation(*fillAmountValue);
}

void UiImagePopulator::UnregisterObservers() {
    UnregisterForObservation(*spriteValue);
    UnregisterForObservation(*colourValue);
    UnregisterForObservation(*disabledValue);
    UnregisterForObservation(*materialValue);
    UnregisterForObservation(*fillAmountValue);
}

void UiImagePopulator::Refresh() {
    // Uses the value objects without a check, so it relies on a successful Setup.
    const std::string& spriteName = spriteValue->Value();
    if (TorvaneImage* framework = torvaneImage.Get()) {
        const Engine::Sprite* current = framework->GetSprite();
        // The sprite is looked up and assigned only when its name differs from the one shown, so a
        // refresh caused by a colour change alone skips the search. With no current sprite it is
        // assigned in any case, and an empty name clears it.
        if (!current || current->name != spriteName)
            framework->SetSprite(spriteName.empty() ? nullptr
                                                    : Engine::UiSystem::Of(App()).FindSprite(spriteName));
        framework->SetColour(colourValue->Value());
        framework->SetEnabled(!disabledValue->Value());
        framework->SetMaterial(materialValue->Value());
        framework->SetFillAmount(fillAmountValue->Value());
        return;
    }
    Engine::UiImage* target = image.Get();
    if (!target)
        return;
    const Engine::Sprite* current = target->GetSprite();
    // The same name test, but the engine image is given the name itself instead of a sprite that
    // was looked up here.
    if (!current || current->name != spriteName)
        target->SetSprite(std::string_view(spriteName));
    target->SetColour(colourValue->Value());
    target->SetEnabled(!disabledValue->Value());
    target->SetMaterial(materialValue->Value());
    target->SetFillAmount(fillAmountValue->Value());
}

} // namespace Torvane::Ui
