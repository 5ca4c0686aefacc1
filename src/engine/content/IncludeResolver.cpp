/*
 * Checks an include's name, looks it up in the resource index and guards against files that
 * include each other in a loop. Enter does all three and returns a Scope; the chain grows there
 * and shrinks when the Scope is destroyed. Resolve does the first two and leaves the chain alone.
 */
#include "engine/content/IncludeResolver.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Engine::Content {

namespace {

[[noreturn]] void Fail(const Location& where, std::string_view message) {
    if (where.line > 0)
        throw FormatError(fmt::format("{}: {}", where.ToString(), message));
    throw FormatError(std::string(message));
}

/// Refuses names that are not plain paths inside the content root.
void CheckName(std::string_view name, const Location& where) {
    if (name.empty())
        Fail(where, "an include needs a resource name");
    if (name.front() == '/' || name.front() == '\\' || name.find(':') != std::string_view::npos)
        Fail(where, fmt::format("'{}' is an absolute path; name a resource under the content folder", name));
    std::size_t start = 0;
    // Running up to and including the size gives "a/" a last, empty part, which is refused.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..")
            Fail(where, fmt::format("'{}' leads outside the content folder", name));
        if (part.empty() || part == ".")
            Fail(where, fmt::format("'{}' is not a resource name", name));
        start = end + 1;
    }
}

} // namespace

// Pops whatever name is last, so scopes must end in the reverse order of their Enter calls.
IncludeResolver::Scope::~Scope() { resolver.chain.pop_back(); }

const Resource& IncludeResolver::Resolve(std::string_view name, const Location& where,
                                         ResourceKind kind) const {
    CheckName(name, where);
    if (index.LeadsOutside(name))
        Fail(where, fmt::format("'{}' is a link that leads outside the content folder", name));
    const Resource* resource = index.Find(name, kind);
    if (!resource)
        Fail(where, fmt::format("no resource '{}'", name));
    return *resource;
}

IncludeResolver::Scope IncludeResolver::Enter(std::string_view name, const Location& where,
                                              ResourceKind kind) {
    const Resource& resource = Resolve(name, where, kind);
    for (const std::string& open : chain) {
        // Compares keys because the chain holds names as written, and two spellings can mean one
        // resource.
        if (ResourceIndex::KeyOf(open) == resource.key) {
            std::vector<std::string> cycle = chain;
            cycle.emplace_back(name);
            Fail(where, fmt::format("include cycle: {}", fmt::join(cycle, " -> ")));
        }
    }
    // Pushed after the last check that can fail, so a refused include leaves the chain as it was.
    chain.emplace_back(name);
    return Scope(*this, resource);
}

} // namespace Engine::Content
