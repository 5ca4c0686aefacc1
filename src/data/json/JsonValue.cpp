/*
 * Gives typed access to a JsonValue and throws JsonReadError when the stored kind cannot supply
 * what was asked. Number accessors convert between the number kinds, with the integer ones
 * checking range and fraction, while booleans, texts, arrays and objects must match exactly. The
 * mutable accessors and Find go through the const ones, so they share the same checks and
 * messages.
 */
#include "data/json/JsonValue.h"

#include "data/json/JsonAttributes.h"

#include <cmath>
#include <limits>

namespace Torvane {

namespace {

[[noreturn]] void WrongKind(JsonValue::Kind found, const char* expected) {
    throw JsonReadError(std::string("Unexpected JSON ") + JsonValue::KindName(found) + " where " + expected +
                        " was expected");
}

} // namespace

const char* JsonValue::KindName(Kind kind) {
    // Indexed by Kind, which GetKind takes from the variant's index, so this list, the enum and
    // the variant's types must keep the same order.
    static const char* const names[] = {"null",   "boolean", "integer", "integer",
                                        "number", "text",    "array",   "object"};
    return names[static_cast<int>(kind)];
}

bool JsonValue::IsNumber() const {
    const Kind kind = GetKind();
    return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Real;
}

bool JsonValue::AsBoolean() const {
    if (const bool* value = std::get_if<bool>(&data))
        return *value;
    WrongKind(GetKind(), "a boolean");
}

std::int64_t JsonValue::AsInteger() const {
    if (const auto* value = std::get_if<std::int64_t>(&data))
        return *value;
    if (const auto* value = std::get_if<std::uint64_t>(&data)) {
        if (*value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw JsonReadError("JSON integer " + std::to_string(*value) + " is too large");
        return static_cast<std::int64_t>(*value);
    }
    // 3.0 gives 3 and 3.5 throws. NaN fails the first test because it never equals itself; an
    // infinity fails the second.
    if (const auto* value = std::get_if<double>(&data)) {
        // 2^63 is the first double past the range.
        if (std::trunc(*value) != *value || std::abs(*value) >= 9223372036854775808.0)
            throw JsonReadError("JSON number " + std::to_string(*value) + " is not a valid integer");
        return static_cast<std::int64_t>(*value);
    }
    WrongKind(GetKind(), "an integer");
}

std::uint64_t JsonValue::AsUnsigned() const {
    if (const auto* value = std::get_if<std::uint64_t>(&data))
        return *value;
    // Only the Unsigned kind can give values above the signed maximum. Other kinds take
    // AsInteger's checks first, so 5.0 gives 5 and -1 throws below.
    const std::int64_t signedValue = AsInteger();
    if (signedValue < 0)
        throw JsonReadError("JSON integer " + std::to_string(signedValue) + " is negative");
    return static_cast<std::uint64_t>(signedValue);
}

double JsonValue::AsReal() const {
    if (const auto* value = std::get_if<double>(&data))
        return *value;
    // Integers beyond 2^53 in magnitude may be rounded to the nearest double.
    if (const auto* value = std::get_if<std::int64_t>(&data))
        return static_cast<double>(*value);
    if (const auto* value = std::get_if<std::uint64_t>(&data))
        return static_cast<double>(*value);
    // Matches the texts written for reals that are not finite; other texts fall through to the
    // throw.
    if (const auto* text = std::get_if<std::string>(&data)) {
        if (*text == "NaN")
            return std::numeric_limits<double>::quiet_NaN();
        if (*text == "Infinity")
            return std::numeric_limits<double>::infinity();
        if (*text == "-Infinity")
            return -std::numeric_limits<double>::infinity();
    }
    WrongKind(GetKind(), "a number");
}

const std::string& JsonValue::AsText() const {
    if (const auto* value = std::get_if<std::string>(&data))
        return *value;
    WrongKind(GetKind(), "a text");
}

const JsonValue::Array& JsonValue::AsArray() const {
    if (const auto* value = std::get_if<Array>(&data))
        return *value;
    WrongKind(GetKind(), "an array");
}

JsonValue::Array& JsonValue::AsArray() {
    // The object is not const here, so the cast removes only the const added for the call.
    return const_cast<Array&>(static_cast<const JsonValue&>(*this).AsArray());
}

const JsonValue::Object& JsonValue::AsObject() const {
    if (const auto* value = std::get_if<Object>(&data))
        return *value;
    WrongKind(GetKind(), "an object");
}

JsonValue::Object& JsonValue::AsObject() {
    return const_cast<Object&>(static_cast<const JsonValue&>(*this).AsObject());
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    // Searches in order and throws if this is not an object. A member holding JSON null still
    // gives a pointer, unlike an absent one. The pointer leads into the member vector, so a later
    // Add may invalidate it.
    for (const auto& [key, value] : AsObject())
        if (key == name)
            return &value;
    return nullptr;
}

} // namespace Torvane
