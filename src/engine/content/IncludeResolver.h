#pragma once

#include "engine/content/Node.h"
#include "engine/content/ResourceIndex.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Content {

/// Turns the names that content files include into resources, and keeps the chain of files being
/// loaded so that a file which includes itself, directly or not, is an error instead of a hang.
/// A name is a path under the content root without its extension ("templates/Gate"), whatever its
/// case; "..", "." and absolute paths are refused. Errors are FormatErrors at the include's location.
class IncludeResolver {
public:
    /// While alive, the resolved file is on the chain of files being loaded.
    class Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

        [[nodiscard]] const Resource& GetResource() const { return resource; }

    private:
        friend class IncludeResolver;
        Scope(IncludeResolver& resolver, const Resource& resource) : resolver(resolver), resource(resource) {}

        IncludeResolver& resolver;
        const Resource& resource;
    };

    explicit IncludeResolver(const ResourceIndex& index) : index(index) {}

    /// The resource `name` stands for; `where` is the include that names it (none for a root file).
    [[nodiscard]] const Resource& Resolve(std::string_view name, const Location& where,
                                          ResourceKind kind = ResourceKind::Yaml) const;
    /// Resolves `name` and puts it on the chain; one that is already on it is a cycle, reported with
    /// the chain of names and the location of the include that closes it.
    [[nodiscard]] Scope Enter(std::string_view name, const Location& where,
                              ResourceKind kind = ResourceKind::Yaml);

    /// The names being loaded, outermost first, as they were written.
    [[nodiscard]] const std::vector<std::string>& Chain() const { return chain; }

private:
    const ResourceIndex& index;
    std::vector<std::string> chain;
};

} // namespace Engine::Content
