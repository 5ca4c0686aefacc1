/*
 * Appends lines to a file and renames it aside when the next one would not fit, asking the disk
 * for the size each time instead of keeping a count.
 */
#include "platform/analytics/JsonLinesFile.h"

#include <fstream>
#include <system_error>

namespace Platform {

JsonLinesFile::JsonLinesFile(std::filesystem::path file, std::uintmax_t limit)
    : path(std::move(file)), maxBytes(limit) {}

std::uintmax_t JsonLinesFile::CurrentSize() const {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A file that does not exist yet counts as empty, so it is never rotated.
    return error ? 0 : size;
}

bool JsonLinesFile::Rotate() {
    std::error_code error;
    std::filesystem::rename(path, OlderPath(), error);
    return !error;
}

bool JsonLinesFile::Writable() const {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream probe(path, std::ios::app);
    return static_cast<bool>(probe);
}

bool JsonLinesFile::Append(const std::string& json) {
    const std::uintmax_t lineBytes = json.size() + 1;
    if (lineBytes > maxBytes || json.find('\n') != std::string::npos)
        return false;
    const std::uintmax_t size = CurrentSize();
    // With a limit of 100 and 90 bytes written, a line of 10 with its newline still fits; one of
    // 11 rotates first.
    if (size > 0 && size + lineBytes > maxBytes && !Rotate())
        return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << json << '\n';
    out.flush();
    return static_cast<bool>(out);
}

} // namespace Platform
