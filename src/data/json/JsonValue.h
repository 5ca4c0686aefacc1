#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Torvane {

/// A parsed JSON document: null, a boolean, a number, a text, an array, or an object whose members
/// keep their order.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;
    enum class Kind { Null, Boolean, Integer, Unsigned, Real, Text, Array, Object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : data(value) {}
    template <std::integral I>
    requires(!std::same_as<I, bool>) JsonValue(I value) {
        if constexpr (std::is_signed_v<I>)
            data = static_cast<std::int64_t>(value);
        else
            data = static_cast<std::uint64_t>(value);
    }
    JsonValue(double value) : data(value) {}
    JsonValue(std::string value) : data(std::move(value)) {}
    JsonValue(const char* value) : data(std::string(value)) {}
    JsonValue(Array value) : data(std::move(value)) {}
    JsonValue(Object value) : data(std::move(value)) {}

    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(data.index()); }
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null; }
    [[nodiscard]] bool IsNumber() const;
    [[nodiscard]] bool IsText() const { return GetKind() == Kind::Text; }
    [[nodiscard]] bool IsArray() const { return GetKind() == Kind::Array; }
    [[nodiscard]] bool IsObject() const { return GetKind() == Kind::Object; }

    // Each throws JsonReadError when the value is of another kind.
    [[nodiscard]] bool AsBoolean() const;
    /// Integers, and reals without a fraction; out-of-range values throw.
    [[nodiscard]] std::int64_t AsInteger() const;
    [[nodiscard]] std::uint64_t AsUnsigned() const;
    /// Numbers, and the texts "NaN", "Infinity" and "-Infinity".
    [[nodiscard]] double AsReal() const;
    [[nodiscard]] const std::string& AsText() const;
    [[nodiscard]] const Array& AsArray() const;
    [[nodiscard]] Array& AsArray();
    [[nodiscard]] const Object& AsObject() const;
    [[nodiscard]] Object& AsObject();

    /// The member of that name (the first when repeated), or null.
    [[nodiscard]] const JsonValue* Find(std::string_view name) const;
    void Add(std::string name, JsonValue value) {
        AsObject().emplace_back(std::move(name), std::move(value));
    }

    bool operator==(const JsonValue&) const = default;

    /// The name of a kind, for messages.
    [[nodiscard]] static const char* KindName(Kind kind);

private:
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> data;
};

} // namespace Torvane
