#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Torvane::TypeName {

/// The class's name with its namespaces joined by "." ("Torvane.SceneManager"), template arguments
/// included ("Torvane.Pool<int>").
[[nodiscard]] std::string Full(const std::type_info& type);
/// The name without namespaces or template arguments ("SceneManager", "Pool").
[[nodiscard]] std::string Short(const std::type_info& type);
/// Whether the class is made from a template.
[[nodiscard]] bool IsGeneric(const std::type_info& type);

template <typename T>
[[nodiscard]] std::string Full() {
    return Full(typeid(T));
}
template <typename T>
[[nodiscard]] std::string Short() {
    return Short(typeid(T));
}

/// `Short` of a full or C++ name.
[[nodiscard]] std::string ShortOf(std::string_view fullName);

} // namespace Torvane::TypeName
