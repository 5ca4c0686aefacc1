#pragma once

#include "engine/text/NumberFormat.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Torvane {

/// A value's default text, as diagnostics and log lines show it: texts as they are, numbers in their
/// shortest round-trip form, "True" and "False", an object's own `ToString()`, and empty text for a
/// missing value (a null pointer or an empty optional).
template <typename T>
[[nodiscard]] std::string ToText(const T& value);

namespace Detail {
template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};
template <typename T>
concept PointerLike = requires(const T& value) {
    static_cast<bool>(value);
    *value;
}
&&!std::convertible_to<T, std::string_view>;
} // namespace Detail

/// What ToText can write.
template <typename T>
concept Textual = std::convertible_to<const T&, std::string_view> || std::is_arithmetic_v<T> ||
    std::is_enum_v<T> || Detail::HasToString<T> || Detail::PointerLike<T>;

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::convertible_to<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Engine::FormatNumber(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Engine::FormatNumber(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Detail::HasToString<T>) {
        return value.ToString();
    } else if constexpr (Detail::PointerLike<T>) {
        return value ? ToText(*value) : std::string();
    } else {
        static_assert(sizeof(T) == 0, "ToText needs a text, a number, an enumeration or a ToString()");
    }
}

} // namespace Torvane
