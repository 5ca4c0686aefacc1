#include "core/collections/KeyText.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Torvane {

namespace {

std::string Demangled(const char* name) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(name);
}

/// Drops the namespaces before the class name, leaving template arguments as they are.
std::string WithoutNamespaces(const std::string& name) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

} // namespace

std::string ShortTypeName(const std::type_info& type) { return WithoutNamespaces(Demangled(type.name())); }

std::string ShortTypeName(std::type_index type) { return WithoutNamespaces(Demangled(type.name())); }

std::string FullTypeName(const std::type_info& type) {
    const std::string name = Demangled(type.name());
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool separator = name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':';
        dotted += separator ? '.' : name[i];
        i += separator ? 1 : 0;
    }
    return dotted;
}

} // namespace Torvane
