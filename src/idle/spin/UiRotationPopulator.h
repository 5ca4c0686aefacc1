#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"
#include "ui/binding/populators/UiPopulator.h"

namespace Template {

/// Turns its object about the screen's axis by a float node's degrees, counter-clockwise; the
/// authored turn is kept while the node has no value.
class UiRotationPopulator : public Torvane::Ui::UiPopulator {
    VANTREL_TYPE(UiRotationPopulator, Torvane::Ui::UiPopulator)
public:
    [[nodiscard]] Torvane::Ui::UiDataStorageNode* Node() const override { return rotationData.Get(); }
    void Register(Torvane::Ui::UiDataStorageNode& node) override;
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiRotationPopulator>& type);

    Engine::Ref<Torvane::Ui::UiDataStorageNodeFloatValue> rotationData;
    float authored = 0;
    float shown = 0;
};

} // namespace Template
