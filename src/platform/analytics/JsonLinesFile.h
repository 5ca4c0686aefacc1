#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

/// A log of one JSON document per line, bounded in size: when a line would take the file past its
/// limit, the file becomes the one older generation (its name with ".1" added, replacing the one
/// before) and a new file starts. So the two files together never hold more than twice the limit.
class JsonLinesFile {
public:
    /// The folder is made when the first line is written.
    JsonLinesFile(std::filesystem::path path, std::uintmax_t maxBytes);

    /// Appends `json` (one line, without its newline) and flushes it. False, writing nothing, when
    /// the line alone is over the limit or the file cannot be written.
    bool Append(const std::string& json);
    /// Whether lines can be written where the file lies.
    [[nodiscard]] bool Writable() const;

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }
    [[nodiscard]] std::filesystem::path OlderPath() const { return path.string() + ".1"; }
    [[nodiscard]] std::uintmax_t MaxBytes() const { return maxBytes; }

private:
    [[nodiscard]] std::uintmax_t CurrentSize() const;
    bool Rotate();

    std::filesystem::path path;
    std::uintmax_t maxBytes;
};

} // namespace Platform
