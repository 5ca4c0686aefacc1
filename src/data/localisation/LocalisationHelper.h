#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ReadContext;
namespace Content {
class Node;
}
} // namespace Engine

namespace Torvane {

/// What turns a localisation key into text in the active language.
class ILocalisationConverter {
public:
    virtual ~ILocalisationConverter() = default;
    [[nodiscard]] virtual std::string Language() const = 0;
    [[nodiscard]] virtual std::string LanguageCode() const = 0;
    [[nodiscard]] virtual std::string ConvertLocalisationText(const std::string& key) = 0;
};

/// Keys of localised texts: "loc_" and the key in lower case, with the sheet between when given.
class LocalisationHelper {
public:
    static constexpr const char* Prefix = "loc_";

    /// "loc_hello_world" for "Hello_World".
    [[nodiscard]] static std::string FormatLocalisationKey(std::string_view key);
    /// "loc_Menu_title" for the sheet "Menu" and the key "Title": the sheet keeps its case.
    [[nodiscard]] static std::string FormatLocalisationKey(std::string_view sheet, std::string_view key);
    [[nodiscard]] static std::string LocaliseKey(ILocalisationConverter& converter, std::string_view key);
    [[nodiscard]] static std::string LocaliseKey(ILocalisationConverter& converter, std::string_view sheet,
                                                 std::string_view key);
    /// The 34 language codes the game can be translated into, in a fixed order; a new list each call.
    [[nodiscard]] static std::vector<std::string> SupportedLocalisationKeys();
};

/// A localisable text: a key, turned into text by its converter on first read and kept.
class LocalisationString {
public:
    LocalisationString() = default;
    LocalisationString(std::string key) : localisationKey(std::move(key)) {} // NOLINT: a text is a key
    LocalisationString(const char* key) : localisationKey(key) {}            // NOLINT
    LocalisationString(ILocalisationConverter* converter, std::string key)
        : localisationKey(std::move(key)), converter(converter) {}

    [[nodiscard]] const std::string& Key() const { return localisationKey; }
    /// Forgets the cached text.
    void SetKey(std::string key);
    /// The cached text; else the converter's, cached; else "*" and the key, which marks an untranslated text.
    [[nodiscard]] std::string Value();
    operator std::string() { return Value(); } // NOLINT: reads as its text

    /// The cached text stays.
    void Initialise(ILocalisationConverter* value) { converter = value; }
    void Initialise(const LocalisationString& other) { converter = other.converter; }
    /// Takes the other's key and forgets the cached text; the converter stays.
    void Copy(const LocalisationString& other) { SetKey(other.localisationKey); }
    /// Translates again on the next read, after a change of language.
    void Refresh() { localisationValue.reset(); }

    [[nodiscard]] bool HasCachedValue() const { return localisationValue.has_value(); }

private:
    std::string localisationKey;
    std::optional<std::string> localisationValue;
    ILocalisationConverter* converter = nullptr; // owned by the data manager, which outlives the texts
};

/// A stored field of this kind is written as its key.
void ReadValue(LocalisationString& value, const Engine::Content::Node& node, Engine::ReadContext& context);

} // namespace Torvane
