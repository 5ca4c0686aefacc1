#pragma once

#include "ui/binding/nodes/UiDataStorageNodeText.h"
#include "ui/binding/populators/UiPopulator.h"

namespace Engine {
class TextLabel;
}

namespace Torvane::Ui {

/// Writes a text node into the text label on its object; the label's own text is the authored look.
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

    Engine::Ref<UiDataStorageNodeText> textData;
    Engine::Ref<Engine::TextLabel> text;
    std::unique_ptr<StringValue> textValue;
};

} // namespace Torvane::Ui
