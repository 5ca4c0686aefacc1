/*
 * Converts typed values to the texts the preference store holds and back. Setters format and
 * store; getters parse what is stored and fall back on a default. Booleans are built on the
 * integer pair, while doubles and enumerations have text functions of their own that need no
 * store. The legacy getters chain two reads, the older key supplying the default for the newer.
 */
#include "data/save/PreferencesHelper.h"

#include "engine/text/NumberFormat.h"
#include "engine/types/TypeInfo.h"

#include <cmath>

namespace Torvane {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Changes the text only on a match, so calls can be chained with ||, as the currency step does.
bool StripPrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool StripSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix))
        return false;
    text.remove_suffix(suffix.size());
    return true;
}

/// The invariant culture's lenient number forms: parentheses or a trailing sign for the sign, and
/// the currency sign before or after the number.
bool TryParseLenient(std::string_view text, double& result) {
    constexpr std::string_view currency = "\xC2\xA4";
    text = Trim(text);
    bool negative = false;
    // "(5)" becomes "5" with the negative flag set. The size test also keeps front() and back()
    // off an empty text.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        text = Trim(text.substr(1, text.size() - 2));
        negative = true;
    }
    // The || stops at the first match, so at most one currency sign is removed.
    if (StripPrefix(text, currency) || StripSuffix(text, currency))
        text = Trim(text);
    // "5-" becomes "5" and negative, and "5 -" reads the same after the trim. A lone sign is left
    // for the number parser. Parentheses already give the sign, so this step is skipped for them.
    if (!negative && text.size() > 1 && (text.back() == '-' || text.back() == '+')) {
        negative = text.back() == '-';
        text = Trim(text.substr(0, text.size() - 1));
        if (text.starts_with('-') || text.starts_with('+'))
            return false; // one sign only
    }
    // Refuses "(-5)", which the negation below would otherwise turn into 5.
    if (negative && (text.starts_with('-') || text.starts_with('+')))
        return false;
    double value = 0;
    if (!Engine::TryParseDouble(text, value))
        return false;
    result = negative ? -value : value;
    return true;
}

const Engine::EnumInfo* EnumInfoOf(const std::type_info& type) {
    return Engine::TypeRegistry::Instance().FindEnum(std::type_index(type));
}

// Leaves the value untouched when no name matches.
bool ExactName(const Engine::EnumInfo& info, std::string_view name, std::int64_t& value) {
    for (const auto& entry : info.Values())
        if (entry.name == name) {
            value = entry.value;
            return true;
        }
    return false;
}

} // namespace

void PreferencesHelper::SetInt(Store& store, std::string_view key, std::int32_t value) {
    store.Set(key, std::to_string(value));
}

std::int32_t PreferencesHelper::GetInt(const Store& store, std::string_view key, std::int32_t defaultValue) {
    int value = 0;
    return store.Has(key) && Engine::TryParseInt(store.Get(key), value) ? value : defaultValue;
}

void PreferencesHelper::SetFloat(Store& store, std::string_view key, float value) {
    store.Set(key, Engine::FormatNumber(value, "R"));
}

float PreferencesHelper::GetFloat(const Store& store, std::string_view key, float defaultValue) {
    float value = 0;
    return store.Has(key) && Engine::TryParseFloat(store.Get(key), value) ? value : defaultValue;
}

void PreferencesHelper::SetBoolean(Store& store, std::string_view key, bool value) {
    SetInt(store, key, value ? 1 : 0);
}

bool PreferencesHelper::GetBoolean(const Store& store, std::string_view key, bool defaultValue) {
    return store.Has(key) ? GetInt(store, key, 0) != 0 : defaultValue;
}

std::string PreferencesHelper::DoubleText(double value) { return Engine::FormatNumber(value, "G17"); }

// Unreadable text gives the default, but text that reads as a non-finite number gives 0, whatever
// the default is.
double PreferencesHelper::ParseDouble(std::string_view text, double defaultValue) {
    double value = 0;
    if (!TryParseLenient(text, value))
        return defaultValue;
    return std::isfinite(value) ? value : 0;
}

void PreferencesHelper::SetDouble(Store& store, std::string_view key, double value) {
    store.Set(key, DoubleText(value));
}

// The default is formatted and parsed back, so an absent key takes the same path as a stored one.
// Seventeen significant digits bring a finite default back exactly.
double PreferencesHelper::GetDouble(const Store& store, std::string_view key, double defaultValue) {
    return ParseDouble(store.Get(key, DoubleText(defaultValue)), defaultValue);
}

void PreferencesHelper::SetLong(Store& store, std::string_view key, std::int64_t value) {
    store.Set(key, std::to_string(value));
}

std::int64_t PreferencesHelper::GetLong(const Store& store, std::string_view key, std::int64_t defaultValue) {
    std::int64_t value = 0;
    return Engine::TryParseInt64(store.Get(key, std::to_string(defaultValue)), value) ? value : defaultValue;
}

// A type the registry does not know is written as its number, which ParseEnumeration can read back
// without the registry.
std::string PreferencesHelper::EnumerationText(const std::type_info& type, std::int64_t value) {
    const Engine::EnumInfo* info = EnumInfoOf(type);
    return info ? info->NameOf(value) : std::to_string(value);
}

bool PreferencesHelper::ParseEnumeration(const std::type_info& type, std::string_view text,
                                         std::int64_t& value) {
    text = Trim(text);
    if (text.empty())
        return false;
    // Numbers are tried before names and are not checked against the enumeration's values, so a
    // number that no name has is accepted.
    if (Engine::TryParseInt64(text, value))
        return true;
    const Engine::EnumInfo* info = EnumInfoOf(type);
    if (!info)
        return false;
    // Flags: names joined by commas combine.
    std::int64_t combined = 0;
    // For "A,B" the parts start at 0 and 2, and the next start, 4, passes the size 3 and ends the
    // loop. The <= matters for a trailing comma: "A," gives a second, empty part, which is looked
    // up as a name instead of being ignored.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::int64_t part = 0;
        if (!ExactName(*info, Trim(text.substr(start, comma - start)), part))
            return false;
        combined |= part;
        start = comma + 1;
    }
    // Assigned only after every part matched; names with the values 1 and 4 give 5.
    value = combined;
    return true;
}

// The older key is read first and its result becomes the default, so it also serves when the text
// under the new key is no integer. Nothing is copied to the new key.
std::int32_t PreferencesHelper::GetIntLegacy(const Store& store, std::string_view key,
                                             std::string_view legacyKey, std::int32_t defaultValue) {
    return GetInt(store, key, GetInt(store, legacyKey, defaultValue));
}

std::string PreferencesHelper::GetStringLegacy(const Store& store, std::string_view key,
                                               std::string_view legacyKey, std::string_view defaultValue) {
    return store.Get(key, store.Get(legacyKey, defaultValue));
}

} // namespace Torvane
