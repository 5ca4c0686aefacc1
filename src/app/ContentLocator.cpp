/*
 * Finds the content folder by trying places relative to the executable, then an environment
 * variable, and returns nothing when none of them is a folder.
 */
#include "app/ContentLocator.h"

#include <cstdlib>
#include <system_error>

namespace App {

std::filesystem::path ExecutablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::optional<std::filesystem::path> FindContent(const std::filesystem::path& executable) {
    const std::filesystem::path bin = executable.parent_path();
    // The build tree keeps programs in build/<preset>/bin; an installation in <prefix>/bin.
    const std::filesystem::path candidates[] = {
        bin / "../../../content",
        bin / "../share/vantrel/content",
    };
    // The first match wins. With the program in /src/build/debug/bin the first candidate is
    // /src/content. Taking an error code makes a missing folder a plain false instead of an
    // exception.
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate / "scenes", error))
            return std::filesystem::weakly_canonical(candidate, error);
    }
    if (const char* fromEnvironment = std::getenv("VANTREL_CONTENT_DIR"))
        if (std::filesystem::is_directory(fromEnvironment))
            return std::filesystem::path(fromEnvironment);
    return std::nullopt;
}

} // namespace App
