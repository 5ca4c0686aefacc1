/*
 * Turns a type's mangled name into a dotted full name by demangling it and replacing the
 * separators, then cuts that down to the bare class name through ShortOf, which also takes
 * undotted C++ names.
 */
#include "core/reflection/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Torvane::TypeName {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. On failure
    // the mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

/// "::" becomes "." outside and inside template arguments alike.
std::string Dotted(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            result += '.';
            ++i;
        } else {
            result += name[i];
        }
    }
    return result;
}

} // namespace

std::string Full(const std::type_info& type) { return Dotted(Demangled(type)); }

bool IsGeneric(const std::type_info& type) { return Demangled(type).find('<') != std::string::npos; }

std::string Short(const std::type_info& type) { return ShortOf(Full(type)); }

std::string ShortOf(std::string_view fullName) {
    // Cutting at the first angle bracket keeps separators inside template arguments out of the
    // search: Torvane.Pool<Torvane.Item> becomes Torvane.Pool and then Pool.
    const std::string_view outer = fullName.substr(0, fullName.find('<'));
    for (std::string_view separator : {"::", "."}) {
        const std::size_t at = outer.rfind(separator);
        if (at != std::string_view::npos)
            return std::string(outer.substr(at + separator.size()));
    }
    return std::string(outer);
}

} // namespace Torvane::TypeName
