/*
 * Walks the content folder once, in the constructor, and answers later lookups from two sorted
 * lists without touching the disk again. Scan files each entry either in `resources` through Add
 * or, when it resolves to somewhere outside the root, in `outside`. Both lists hold names folded
 * by KeyOf, and the queries fold their argument the same way before searching. The binary searches
 * depend on the constructor's sorting, so nothing may be added after it.
 */
#include "engine/content/ResourceIndex.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <tuple>

namespace Engine::Content {

namespace {

namespace fs = std::filesystem;

// The extension is folded first, so "Gate.YAML" counts as YAML. An empty answer makes Scan pass
// the file over.
std::optional<ResourceKind> KindOf(const fs::path& path) {
    const std::string extension = ResourceIndex::KeyOf(path.extension().string());
    if (extension == ".yaml")
        return ResourceKind::Yaml;
    if (extension == ".csv")
        return ResourceKind::Table;
    if (extension == ".svg")
        return ResourceKind::Sprite;
    if (extension == ".ttf")
        return ResourceKind::Font;
    return std::nullopt;
}

// Compares whole path components, not characters: "/data/content2/a" is not inside
// "/data/content", although the text begins alike.
bool IsInside(const fs::path& path, const fs::path& root) {
    const auto [rootEnd, pathEnd] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

bool IsHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

} // namespace

ResourceIndex::ResourceIndex(fs::path folder) {
    std::error_code error;
    // Scan compares canonical link targets with the root, so the root has to be canonical as well.
    root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root))
        throw IoError(fmt::format("{}: the content folder cannot be read", folder.string()));
    Scan();
    // Find searches by this same pair, and sorting brings equal pairs together for the check
    // below.
    std::ranges::sort(resources, {}, [](const Resource& r) { return std::tie(r.key, r.kind); });
    const auto same = std::ranges::adjacent_find(
        resources, [](const Resource& a, const Resource& b) { return a.key == b.key && a.kind == b.kind; });
    if (same != resources.end())
        throw FormatError(fmt::format("{} and {} have the same name, as names ignore case",
                                      same[0].path.string(), same[1].path.string()));
    std::ranges::sort(outside);
}

void ResourceIndex::Scan() {
    fs::recursive_directory_iterator entries(root, fs::directory_options::skip_permission_denied);
    for (auto entry = fs::begin(entries); entry != fs::end(entries); ++entry) {
        if (IsHidden(entry->path())) {
            // Skipping the entry alone would still descend into a hidden folder.
            entry.disable_recursion_pending();
            continue;
        }
        const std::optional<ResourceKind> kind = KindOf(entry->path());
        // This test follows links, so a link to a regular file gets through and its target is
        // checked next.
        if (!kind || !entry->is_regular_file())
            continue;
        std::error_code error;
        const fs::path target = fs::canonical(entry->path(), error);
        if (error || !IsInside(target, root))
            outside.push_back(
                KeyOf(entry->path().lexically_relative(root).replace_extension().generic_string()));
        else
            Add(entry->path(), *kind);
    }
}

void ResourceIndex::Add(const fs::path& path, ResourceKind kind) {
    std::string name = path.lexically_relative(root).replace_extension().generic_string();
    std::string key = KeyOf(name);
    resources.push_back(Resource{std::move(key), std::move(name), path, kind});
}

const Resource* ResourceIndex::Find(std::string_view name, ResourceKind kind) const {
    const std::string key = KeyOf(name);
    // The search gives the first entry not below the wanted pair, which may be a different one,
    // hence the comparison afterwards.
    const auto found = std::ranges::lower_bound(resources, std::tie(key, kind), {},
                                                [](const Resource& r) { return std::tie(r.key, r.kind); });
    return found != resources.end() && found->key == key && found->kind == kind ? &*found : nullptr;
}

std::vector<const Resource*> ResourceIndex::List(std::string_view folder) const {
    std::string prefix = KeyOf(folder);
    // With the slash, "people" does not also match "peoples/x".
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    std::vector<const Resource*> found;
    for (const Resource& resource : resources)
        if (resource.key.starts_with(prefix))
            found.push_back(&resource);
    return found;
}

bool ResourceIndex::LeadsOutside(std::string_view name) const {
    return std::ranges::binary_search(outside, KeyOf(name));
}

std::string ResourceIndex::KeyOf(std::string_view name) {
    std::string key(name);
    for (char& c : key) {
        // Folds ASCII letters only; other bytes, such as those of accented letters in UTF-8, stay
        // as they are.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '\\')
            c = '/';
    }
    return key;
}

} // namespace Engine::Content
