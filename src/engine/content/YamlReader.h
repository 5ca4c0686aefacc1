#pragma once

#include "engine/content/Node.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Content {

/// Reads YAML content into a Node tree. A file holds one document; anchors, aliases and merge keys
/// (`<<`) are resolved, a plain empty value, `~` or `null` is a null node, and a key written twice in
/// one mapping is an error. Every error is a FormatError that starts with "file:line:column".
class YamlReader {
public:
    /// Parses `text`; `file` is the name that locations and errors carry (none gives "<text>").
    [[nodiscard]] static Node Parse(std::string_view text, std::shared_ptr<const std::string> file = nullptr);
    /// Reads and parses a file; a file that cannot be read is an IoError.
    [[nodiscard]] static Node Read(const std::filesystem::path& path);
};

} // namespace Engine::Content
