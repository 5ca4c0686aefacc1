#pragma once

#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/text/UiDataStorageNodeRawText.h"

namespace Engine {
class TextLabel;
}

namespace Torvane::Ui {

/// Writes a text node of any kind (texts, numbers, versions) into the text label on its object,
/// formatted by the node, in the node's colour, font and size (times its scale) where those are
/// set; the label's own text and style are the authored look. Kinds whose text rolls on its
/// own are formatted every frame, the others when their text changes.
class UiTextPopulator : public UiPopulator {
    VANTREL_TYPE(UiTextPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return textData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiTextPopulator>& type);

    Engine::Ref<UiDataStorageNodeRawText> textData;
    std::string formatted;
    Engine::Ref<Engine::TextLabel> text;
    void MakeValues(const std::string& authoredText);

    std::unique_ptr<StringValue> textValue;
    // The node's style; the label's own while the node's is unset.
    std::unique_ptr<ColourValue> colourValue;
    std::unique_ptr<StringValue> fontValue;
    std::unique_ptr<FloatValue> fontSizeValue;
    std::unique_ptr<FloatValue> fontScaleValue;
    Engine::Colour authoredColour;
    std::string authoredFont;
    float authoredSize = 0;
    Engine::Ref<UiDataStorageNodeText> localisedData;
    int shownLanguage = 0;
};

} // namespace Torvane::Ui
