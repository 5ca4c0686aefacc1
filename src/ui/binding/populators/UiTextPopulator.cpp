#include "ui/binding/populators/UiTextPopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"

VANTREL_REGISTER(Torvane::Ui::UiTextPopulator)

namespace Torvane::Ui {

void UiTextPopulator::Describe(Engine::TypeBuilder<UiTextPopulator>& type) {
    type.Field("textData", &UiTextPopulator::textData).Field("text", &UiTextPopulator::text);
}

void UiTextPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(textData, node);
    localisedData = Engine::Ref<UiDataStorageNodeText>(dynamic_cast<UiDataStorageNodeText*>(textData.Get()));
    if (textValue) // bound again after set-up: read the new node from now on
        textValue = std::make_unique<StringValue>(&textData->text, textData.Get(), textValue->Default());
}

bool UiTextPopulator::Setup() {
    if (!textData || !Target(text))
        return false;
    textValue = std::make_unique<StringValue>(&textData->text, textData.Get(), text->Text());
    localisedData = Engine::Ref<UiDataStorageNodeText>(dynamic_cast<UiDataStorageNodeText*>(textData.Get()));
    return true;
}

void UiTextPopulator::Refresh() {
    bool changed = textValue->AcquireDataChanged();
    if (const UiDataStorageNodeText* localised = localisedData.Get();
        localised && localised->LanguageGeneration() != shownLanguage) { // a new language translates again
        shownLanguage = localised->LanguageGeneration();
        changed = true;
    }
    const UiDataStorageNodeRawText* node = textData.Get();
    Engine::TextLabel* label = text.Get();
    if (!label || !node || (!changed && !node->Dynamic()))
        return;
    node->Format(textValue->Value(), formatted);
    if (formatted != label->Text())
        label->SetText(formatted);
}

} // namespace Torvane::Ui
