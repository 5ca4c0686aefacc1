#pragma once

#include "data/json/JsonDotNetHelper.h"
#include "platform/store/PreferenceStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Torvane {

/// How typed values are kept in the preference store, which holds texts.
///
/// Integers are decimal text; a bool is the integer 1 or 0 (any other integer reads as true);
/// floats are their shortest text; doubles the 17-digit round-trip text; enumerations their value
/// name; collections JSON with type names where a value's class differs from the declared one. A
/// read of an absent key, or of text that does not read as the type, gives the default.
class PreferencesHelper {
public:
    using Store = Platform::PreferenceStore;
    PreferencesHelper() = delete;

    static void SetInt(Store& store, std::string_view key, std::int32_t value);
    [[nodiscard]] static std::int32_t GetInt(const Store& store, std::string_view key,
                                             std::int32_t defaultValue = 0);
    static void SetFloat(Store& store, std::string_view key, float value);
    [[nodiscard]] static float GetFloat(const Store& store, std::string_view key, float defaultValue = 0);
    static void SetString(Store& store, std::string_view key, std::string_view value) {
        store.Set(key, value);
    }
    [[nodiscard]] static std::string GetString(const Store& store, std::string_view key,
                                               std::string_view defaultValue = {}) {
        return store.Get(key, defaultValue);
    }

    static void SetBoolean(Store& store, std::string_view key, bool value);
    [[nodiscard]] static bool GetBoolean(const Store& store, std::string_view key, bool defaultValue);
    static void SetDouble(Store& store, std::string_view key, double value);
    /// Not-a-number and the infinities read as 0.
    [[nodiscard]] static double GetDouble(const Store& store, std::string_view key, double defaultValue);
    static void SetLong(Store& store, std::string_view key, std::int64_t value);
    [[nodiscard]] static std::int64_t GetLong(const Store& store, std::string_view key,
                                              std::int64_t defaultValue);

    template <typename E>
    requires std::is_enum_v<E>
    static void SetEnumeration(Store& store, std::string_view key, E value) {
        store.Set(key, EnumerationText(typeid(E), static_cast<std::int64_t>(value)));
    }
    /// Names match in exact case; a number, or names joined by commas, read too.
    template <typename E>
    requires std::is_enum_v<E>
    [[nodiscard]] static E GetEnumeration(const Store& store, std::string_view key, E defaultValue) {
        std::int64_t value = 0;
        return ParseEnumeration(typeid(E), store.Get(key), value) ? static_cast<E>(value) : defaultValue;
    }

    /// Collections: dictionaries, sets and lists of any JSON-described type.
    template <typename C>
    static void SetCollection(Store& store, std::string_view key, const C& collection) {
        store.Set(key, JsonDotNetHelper::SerialiseObject(collection, false, JsonTypeHandling::Auto));
    }
    /// An absent key gives `defaultValue`, or an empty collection when there is none; text that
    /// does not read as C gives none.
    template <typename C>
    [[nodiscard]] static std::optional<C> GetCollection(const Store& store, std::string_view key,
                                                        std::optional<C> defaultValue = std::nullopt) {
        if (!store.Has(key))
            return defaultValue ? std::move(defaultValue) : std::optional<C>(C{});
        return JsonDotNetHelper::DeserialiseObject<C>(store.Get(key), false, JsonTypeHandling::Auto);
    }

    [[nodiscard]] static std::int32_t GetIntLegacy(const Store& store, std::string_view key,
                                                   std::string_view legacyKey, std::int32_t defaultValue);
    [[nodiscard]] static std::string GetStringLegacy(const Store& store, std::string_view key,
                                                     std::string_view legacyKey,
                                                     std::string_view defaultValue);

    /// The texts of the encodings, shared with stores that keep values elsewhere.
    [[nodiscard]] static std::string DoubleText(double value);
    [[nodiscard]] static double ParseDouble(std::string_view text, double defaultValue);
    [[nodiscard]] static std::string EnumerationText(const std::type_info& type, std::int64_t value);
    static bool ParseEnumeration(const std::type_info& type, std::string_view text, std::int64_t& value);
};

} // namespace Torvane
