#pragma once

#include "data/json/JsonContract.h"
#include "data/json/JsonText.h"

#include <optional>
#include <string>
#include <string_view>

namespace Torvane {

/// What a read gave: the value, or why there is none.
template <typename T>
struct JsonReadResult {
    std::optional<T> value;
    std::string error;
    [[nodiscard]] bool Ok() const { return value.has_value(); }
};

/// The one way JSON is written and read. Writes let their errors through; reads never throw: a
/// text that does not parse, or does not fit T, reads as none. Type names ("$type") are written
/// and accepted as `JsonTypeHandling` says, and a type name only ever picks a class that T lists.
class JsonDotNetHelper {
public:
    using CustomContractResolver = Torvane::CustomContractResolver;
    using DataObjectContractResolver = Torvane::DataObjectContractResolver;

    JsonDotNetHelper() = delete;

    template <typename T>
    [[nodiscard]] static std::string SerialiseObject(const T& object, bool includePrivateVariables = false,
                                                     JsonTypeHandling typeHandling = JsonTypeHandling::Off,
                                                     bool indented = false) {
        CustomContractResolver resolver;
        return SerialiseObject(object, resolver, includePrivateVariables, typeHandling, indented);
    }
    template <std::derived_from<CustomContractResolver> R, typename T>
    [[nodiscard]] static std::string SerialiseObjectWith(const T& object, bool includePrivateVariables,
                                                         JsonTypeHandling typeHandling, bool indented) {
        R resolver;
        return SerialiseObject(object, resolver, includePrivateVariables, typeHandling, indented);
    }
    template <typename T>
    [[nodiscard]] static std::string SerialiseObject(const T& object, CustomContractResolver& resolver,
                                                     bool includePrivateVariables,
                                                     JsonTypeHandling typeHandling, bool indented) {
        return JsonText::Write(ToJsonValue(object, resolver, includePrivateVariables, typeHandling),
                               indented);
    }

    template <typename T>
    [[nodiscard]] static std::optional<T>
    DeserialiseObject(std::string_view json, bool includePrivateVariables = false,
                      JsonTypeHandling typeHandling = JsonTypeHandling::Off) {
        CustomContractResolver resolver;
        return DeserialiseObject<T>(json, resolver, includePrivateVariables, typeHandling);
    }
    template <typename T, std::derived_from<CustomContractResolver> R>
    [[nodiscard]] static std::optional<T> DeserialiseObjectWith(std::string_view json,
                                                                bool includePrivateVariables,
                                                                JsonTypeHandling typeHandling) {
        R resolver;
        return DeserialiseObject<T>(json, resolver, includePrivateVariables, typeHandling);
    }
    template <typename T>
    [[nodiscard]] static std::optional<T>
    DeserialiseObject(std::string_view json, CustomContractResolver& resolver, bool includePrivateVariables,
                      JsonTypeHandling typeHandling) {
        JsonReadResult<T> result =
            TryDeserialiseObject<T>(json, resolver, includePrivateVariables, typeHandling);
        if (!result.Ok())
            LogReadFailure(result.error);
        return std::move(result.value);
    }

    /// As `DeserialiseObject`, but says why a text gave no value instead of logging it.
    template <typename T>
    [[nodiscard]] static JsonReadResult<T>
    TryDeserialiseObject(std::string_view json, bool includePrivateVariables = false,
                         JsonTypeHandling typeHandling = JsonTypeHandling::Off) {
        CustomContractResolver resolver;
        return TryDeserialiseObject<T>(json, resolver, includePrivateVariables, typeHandling);
    }
    template <typename T>
    [[nodiscard]] static JsonReadResult<T>
    TryDeserialiseObject(std::string_view json, CustomContractResolver& resolver,
                         bool includePrivateVariables, JsonTypeHandling typeHandling) {
        JsonText::ParseResult parsed = JsonText::Parse(json);
        if (!parsed.Ok())
            return {std::nullopt, std::move(parsed.error)};
        return FromJsonValue<T>(parsed.value, resolver, includePrivateVariables, typeHandling);
    }

    /// The JSON form of a value. `inObjectSlot` says that the value sits where any value may
    /// (an entry of a saved-game document), so `Auto` names its class.
    template <typename T>
    [[nodiscard]] static JsonValue ToJsonValue(const T& object, CustomContractResolver& resolver,
                                               bool includePrivateVariables, JsonTypeHandling typeHandling,
                                               bool inObjectSlot = false) {
        const JsonContext context{includePrivateVariables, typeHandling, resolver};
        return WriteJson(object, context, !inObjectSlot);
    }
    template <typename T>
    [[nodiscard]] static JsonReadResult<T>
    FromJsonValue(const JsonValue& json, CustomContractResolver& resolver, bool includePrivateVariables,
                  JsonTypeHandling typeHandling) {
        const JsonContext context{includePrivateVariables, typeHandling, resolver};
        try {
            T value{};
            ReadJson(json, value, context);
            return {std::move(value), {}};
        } catch (const std::exception& error) {
            return {std::nullopt, error.what()};
        }
    }

    /// Where reads put the reason they gave none.
    static void LogReadFailure(const std::string& error);
};

/// A JSON helper that can be handed around; it forwards to `JsonDotNetHelper` with the custom resolver.
class IJsonHelperObject {
public:
    virtual ~IJsonHelperObject() = default;

    template <typename T>
    [[nodiscard]] std::string SerialiseObject(const T& object, bool includePrivateVariables,
                                              JsonTypeHandling typeHandling, bool indented) {
        CustomContractResolver resolver;
        return WriteText(
            JsonDotNetHelper::ToJsonValue(object, resolver, includePrivateVariables, typeHandling), indented);
    }
    template <typename T>
    [[nodiscard]] std::optional<T> DeserialiseObject(std::string_view json, bool includePrivateVariables,
                                                     JsonTypeHandling typeHandling) {
        const std::optional<JsonValue> parsed = ReadText(json);
        if (!parsed)
            return std::nullopt;
        CustomContractResolver resolver;
        JsonReadResult<T> result =
            JsonDotNetHelper::FromJsonValue<T>(*parsed, resolver, includePrivateVariables, typeHandling);
        if (!result.Ok())
            JsonDotNetHelper::LogReadFailure(result.error);
        return std::move(result.value);
    }

protected:
    virtual std::string WriteText(const JsonValue& value, bool indented) = 0;
    /// None, after logging why, when the text does not parse.
    virtual std::optional<JsonValue> ReadText(std::string_view json) = 0;
};

class JsonDotNetHelperObject final : public IJsonHelperObject {
protected:
    std::string WriteText(const JsonValue& value, bool indented) override;
    std::optional<JsonValue> ReadText(std::string_view json) override;
};

} // namespace Torvane
