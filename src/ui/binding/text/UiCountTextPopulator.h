#pragma once

#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/text/UiDataStorageNodeNumberText.h"

namespace Engine {
class TextLabel;
}

namespace Torvane::Ui {

/// Writes a count node into the text label on its object, between an authored `prefix` and
/// `suffix` ("+{count}h" is prefix "+" and suffix "h").
class UiCountTextPopulator : public UiPopulator {
    VANTREL_TYPE(UiCountTextPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return countData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(countData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiCountTextPopulator>& type);

    Engine::Ref<UiDataStorageNodeCount> countData;
    Engine::Ref<Engine::TextLabel> text;
    std::string prefix;
    std::string suffix;
    int shown = 0;
    bool showing = false;
};

} // namespace Torvane::Ui
