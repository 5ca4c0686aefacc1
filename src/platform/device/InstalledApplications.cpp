/*
 * Searches the desktop's data folders for an entry file, the user's folder first, and stops at the
 * first match. The identifier is checked before it becomes part of a path, so it cannot contain a
 * separator or lead to another folder.
 */
#include "platform/device/InstalledApplications.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace Platform {

namespace {

bool IsPlainName(std::string_view identifier) {
    return !identifier.empty() && identifier.front() != '.' &&
           std::all_of(identifier.begin(), identifier.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
           });
}

std::vector<std::filesystem::path> DataDirectories(const EnvironmentLookup& environment) {
    std::vector<std::filesystem::path> folders;
    const auto home = environment("XDG_DATA_HOME");
    // A relative value counts as unset; without a usable HOME either, the user's folder is simply
    // left out.
    if (home && std::filesystem::path(*home).is_absolute())
        folders.emplace_back(*home);
    else if (const auto user = environment("HOME"); user && !user->empty())
        folders.push_back(std::filesystem::path(*user) / ".local/share");
    const auto shared = environment("XDG_DATA_DIRS");
    const std::string list = shared && !shared->empty() ? *shared : "/usr/local/share:/usr/share";
    // For "/a:/b" the pieces start at 0 and 3; the last end is the length 5, so start becomes 6
    // and the loop stops.
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(':', start), list.size());
        const std::filesystem::path folder = list.substr(start, end - start);
        // Drops relative pieces and the empty ones that a doubled or trailing colon leaves.
        if (folder.is_absolute())
            folders.push_back(folder);
        start = end + 1;
    }
    return folders;
}

} // namespace

bool IsApplicationInstalled(std::string_view identifier, const EnvironmentLookup& environment) {
    if (!IsPlainName(identifier))
        return false;
    const std::string entry = std::string(identifier) + ".desktop";
    for (const std::filesystem::path& folder : DataDirectories(environment)) {
        std::error_code error;
        // With the error code, a missing or unreadable folder counts as no match instead of
        // throwing.
        if (std::filesystem::is_regular_file(folder / "applications" / entry, error))
            return true;
    }
    return false;
}

} // namespace Platform
