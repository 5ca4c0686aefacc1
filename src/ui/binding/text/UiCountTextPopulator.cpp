/*
 * Writes a count node's value into a label, and rewrites it only when the count differs from the
 * one last written.
 */
#include "ui/binding/text/UiCountTextPopulator.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"

VANTREL_REGISTER(Torvane::Ui::UiCountTextPopulator)

namespace Torvane::Ui {

void UiCountTextPopulator::Describe(Engine::TypeBuilder<UiCountTextPopulator>& type) {
    type.Field("countData", &UiCountTextPopulator::countData)
        .Field("text", &UiCountTextPopulator::text)
        .Field("prefix", &UiCountTextPopulator::prefix)
        .Field("suffix", &UiCountTextPopulator::suffix);
}

bool UiCountTextPopulator::Setup() { return countData && Target(text); }

void UiCountTextPopulator::Refresh() {
    const UiDataStorageNodeCount* node = countData.Get();
    Engine::TextLabel* label = text.Get();
    if (!node || !label)
        return;
    const int count = node->Count();
    // `shown` starts at 0, so without `showing` a first count of 0 would look already written and
    // the label would keep its old text.
    if (showing && count == shown)
        return;
    shown = count;
    showing = true;
    label->SetText(prefix + std::to_string(count) + suffix);
}

} // namespace Torvane::Ui
