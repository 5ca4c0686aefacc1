/*
 * Translates a text whenever it is formatted and counts language changes, so that a reader
 * comparing its `SeenText` learns that the same text needs formatting again. The count is fed by a
 * subscription that lasts from `OnInitialise` to `OnShutdown`.
 */
#include "ui/binding/nodes/UiDataStorageNodeText.h"

#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

#include <utility>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeText)

namespace Torvane::Ui {

std::string UiDataStorageNodeText::Translate(const std::string& value) const {
    ILocalisationConverter* converter = LocalisationConverter();
    return converter && !value.empty() ? converter->ConvertLocalisationText(value) : value;
}

std::string UiDataStorageNodeText::AssignedText() const { return Translate(text.Value()); }

bool UiDataStorageNodeText::TextChanged(SeenText& seen) const {
    // The generation is recorded before the base comparison, and the base is called first in the
    // `||`, so both records are brought up to date on each call. With 0 seen and a generation of
    // 1, this call reports a change and the next one does not.
    const bool newLanguage = std::exchange(seen.language, languageGeneration) != languageGeneration;
    return UiDataStorageNodeRawText::TextChanged(seen) || newLanguage;
}

void UiDataStorageNodeText::FormatText(const std::string& input, std::string& output) const {
    translated = Translate(input);
    Wrap(translated, output);
}

void UiDataStorageNodeText::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNodeRawText::OnInitialise(original);
    languageGeneration = 0;
    if (UiManager* manager = Manager()) {
        languageSource = Engine::Ref<UiManager>(manager);
        languageSubscription = manager->LanguageHasChanged.Subscribe([this] { ++languageGeneration; });
    }
}

void UiDataStorageNodeText::OnShutdown() {
    // The callback holds a bare `this`, so it must be removed from the same manager it was added
    // to, which is why that one was kept.
    if (UiManager* manager = languageSource.Get())
        manager->LanguageHasChanged.Unsubscribe(std::exchange(languageSubscription, 0));
    languageSource = {};
    UiDataStorageNodeRawText::OnShutdown();
}

} // namespace Torvane::Ui
