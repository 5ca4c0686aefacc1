#pragma once

#include "data/rows/DataStorage.h"
#include "data/rows/DataStorageAsset.h"
#include "data/rows/DataStorageNode.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {
template <typename T>
class RecordBuilder;
}

namespace Torvane {

/// A language and its text as a localisation row holds them; codes are lower case ("pt-br").
using LanguageMap = std::unordered_map<std::string, std::string>;

/// One localised text: a key and its translations. In a sheet, the column "Key" holds the key and
/// every other column is a language code whose cells are the texts; an empty cell has no text.
/// The stored key is "loc_" + the sheet's name + "_" + the key, all in lower case.
class LocalisationDataStorageNode : public LocalisationDataStorageBaseNode {
    VANTREL_TYPE(LocalisationDataStorageNode, LocalisationDataStorageBaseNode)
public:
    struct Localisation {
        std::string language;
        std::string translation;
        static void Describe(Engine::RecordBuilder<Localisation>& record);
    };

    [[nodiscard]] const std::string& Key() const { return key; }
    void SetKey(std::string value) { key = std::move(value); }
    [[nodiscard]] const std::vector<Localisation>& LocalisationList() const { return localisationList; }
    /// Forgets the cached map.
    void SetLocalisationList(std::vector<Localisation> list);
    /// By language code, built on first read; a language given twice is a DuplicateKeyError.
    [[nodiscard]] virtual const LanguageMap& Map() const;

    [[nodiscard]] std::string GetDisplayName(int, const std::vector<DataStorageNode*>&) const override {
        return key;
    }
    bool ReadColumn(const SheetCell& cell) override;
    void OnRowRead(std::string_view sheet) override;
    /// What the sheet's keys are prefixed with: "loc_" + the sheet's name + "_".
    [[nodiscard]] virtual std::string KeyPrefix(std::string_view sheet) const;

private:
    static void Describe(Engine::TypeBuilder<LocalisationDataStorageNode>& type);

    std::string key;
    std::vector<Localisation> localisationList;
    mutable std::optional<LanguageMap> cachedMap;
};

/// A row of the sheet "Languages": columns "Code", "Name" and "Currency Symbols".
class LocalisationDataStorageLanguage : public LocalisationDataStorageBaseNode {
    VANTREL_TYPE(LocalisationDataStorageLanguage, LocalisationDataStorageBaseNode)
public:
    [[nodiscard]] std::string GetDisplayName(int, const std::vector<DataStorageNode*>&) const override {
        return code + " (" + languageName + ")";
    }
    bool ReadColumn(const SheetCell& cell) override;
    void OnRowRead(std::string_view sheet) override;

    std::string code; // lower case
    std::string languageName;
    std::string currencySymbols;

private:
    static void Describe(Engine::TypeBuilder<LocalisationDataStorageLanguage>& type);
};

class LocalisationDataStorageAsset : public DataStorageAsset {
    VANTREL_TYPE(LocalisationDataStorageAsset, DataStorageAsset)
public:
    [[nodiscard]] const Engine::TypeInfo& BaseNodeType() const override {
        return LocalisationDataStorageBaseNode::StaticType();
    }
    [[nodiscard]] std::vector<std::string> NamePrefixList() const override {
        return {"DataStorage", "LocalisationDataStorage"};
    }
};

/// A localisation table: looks keys up in the current language along its fallback chain
/// ("zh-hant-tw", "zh-hant", "zh", then "en-us").
class LocalisationDataStorage : public DataStorage {
    VANTREL_TYPE(LocalisationDataStorage, DataStorage)
public:
    using KeyMap = std::unordered_map<std::string, LanguageMap>;

    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return LocalisationDataStorageAsset::StaticType();
    }

    /// The lower-cased `Locale.DefaultLanguageCode`.
    static constexpr const char* DefaultLanguage = "en-us";

    /// Stored in lower case.
    void SetLanguage(std::string_view languageCode);
    [[nodiscard]] const std::optional<std::string>& Language() const { return language; }
    /// The text of `key` in the current language or the nearest fallback; the key itself when the
    /// table has no such key; "Missing: " + language + ": " + key when no language of the chain has
    /// a text. An InvalidOperationError "The language has not been set" before `SetLanguage`.
    [[nodiscard]] std::string Translate(const std::string& key) const;
    /// Built on first read from every localisation row; two rows with one key is a DuplicateKeyError.
    [[nodiscard]] const KeyMap& Map() const;
    /// The supported codes the table's texts are in, in the order they are first met.
    [[nodiscard]] std::vector<std::string> Localisations() const;

    /// The next code of the chain; an InvalidOperationError for the default language itself.
    static bool TryGetFallbackLanguageCode(std::string_view languageCode, std::string& fallbackCode);
    /// The longest supported code that the lower-cased id starts with: "zh-hans" for "zh-Hans-CN".
    static bool GetValidLocalisationCode(std::string_view languageId, std::string& code);

private:
    static void Describe(Engine::TypeBuilder<LocalisationDataStorage>& type);

    std::string assetHash;
    mutable std::optional<KeyMap> cachedMap;
    std::optional<std::string> language;
};

} // namespace Torvane
