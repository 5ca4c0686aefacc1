/*
 * Builds the keys of localised texts and turns them into text through a converter.
 * LocalisationString converts its key on the first read and keeps the result until the key changes
 * or Refresh is called.
 */
#include "data/localisation/LocalisationHelper.h"

#include "data/localisation/TextCase.h"
#include "engine/content/Node.h"

namespace Torvane {

std::string LocalisationHelper::FormatLocalisationKey(std::string_view key) {
    return Prefix + ToLowerInvariant(key);
}

std::string LocalisationHelper::FormatLocalisationKey(std::string_view sheet, std::string_view key) {
    // Only the key is lower-cased, so the result can differ in case from a stored key;
    // LocalisationDataStorage::Translate lower-cases what it is given before searching.
    return Prefix + std::string(sheet) + "_" + ToLowerInvariant(key);
}

std::string LocalisationHelper::LocaliseKey(ILocalisationConverter& converter, std::string_view key) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(key));
}

std::string LocalisationHelper::LocaliseKey(ILocalisationConverter& converter, std::string_view sheet,
                                            std::string_view key) {
    return converter.ConvertLocalisationText(FormatLocalisationKey(sheet, key));
}

// GetValidLocalisationCode matches language ids against these as prefixes, so new entries must be
// lower case.
std::vector<std::string> LocalisationHelper::SupportedLocalisationKeys() {
    return {"en", "fr", "es", "pt", "it", "de", "zh", "zh-hans", "zh-hant", "nl", "ja", "ko",
            "vi", "ru", "sv", "da", "fi", "nb", "tr", "el",      "id",      "ms", "th", "hi",
            "hu", "pl", "cs", "sk", "uk", "hr", "ca", "ro",      "he",      "ar"};
}

void LocalisationString::SetKey(std::string key) {
    localisationKey = std::move(key);
    // The kept text belongs to the old key and would otherwise still be returned.
    localisationValue.reset();
}

std::string LocalisationString::Value() {
    if (localisationValue)
        return *localisationValue;
    // The marked key is not cached, so a converter given later through Initialise takes effect on
    // the next read.
    if (!converter)
        return "*" + localisationKey;
    localisationValue = converter->ConvertLocalisationText(localisationKey);
    return *localisationValue;
}

void ReadValue(LocalisationString& value, const Engine::Content::Node& node, Engine::ReadContext&) {
    value.SetKey(node.Text());
}

} // namespace Torvane
