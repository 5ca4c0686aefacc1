#pragma once

#include "core/execution/CallbackList.h"
#include "core/managers/Manager.h"
#include "core/util/VersionNumber.h"
#include "data/json/JsonDotNetHelper.h"
#include "data/save/PreferencesHelper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Torvane {

/// Typed values under text keys, kept across runs. This default keeps every value in the
/// preference store with the encodings of `PreferencesHelper`; a subclass may keep them elsewhere
/// by overriding the virtual operations, which every other form here goes through.
///
/// Once saving is disabled every write does nothing; reads, deletions and `Save` still work.
class SaveGameManager : public Manager {
    VANTREL_TYPE(SaveGameManager, Manager)
public:
    /// What a stored collection holds: nothing, JSON, or text that is not JSON (none).
    struct StoredCollection {
        bool present = false;
        std::optional<JsonValue> json;
    };

    [[nodiscard]] bool SavingEnabled() const { return savingEnabled; }
    /// For good: nothing sets saving back on.
    void DisableSaving() { savingEnabled = false; }

    /// Raised just before and just after the whole saved game is replaced by another.
    CallbackList<> SaveGameWillBeReplaced;
    CallbackList<> SaveGameHasBeenReplaced;

    virtual bool HasKey(std::string_view key);
    virtual void DeleteAll();
    virtual void DeleteKey(std::string_view key);
    /// Writes pending changes to persistent storage; throws Engine::IoError when that fails.
    virtual void Save();
    virtual void SetBoolean(std::string_view key, bool value);
    virtual bool GetBoolean(std::string_view key, bool defaultValue);
    virtual void SetString(std::string_view key, std::string_view value);
    virtual std::string GetString(std::string_view key, std::string_view defaultValue);
    virtual void SetInt(std::string_view key, std::int32_t value);
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    virtual void SetFloat(std::string_view key, float value);
    virtual float GetFloat(std::string_view key, float defaultValue);
    virtual void SetDouble(std::string_view key, double value);
    virtual double GetDouble(std::string_view key, double defaultValue);
    virtual void SetLong(std::string_view key, std::int64_t value);
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue);
    /// The collections' JSON, without a type name for the collection itself; `typeName` is the
    /// collection's, for stores that keep values of many kinds side by side.
    virtual void SetCollection(std::string_view key, const JsonValue& json, const std::string& typeName);
    virtual StoredCollection GetCollection(std::string_view key);

    // Dictionaries, sets and lists of any JSON-described types.
    template <typename C>
    void SetDictionary(std::string_view key, const C& dictionary) {
        static_assert(Detail::IsMap<C>::value);
        SetCollectionOf(key, dictionary);
    }
    template <typename C>
    [[nodiscard]] std::optional<C> GetDictionary(std::string_view key,
                                                 std::optional<C> defaultValue = std::nullopt) {
        static_assert(Detail::IsMap<C>::value);
        return GetCollectionOf(key, std::move(defaultValue));
    }
    template <typename C>
    void SetHashSet(std::string_view key, const C& set) {
        static_assert(Detail::IsSet<C>::value);
        SetCollectionOf(key, set);
    }
    template <typename C>
    [[nodiscard]] std::optional<C> GetHashSet(std::string_view key,
                                              std::optional<C> defaultValue = std::nullopt) {
        static_assert(Detail::IsSet<C>::value);
        return GetCollectionOf(key, std::move(defaultValue));
    }
    template <typename C>
    void SetList(std::string_view key, const C& list) {
        static_assert(Detail::IsVector<C>::value);
        SetCollectionOf(key, list);
    }
    template <typename C>
    [[nodiscard]] std::optional<C> GetList(std::string_view key,
                                           std::optional<C> defaultValue = std::nullopt) {
        static_assert(Detail::IsVector<C>::value);
        return GetCollectionOf(key, std::move(defaultValue));
    }

    // Nullable forms: no value deletes the key; an absent key reads as no value.
    void SetNullableBoolean(std::string_view key, std::optional<bool> value) {
        SetNullable(key, value, &SaveGameManager::SetBoolean);
    }
    void SetNullableInt(std::string_view key, std::optional<std::int32_t> value) {
        SetNullable(key, value, &SaveGameManager::SetInt);
    }
    void SetNullableFloat(std::string_view key, std::optional<float> value) {
        SetNullable(key, value, &SaveGameManager::SetFloat);
    }
    void SetNullableDouble(std::string_view key, std::optional<double> value) {
        SetNullable(key, value, &SaveGameManager::SetDouble);
    }
    void SetNullableLong(std::string_view key, std::optional<std::int64_t> value) {
        SetNullable(key, value, &SaveGameManager::SetLong);
    }
    std::optional<bool> GetNullableBoolean(std::string_view key) {
        return GetNullable(key, &SaveGameManager::GetBoolean);
    }
    std::optional<std::int32_t> GetNullableInt(std::string_view key) {
        return GetNullable(key, &SaveGameManager::GetInt);
    }
    std::optional<float> GetNullableFloat(std::string_view key) {
        return GetNullable(key, &SaveGameManager::GetFloat);
    }
    std::optional<double> GetNullableDouble(std::string_view key) {
        return GetNullable(key, &SaveGameManager::GetDouble);
    }
    std::optional<std::int64_t> GetNullableLong(std::string_view key) {
        return GetNullable(key, &SaveGameManager::GetLong);
    }

    // Get-or-set forms: the stored value, or `value` after storing it.
    bool GetOrSetBoolen(std::string_view key, bool value) {
        return GetOrSet(key, value, &SaveGameManager::GetBoolean, &SaveGameManager::SetBoolean);
    }
    std::string GetOrSetString(std::string_view key, std::string value);
    std::int32_t GetOrSetInt(std::string_view key, std::int32_t value) {
        return GetOrSet(key, value, &SaveGameManager::GetInt, &SaveGameManager::SetInt);
    }
    float GetOrSetFloat(std::string_view key, float value) {
        return GetOrSet(key, value, &SaveGameManager::GetFloat, &SaveGameManager::SetFloat);
    }
    double GetOrSetDouble(std::string_view key, double value) {
        return GetOrSet(key, value, &SaveGameManager::GetDouble, &SaveGameManager::SetDouble);
    }
    std::int64_t GetOrSetLong(std::string_view key, std::int64_t value) {
        return GetOrSet(key, value, &SaveGameManager::GetLong, &SaveGameManager::SetLong);
    }
    template <typename C>
    std::optional<C> GetOrSetDictionary(std::string_view key, const C& dictionary) {
        return GetOrSetCollection(key, dictionary, [&] { SetDictionary(key, dictionary); });
    }
    template <typename C>
    std::optional<C> GetOrSetHashSet(std::string_view key, const C& set) {
        return GetOrSetCollection(key, set, [&] { SetHashSet(key, set); });
    }
    template <typename C>
    std::optional<C> GetOrSetList(std::string_view key, const C& list) {
        return GetOrSetCollection(key, list, [&] { SetList(key, list); });
    }

    /// Enumerations by value name, through the text operations.
    template <typename E>
    requires std::is_enum_v<E>
    void SetEnumeration(std::string_view key, E value) {
        SetString(key, PreferencesHelper::EnumerationText(typeid(E), static_cast<std::int64_t>(value)));
    }
    template <typename E>
    requires std::is_enum_v<E> E GetEnumeration(std::string_view key, E defaultValue) {
        std::int64_t value = 0;
        return PreferencesHelper::ParseEnumeration(typeid(E), GetString(key, ""), value)
                   ? static_cast<E>(value)
                   : defaultValue;
    }

    /// The version's dotted text, through `SetString`.
    void SetVersionNumber(std::string_view key, const VersionNumber& version) {
        if (savingEnabled)
            SetString(key, version.ToString());
    }
    /// The stored version; when there is none or it does not read, `defaultValue`, else "0".
    VersionNumber GetVersionNumber(std::string_view key,
                                   std::optional<VersionNumber> defaultValue = std::nullopt) {
        VersionNumber version;
        if (VersionNumber::TryParse(GetString(key, ""), version))
            return version;
        return defaultValue ? *defaultValue : VersionNumber();
    }

    /// The value under `key`, with the value under `legacyKey` (or `defaultValue`) as its default.
    std::int32_t GetIntLegacy(std::string_view key, std::string_view legacyKey, std::int32_t defaultValue) {
        return GetInt(key, GetInt(legacyKey, defaultValue));
    }
    std::string GetStringLegacy(std::string_view key, std::string_view legacyKey,
                                std::string_view defaultValue) {
        return GetString(key, GetString(legacyKey, defaultValue));
    }

protected:
    void WillReplaceSaveGame() { SaveGameWillBeReplaced.Invoke(); }
    void HasReplacedSaveGame() { SaveGameHasBeenReplaced.Invoke(); }
    /// The engine's preference store, installed by the host program.
    [[nodiscard]] Platform::PreferenceStore& Store() const;

    bool savingEnabled = true;

private:
    template <typename T, typename Setter>
    void SetNullable(std::string_view key, std::optional<T> value, Setter setter) {
        if (!savingEnabled)
            return;
        if (value)
            (this->*setter)(key, *value);
        else
            DeleteKey(key);
    }
    template <typename T>
    std::optional<T> GetNullable(std::string_view key, T (SaveGameManager::*getter)(std::string_view, T)) {
        if (!HasKey(key))
            return std::nullopt;
        return (this->*getter)(key, T{});
    }
    template <typename T>
    T GetOrSet(std::string_view key, T value, T (SaveGameManager::*getter)(std::string_view, T),
               void (SaveGameManager::*setter)(std::string_view, T)) {
        if (HasKey(key))
            return (this->*getter)(key, value);
        (this->*setter)(key, value);
        return value;
    }
    template <typename C, typename Store>
    std::optional<C> GetOrSetCollection(std::string_view key, const C& collection, Store store) {
        if (HasKey(key))
            return GetCollectionOf<C>(key, collection);
        store();
        return collection;
    }
    template <typename C>
    void SetCollectionOf(std::string_view key, const C& collection) {
        CustomContractResolver resolver;
        SetCollection(key, JsonDotNetHelper::ToJsonValue(collection, resolver, false, JsonTypeHandling::Auto),
                      JsonTypeName<C>());
    }
    template <typename C>
    std::optional<C> GetCollectionOf(std::string_view key, std::optional<C> defaultValue) {
        StoredCollection stored = GetCollection(key);
        if (!stored.present)
            return defaultValue ? std::move(defaultValue) : std::optional<C>(C{});
        if (!stored.json)
            return std::nullopt;
        CustomContractResolver resolver;
        JsonReadResult<C> read =
            JsonDotNetHelper::FromJsonValue<C>(*stored.json, resolver, false, JsonTypeHandling::Auto);
        if (!read.Ok())
            JsonDotNetHelper::LogReadFailure(read.error);
        return std::move(read.value);
    }
};

} // namespace Torvane
