#pragma once

#include "data/localisation/LocalisationHelper.h"
#include "data/rows/BaseDataManager.h"
#include "engine/object/Ref.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Torvane {
class LocalisationDataStorage;
}

namespace Template {

/// Owns the game's two localisation tables, picks the language both support (else English), and
/// turns every localised key of the interface into text: the game's table first, the template's second.
class TemplateDataManager : public Torvane::BaseDataManager, public Torvane::ILocalisationConverter {
    VANTREL_TYPE(TemplateDataManager, Torvane::BaseDataManager)
public:
    static constexpr const char* TemplateLocalisationName = "data_template_localisation";
    static constexpr const char* GameLocalisationName = "data_game_localisation";

    [[nodiscard]] std::string Language() const override { return activeLanguage; }
    [[nodiscard]] std::string LanguageCode() const override { return activeLanguageCode; }
    [[nodiscard]] const std::set<std::string>& SupportedLanguages() const { return supportedLanguages; }
    /// Language code to its name, in the template table's order.
    [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& LanguageNameMap() const {
        return languageNameMap;
    }
    [[nodiscard]] std::string ConvertLocalisationText(const std::string& key) override;
    /// Applies the player's language again, after the player chose one.
    void LanguageChanged();
    /// Remote data is not offered: a NotSupportedError.
    void LoadRemoteData(std::function<void()> onCompleteCallback) override;

    [[nodiscard]] Torvane::LocalisationDataStorage* TemplateLocalisationData() const;
    [[nodiscard]] Torvane::LocalisationDataStorage* GameLocalisationData() const;

    void OnInitialise() override;

private:
    void UpdateLanguage();

    Engine::Ref<Torvane::LocalisationDataStorage> templateLocalisationData;
    Engine::Ref<Torvane::LocalisationDataStorage> gameLocalisationData;
    std::string activeLanguage = "en";
    std::string activeLanguageCode = "en-US";
    std::set<std::string> supportedLanguages;
    std::vector<std::pair<std::string, std::string>> languageNameMap;
};

} // namespace Template
