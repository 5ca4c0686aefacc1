#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Content {

/// What a content file holds, by its extension.
enum class ResourceKind : std::uint8_t {
    Yaml,   // .yaml: scenes, templates, panels, models, sounds, data assets
    Table,  // .csv: one sheet of a spreadsheet
    Sprite, // .svg
    Font,   // .ttf
};

/// One content file, named by its path under the content root without the extension.
struct Resource {
    std::string key;  // the name in lower case, with '/' between folders: "templates/gate"
    std::string name; // the name as it is written on disk: "templates/Gate"
    std::filesystem::path path;
    ResourceKind kind = ResourceKind::Yaml;
};

/// Every content file under a root, scanned once. Names ignore case; two files whose names differ
/// only in case and that have the same kind are a FormatError. Files with other extensions and hidden
/// files are not content. A symbolic link whose target lies outside the root is refused.
class ResourceIndex {
public:
    explicit ResourceIndex(std::filesystem::path root);

    [[nodiscard]] const std::filesystem::path& Root() const { return root; }
    /// The resource of that name and kind, or null when there is none.
    [[nodiscard]] const Resource* Find(std::string_view name, ResourceKind kind) const;
    /// All resources in a folder and below it, ordered by name; "" lists everything.
    [[nodiscard]] std::vector<const Resource*> List(std::string_view folder) const;
    /// True when `name` is a link that was refused because it leads outside the root.
    [[nodiscard]] bool LeadsOutside(std::string_view name) const;

    /// The key under which a name is found: lower case, '/' between folders.
    [[nodiscard]] static std::string KeyOf(std::string_view name);

private:
    void Scan();
    void Add(const std::filesystem::path& path, ResourceKind kind);

    std::filesystem::path root;       // canonical
    std::vector<Resource> resources;  // ordered by key, then kind
    std::vector<std::string> outside; // keys of refused links
};

} // namespace Engine::Content
