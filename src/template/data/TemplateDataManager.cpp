/*
 * Loads the template and game localisation tables, works out which languages both can serve, and
 * answers text lookups from them. `OnInitialise` builds the code-to-name list first, then the
 * supported set that depends on it, and last applies the player's language. `UpdateLanguage` can
 * run again at any later time because it reads only that set and the current locale. Either table
 * may be absent: lookups then use the other one, or return the key.
 */
#include "template/data/TemplateDataManager.h"

#include "data/localisation/Locale.h"
#include "data/localisation/LocalisationDataStorage.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Template::TemplateDataManager)

namespace Template {

Torvane::LocalisationDataStorage* TemplateDataManager::TemplateLocalisationData() const {
    return templateLocalisationData.Get();
}

Torvane::LocalisationDataStorage* TemplateDataManager::GameLocalisationData() const {
    return gameLocalisationData.Get();
}

void TemplateDataManager::OnInitialise() {
    BaseDataManager::OnInitialise();
    // The tables are needed before the first scene's assets load, and nothing changes their rows,
    // so the loaded ones serve as they are.
    Engine::Resources& resources = Engine::Application::Current().GetResources();
    templateLocalisationData =
        Engine::Ref(resources.Load<Torvane::LocalisationDataStorage>(TemplateLocalisationName));
    gameLocalisationData =
        Engine::Ref(resources.Load<Torvane::LocalisationDataStorage>(GameLocalisationName));
    // Cleared first because the duplicate test below would otherwise throw on the first row if
    // initialisation ran again.
    languageNameMap.clear();
    if (Torvane::LocalisationDataStorage* table = templateLocalisationData.Get())
        for (const Torvane::LocalisationDataStorageLanguage* row :
             table->GetDataStorage<Torvane::LocalisationDataStorageLanguage>()) {
            // The list is a vector, to keep the table's row order, so uniqueness is checked by a
            // search. Rows en, fr, en throw at the third.
            const bool known = std::ranges::any_of(
                languageNameMap, [&](const auto& entry) { return entry.first == row->code; });
            if (known)
                throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                                row->code);
            languageNameMap.emplace_back(row->code, row->languageName);
        }
    supportedLanguages.clear();
    // With either table absent the set stays empty, and `UpdateLanguage` then picks the default
    // language.
    if (gameLocalisationData && templateLocalisationData) {
        const std::vector<std::string> template_ = templateLocalisationData->Localisations();
        for (const std::string& language : gameLocalisationData->Localisations()) {
            const bool inTemplate = std::ranges::find(template_, language) != template_.end();
            const bool named = std::ranges::any_of(
                languageNameMap, [&](const auto& entry) { return entry.first == language; });
            // A language needs texts in both tables and a name row. If the game has en, fr and de,
            // the template has en and fr, and all three are named, the set is en and fr.
            if (inTemplate && named)
                supportedLanguages.insert(language);
        }
    }
    // Has to come last, since it tests the player's language against the set just filled.
    UpdateLanguage();
}

void TemplateDataManager::UpdateLanguage() {
    const std::string language = Torvane::Locale::Language();
    if (supportedLanguages.contains(language)) {
        activeLanguage = language;
        activeLanguageCode = Torvane::Locale::LanguageCode();
    } else {
        // The default is taken without consulting the supported set, so there is a result even
        // when that set is empty.
        activeLanguage = Torvane::Locale::DefaultLanguage();
        activeLanguageCode = Torvane::Locale::DefaultLanguageCode();
    }
    // Both tables get the same code, so a text found in either one is in the same language.
    for (Torvane::LocalisationDataStorage* table :
         {gameLocalisationData.Get(), templateLocalisationData.Get()})
        if (table)
            table->SetLanguage(activeLanguageCode);
}

void TemplateDataManager::LanguageChanged() { UpdateLanguage(); }

std::string TemplateDataManager::ConvertLocalisationText(const std::string& key) {
    if (Torvane::LocalisationDataStorage* game = gameLocalisationData.Get()) {
        std::string text = game->Translate(key);
        // A result equal to the key counts as no translation, so a game row whose text is its own
        // key also falls through to the template's table.
        if (text != key)
            return text;
    }
    if (Torvane::LocalisationDataStorage* table = templateLocalisationData.Get())
        return table->Translate(key);
    return key;
}

void TemplateDataManager::LoadRemoteData(std::function<void()> onCompleteCallback) {
    (void)onCompleteCallback;
    // Throws before the callback is used, so a caller must not wait for completion.
    throw Engine::NotSupportedError("Remote data is not offered by the template's data manager");
}

} // namespace Template
