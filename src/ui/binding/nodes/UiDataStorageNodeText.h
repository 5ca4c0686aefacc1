#pragma once

#include "ui/binding/text/UiDataStorageNodeRawText.h"

namespace Torvane::Ui {

/// A text of a screen in the player's language: its text, and the element's authored text shown
/// while it has none, are localisation keys or plain texts; a key is shown translated and a plain
/// text as written. The translation is made when the text is formatted, so a change of language
/// shows at the next refresh; `languageGeneration` tells populators that one happened.
class UiDataStorageNodeText : public UiDataStorageNodeRawText {
    VANTREL_TYPE(UiDataStorageNodeText, UiDataStorageNodeRawText)
public:
    /// The translation of the text.
    [[nodiscard]] std::string AssignedText() const override;
    /// Compares the text as set and the language, so an unchanged one is not translated again.
    bool TextChanged(SeenText& seen) const override;
    /// `text` translated through the UI manager's converter; as it is before initialisation.
    [[nodiscard]] std::string Translate(const std::string& text) const;
    /// Counts the changes of language since initialisation.
    [[nodiscard]] int LanguageGeneration() const { return languageGeneration; }

    void OnInitialise(UiDataStorageNode* original) override;
    void OnShutdown() override;

protected:
    void FormatText(const std::string& input, std::string& output) const override;

private:
    Engine::Ref<UiManager> languageSource;
    Engine::SubscriptionId languageSubscription = 0;
    int languageGeneration = 0;
    mutable std::string translated;
};

} // namespace Torvane::Ui
