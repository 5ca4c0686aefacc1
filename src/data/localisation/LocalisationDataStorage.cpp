/*
 * Reads localisation rows from sheets and answers lookups in the current language. Each cell of a
 * text row adds one translation, and once the row is read its key gets the sheet's prefix and
 * turns lower case. On first use the table gathers the rows' maps into one map by key, which
 * Translate searches, moving from the current language to ever more general codes. Lookups depend
 * on stored keys and language codes being lower case. SetLanguage must come before Translate, and
 * the rows must be complete before the first lookup, because the table's map holds copies.
 */
#include "data/localisation/LocalisationDataStorage.h"

#include "data/localisation/LocalisationHelper.h"
#include "data/localisation/TextCase.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <algorithm>

namespace Torvane {

namespace {

bool SameColumn(std::string_view column, std::string_view name) {
    return ToLowerInvariant(column) == ToLowerInvariant(name);
}

} // namespace

void LocalisationDataStorageNode::Localisation::Describe(Engine::RecordBuilder<Localisation>& record) {
    record.Field("language", &Localisation::language).Field("translation", &Localisation::translation);
}

void LocalisationDataStorageNode::Describe(Engine::TypeBuilder<LocalisationDataStorageNode>& type) {
    type.Field("key", &LocalisationDataStorageNode::key)
        .Field("localisationList", &LocalisationDataStorageNode::localisationList);
}

void LocalisationDataStorageNode::SetLocalisationList(std::vector<Localisation> list) {
    localisationList = std::move(list);
    cachedMap.reset();
}

const LanguageMap& LocalisationDataStorageNode::Map() const {
    // The map is built in a local and stored only when complete, so after a duplicate nothing is
    // cached and the next call throws again.
    if (!cachedMap) {
        LanguageMap map;
        for (const Localisation& each : localisationList)
            if (!map.emplace(each.language, each.translation).second)
                throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                                each.language);
        cachedMap = std::move(map);
    }
    return *cachedMap;
}

// Takes each column it is given as a language code and returns true, even for an empty cell. An
// empty cell adds no entry, which lets Translate go on to a fallback language instead of returning
// an empty text.
bool LocalisationDataStorageNode::ReadColumn(const SheetCell& cell) {
    if (!cell.text.empty())
        localisationList.push_back({ToLowerInvariant(cell.column), cell.text});
    // A map built before this cell would lack its text.
    cachedMap.reset();
    return true;
}

// Must run once per row, after the key is set: "Title" in the sheet "Menu" becomes
// "loc_menu_title", and a second run would add the prefix again. KeyPrefix is virtual, so a
// derived row can choose another prefix.
void LocalisationDataStorageNode::OnRowRead(std::string_view sheet) {
    key = ToLowerInvariant(KeyPrefix(sheet) + key);
}

std::string LocalisationDataStorageNode::KeyPrefix(std::string_view sheet) const {
    return LocalisationHelper::Prefix + std::string(sheet) + "_";
}

void LocalisationDataStorageLanguage::Describe(Engine::TypeBuilder<LocalisationDataStorageLanguage>& type) {
    type.Field("code", &LocalisationDataStorageLanguage::code)
        .Field("languageName", &LocalisationDataStorageLanguage::languageName)
        .Field("currencySymbols", &LocalisationDataStorageLanguage::currencySymbols);
}

bool LocalisationDataStorageLanguage::ReadColumn(const SheetCell& cell) {
    if (SameColumn(cell.column, "Name"))
        languageName = cell.text;
    else if (SameColumn(cell.column, "Currency Symbols"))
        currencySymbols = cell.text;
    else
        return false;
    return true;
}

void LocalisationDataStorageLanguage::OnRowRead(std::string_view) { code = ToLowerInvariant(code); }

void LocalisationDataStorage::Describe(Engine::TypeBuilder<LocalisationDataStorage>& type) {
    type.Field("assetHash", &LocalisationDataStorage::assetHash);
}

void LocalisationDataStorage::SetLanguage(std::string_view languageCode) {
    language = ToLowerInvariant(languageCode);
}

std::string LocalisationDataStorage::Translate(const std::string& key) const {
    // An empty language code counts as not set.
    if (!language || language->empty())
        throw Engine::InvalidOperationError("The language has not been set");
    // Keys are stored in lower case; a key formatted with a sheet name keeps that name's case.
    const auto entry = Map().find(ToLowerInvariant(key));
    // The key comes back in the caller's own spelling, not in lower case.
    if (entry == Map().end())
        return key;
    const LanguageMap& texts = entry->second;
    std::string code = *language;
    // For "pt-br" with a text only in "en-us", the codes tried are "pt-br", "pt" and "en-us". Each
    // step drops the last part or moves to the default, so the loop ends.
    for (auto text = texts.find(code); text == texts.end(); text = texts.find(code)) {
        // This test must precede the fallback call, which throws for the default language. The
        // message names the language first asked for, not the last code tried.
        if (code == DefaultLanguage) // the chain ended without a text
            return "Missing: " + *language + ": " + key;
        // One string can be both input and output because the new code is built as a separate
        // string before it is assigned.
        TryGetFallbackLanguageCode(code, code);
    }
    return texts.at(code);
}

const LocalisationDataStorage::KeyMap& LocalisationDataStorage::Map() const {
    if (!cachedMap) {
        KeyMap map;
        // Rows from different sheets share this map; the sheet's name in the prefix keeps equal
        // keys of two sheets apart.
        for (const LocalisationDataStorageNode* row : GetDataStorage<LocalisationDataStorageNode>())
            if (!map.emplace(row->Key(), row->Map()).second)
                throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                                row->Key());
        cachedMap = std::move(map);
    }
    return *cachedMap;
}

std::vector<std::string> LocalisationDataStorage::Localisations() const {
    std::vector<std::string> found;
    for (const LocalisationDataStorageNode* row : GetDataStorage<LocalisationDataStorageNode>())
        for (const LocalisationDataStorageNode::Localisation& text : row->LocalisationList()) {
            std::string code;
            // Several texts can reduce to one code: "pt-br" and "pt" both give "pt", which is
            // listed once. The linear search keeps the order of first meeting.
            if (GetValidLocalisationCode(text.language, code) &&
                std::find(found.begin(), found.end(), code) == found.end())
                found.push_back(code);
        }
    return found;
}

bool LocalisationDataStorage::TryGetFallbackLanguageCode(std::string_view languageCode,
                                                         std::string& fallbackCode) {
    if (languageCode == DefaultLanguage)
        throw Engine::InvalidOperationError("Trying to get the fallback language for the default language");
    // "zh-hant" becomes "zh"; "zh" and "en" have no dash and go straight to "en-us".
    const std::size_t dash = languageCode.rfind('-');
    fallbackCode = dash == std::string_view::npos ? std::string(DefaultLanguage)
                                                  : std::string(languageCode.substr(0, dash));
    return true;
}

bool LocalisationDataStorage::GetValidLocalisationCode(std::string_view languageId, std::string& code) {
    // The id is copied before code is cleared, so both arguments may refer to the same string.
    // When nothing matches, code is left empty.
    const std::string id = ToLowerInvariant(languageId);
    code.clear();
    // The longest match wins whatever the list's order: "zh-hans-cn" matches "zh" first, then the
    // longer "zh-hans" replaces it.
    for (const std::string& candidate : LocalisationHelper::SupportedLocalisationKeys())
        if (id.starts_with(candidate) && candidate.size() > code.size())
            code = candidate;
    return !code.empty();
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::LocalisationDataStorageNode)
VANTREL_REGISTER(Torvane::LocalisationDataStorageLanguage)
VANTREL_REGISTER(Torvane::LocalisationDataStorageAsset)
VANTREL_REGISTER(Torvane::LocalisationDataStorage)
