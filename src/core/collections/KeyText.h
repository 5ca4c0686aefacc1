#pragma once

#include <concepts>
#include <fmt/format.h>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Torvane {

/// The class name of `type` without its namespaces, as messages and debug strings show it.
[[nodiscard]] std::string ShortTypeName(const std::type_info& type);
[[nodiscard]] std::string ShortTypeName(std::type_index type);
/// The class name with its namespaces joined by ".".
[[nodiscard]] std::string FullTypeName(const std::type_info& type);

/// The text of a collection key in messages: the key's own `ToString` where it has one (through a
/// pointer too), a class name for a type key, else its formatted value.
template <typename K>
[[nodiscard]] std::string KeyText(const K& key) {
    if constexpr (std::is_pointer_v<K> && requires { key->ToString(); }) {
        return key ? key->ToString() : std::string("null");
    } else if constexpr (requires { key.get()->ToString(); }) {
        return key ? key->ToString() : std::string("null");
    } else if constexpr (requires { key.ToString(); }) {
        return key.ToString();
    } else if constexpr (std::same_as<K, std::type_index>) {
        return ShortTypeName(key);
    } else if constexpr (fmt::is_formattable<K>::value) {
        return fmt::format("{}", key);
    } else {
        return ShortTypeName(typeid(K));
    }
}

} // namespace Torvane
