/*
 * Keeps saved values in the engine's preference store, using the encodings of PreferencesHelper.
 * Setters check savingEnabled first and silently drop the value once it is off; getters, deletions
 * and Save ignore the flag. Setters only change the store, and Save is the step that flushes it.
 */
#include "data/save/SaveGameManager.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::SaveGameManager)

namespace Torvane {

// Looked up on each call and not cached, so a current application with the store among its
// services must exist before any operation here is used.
Platform::PreferenceStore& SaveGameManager::Store() const {
    return Engine::Application::Current().GetServices().Get<Platform::PreferenceStore>();
}

bool SaveGameManager::HasKey(std::string_view key) { return Store().Has(key); }

// Works with saving disabled too, after which the setters here cannot put the values back.
void SaveGameManager::DeleteAll() { Store().DeleteAll(); }

void SaveGameManager::DeleteKey(std::string_view key) { Store().Delete(key); }

// A failed flush becomes an exception, so callers must be ready for one.
void SaveGameManager::Save() {
    const Platform::FlushResult written = Store().Flush();
    if (!written.Ok())
        throw Engine::IoError("The saved values could not be written: " + written.error);
}

void SaveGameManager::SetBoolean(std::string_view key, bool value) {
    if (savingEnabled)
        PreferencesHelper::SetBoolean(Store(), key, value);
}

bool SaveGameManager::GetBoolean(std::string_view key, bool defaultValue) {
    return PreferencesHelper::GetBoolean(Store(), key, defaultValue);
}

void SaveGameManager::SetString(std::string_view key, std::string_view value) {
    if (savingEnabled)
        PreferencesHelper::SetString(Store(), key, value);
}

std::string SaveGameManager::GetString(std::string_view key, std::string_view defaultValue) {
    return PreferencesHelper::GetString(Store(), key, defaultValue);
}

void SaveGameManager::SetInt(std::string_view key, std::int32_t value) {
    if (savingEnabled)
        PreferencesHelper::SetInt(Store(), key, value);
}

std::int32_t SaveGameManager::GetInt(std::string_view key, std::int32_t defaultValue) {
    return PreferencesHelper::GetInt(Store(), key, defaultValue);
}

void SaveGameManager::SetFloat(std::string_view key, float value) {
    if (savingEnabled)
        PreferencesHelper::SetFloat(Store(), key, value);
}

float SaveGameManager::GetFloat(std::string_view key, float defaultValue) {
    return PreferencesHelper::GetFloat(Store(), key, defaultValue);
}

void SaveGameManager::SetDouble(std::string_view key, double value) {
    if (savingEnabled)
        PreferencesHelper::SetDouble(Store(), key, value);
}

double SaveGameManager::GetDouble(std::string_view key, double defaultValue) {
    return PreferencesHelper::GetDouble(Store(), key, defaultValue);
}

void SaveGameManager::SetLong(std::string_view key, std::int64_t value) {
    if (savingEnabled)
        PreferencesHelper::SetLong(Store(), key, value);
}

std::int64_t SaveGameManager::GetLong(std::string_view key, std::int64_t defaultValue) {
    return PreferencesHelper::GetLong(Store(), key, defaultValue);
}

// The type name is ignored, as this store finds a collection by its key alone.
void SaveGameManager::SetCollection(std::string_view key, const JsonValue& json, const std::string&) {
    if (savingEnabled)
        Store().Set(key, JsonText::Write(json));
}

// Keeps two cases apart for GetCollectionOf: an absent key leads to the caller's default or an
// empty collection, while text that does not parse is logged and leads to no value at all.
SaveGameManager::StoredCollection SaveGameManager::GetCollection(std::string_view key) {
    if (!Store().Has(key))
        return {};
    JsonText::ParseResult parsed = JsonText::Parse(Store().Get(key));
    if (!parsed.Ok()) {
        JsonDotNetHelper::LogReadFailure(parsed.error);
        return {true, std::nullopt};
    }
    return {true, std::move(parsed.value)};
}

// With saving disabled and the key absent, the argument is returned but not stored, so a later
// call with another value returns that other value.
std::string SaveGameManager::GetOrSetString(std::string_view key, std::string value) {
    if (HasKey(key))
        return GetString(key, value);
    SetString(key, value);
    return value;
}

} // namespace Torvane
