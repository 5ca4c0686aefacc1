#include "ui/binding/populators/UiElementPopulators.h"

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/graphics/UiImage.h"

VANTREL_REGISTER(Torvane::Ui::UiCanvasPopulator)
VANTREL_REGISTER(Torvane::Ui::UiImagePopulator)
VANTREL_REGISTER(Torvane::Ui::UiSwitchPopulator)
VANTREL_REGISTER(Torvane::Ui::UiTextEntryPopulator)

namespace Torvane::Ui {

// Canvas.

void UiCanvasPopulator::Describe(Engine::TypeBuilder<UiCanvasPopulator>& type) {
    type.Field("canvasData", &UiCanvasPopulator::canvasData).Field("canvas", &UiCanvasPopulator::canvas);
}

void UiCanvasPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(canvasData, node);
    if (disabledValue)
        disabledValue =
            std::make_unique<BooleanValue>(&canvasData->disabled, canvasData.Get(), disabledValue->Default());
}

bool UiCanvasPopulator::Setup() {
    if (!canvas)
        canvas = Engine::Ref<Engine::Canvas>(GetSceneObject().GetComponentInParent<Engine::Canvas>(true));
    if (!canvasData || !canvas)
        return false;
    disabledValue =
        std::make_unique<BooleanValue>(&canvasData->disabled, canvasData.Get(), !canvas->Enabled());
    return true;
}

void UiCanvasPopulator::Refresh() {
    if (disabledValue->AcquireDataChanged())
        if (Engine::Canvas* target = canvas.Get())
            target->SetEnabled(!disabledValue->Value());
}

// Image.

void UiImagePopulator::Describe(Engine::TypeBuilder<UiImagePopulator>& type) {
    type.Field("imageData", &UiImagePopulator::imageData).Field("image", &UiImagePopulator::image);
}

void UiImagePopulator::Register(UiDataStorageNode& node) {
    RegisterNode(imageData, node);
    if (spriteValue)
        MakeValues();
}

bool UiImagePopulator::Setup() {
    if (!imageData || !Target(image))
        return false;
    const Engine::Sprite* sprite = image->GetSprite();
    authoredSprite = sprite ? sprite->name : std::string();
    authoredColour = image->GetColour();
    MakeValues();
    return true;
}

void UiImagePopulator::MakeValues() {
    const bool shown = image ? image->Enabled() : true;
    spriteValue = std::make_unique<StringValue>(&imageData->sprite, imageData.Get(), authoredSprite);
    colourValue = std::make_unique<ColourValue>(&imageData->colour, imageData.Get(), authoredColour);
    disabledValue = std::make_unique<BooleanValue>(&imageData->disabled, imageData.Get(), !shown);
}

void UiImagePopulator::Refresh() {
    Engine::UiImage* target = image.Get();
    if (!target)
        return;
    if (spriteValue->AcquireDataChanged() && !spriteValue->Value().empty())
        target->SetSprite(std::string_view(spriteValue->Value()));
    if (colourValue->AcquireDataChanged())
        target->SetColour(colourValue->Value());
    if (disabledValue->AcquireDataChanged())
        target->SetEnabled(!disabledValue->Value());
}

// Switch.

void UiSwitchPopulator::Describe(Engine::TypeBuilder<UiSwitchPopulator>& type) {
    type.Field("switchData", &UiSwitchPopulator::switchData).Field("toggle", &UiSwitchPopulator::toggle);
}

void UiSwitchPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(switchData, node);
    if (stateValue)
        MakeValues(stateValue->Default(), pressEnabledValue->Default());
}

bool UiSwitchPopulator::Setup() {
    if (!switchData || !Target(toggle))
        return false;
    MakeValues(toggle->IsOn(), toggle->Interactable());
    toggledSubscription = toggle->onValueChanged.Subscribe(Token(), [this](bool isOn) {
        if (UiDataStorageNodeSwitch* node = switchData.Get())
            node->OnToggled(isOn);
    });
    return true;
}

void UiSwitchPopulator::MakeValues(bool isOn, bool interactable) {
    stateValue = std::make_unique<BooleanValue>(&switchData->state, switchData.Get(), isOn);
    pressEnabledValue =
        std::make_unique<BooleanValue>(&switchData->pressEnabled, switchData.Get(), interactable);
}

void UiSwitchPopulator::Refresh() {
    Engine::Toggle* target = toggle.Get();
    if (!target)
        return;
    if (stateValue->AcquireDataChanged())
        target->SetIsOnWithoutNotify(stateValue->Value());
    if (pressEnabledValue->AcquireDataChanged())
        target->SetInteractable(pressEnabledValue->Value());
}

void UiSwitchPopulator::Shutdown() {
    if (Engine::Toggle* target = toggle.Get())
        target->onValueChanged.Unsubscribe(toggledSubscription);
}

// Text entry.

void UiTextEntryPopulator::Describe(Engine::TypeBuilder<UiTextEntryPopulator>& type) {
    type.Field("entryData", &UiTextEntryPopulator::entryData).Field("field", &UiTextEntryPopulator::field);
}

void UiTextEntryPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(entryData, node);
    if (textValue)
        textValue = std::make_unique<StringValue>(&entryData->text, entryData.Get(), textValue->Default());
}

bool UiTextEntryPopulator::Setup() {
    if (!entryData || !Target(field))
        return false;
    textValue = std::make_unique<StringValue>(&entryData->text, entryData.Get(), field->Text());
    changedSubscription = field->onValueChanged.Subscribe(Token(), [this](const std::string& text) {
        if (UiDataStorageNodeTextEntryButton* node = entryData.Get())
            node->OnChanged(text);
    });
    return true;
}

void UiTextEntryPopulator::Refresh() {
    if (textValue->AcquireDataChanged())
        if (Engine::InputField* target = field.Get(); target && target->Text() != textValue->Value())
            target->SetTextWithoutNotify(textValue->Value());
}

void UiTextEntryPopulator::Shutdown() {
    if (Engine::InputField* target = field.Get())
        target->onValueChanged.Unsubscribe(changedSubscription);
}

} // namespace Torvane::Ui
