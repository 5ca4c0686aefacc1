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
        MakeValues(textValue->Default());
}

void UiTextPopulator::MakeValues(const std::string& authoredText) {
    UiDataStorageNodeRawText* node = textData.Get();
    textValue = std::make_unique<StringValue>(&node->text, node, authoredText);
    colourValue = std::make_unique<ColourValue>(&node->colour, node, authoredColour);
    fontValue = std::make_unique<StringValue>(&node->font, node, authoredFont);
    fontSizeValue = std::make_unique<FloatValue>(&node->fontSize, node, authoredSize);
    fontScaleValue = std::make_unique<FloatValue>(&node->fontScale, node, 1.0f);
}

bool UiTextPopulator::Setup() {
    if (!textData || !Target(text))
        return false;
    authoredColour = text->GetColour();
    authoredFont = text->FontName();
    authoredSize = text->FontSize();
    MakeValues(text->Text());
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
    if (!label || !node)
        return;
    if (colourValue->AcquireDataChanged())
        label->SetColour(colourValue->Value());
    if (fontValue->AcquireDataChanged() && !fontValue->Value().empty())
        label->SetFontName(fontValue->Value());
    const bool sized = fontSizeValue->AcquireDataChanged(); // both flags are taken every frame
    if (fontScaleValue->AcquireDataChanged() || sized)
        label->SetFontSize(fontSizeValue->Value() * fontScaleValue->Value());
    if (!changed && !node->Dynamic())
        return;
    node->Format(textValue->Value(), formatted);
    if (formatted != label->Text())
        label->SetText(formatted);
}

} // namespace Torvane::Ui
