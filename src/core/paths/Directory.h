#pragma once

#include "core/paths/SystemPath.h"

#include <string_view>
#include <vector>

namespace Torvane {

/// Folder operations on system paths. Failures of the file system throw IoError.
class Directory {
public:
    enum class SearchOption : std::int32_t { AllDirectories = 0, TopDirectoryOnly = 1 };

    [[nodiscard]] static bool Exists(const SystemPath& path);
    /// Makes the folder and its missing parents unless it exists.
    static void EnsureExists(const SystemPath& path);
    static void CreateDirectory(const SystemPath& path);
    /// Deletes an empty folder.
    static void Delete(const SystemPath& path);
    /// Deletes the folder, with everything in it when `recursive`.
    static void Delete(const SystemPath& path, bool recursive);

    /// The sub-folders or the files directly in the folder, ordered by name.
    [[nodiscard]] static std::vector<SystemPath> GetDirectories(const SystemPath& path);
    [[nodiscard]] static std::vector<SystemPath> GetFiles(const SystemPath& path);
    /// Those whose names match the wildcard `searchPattern` ("*" any run, "?" any one character), in
    /// the folder alone or in the whole tree below it. Throws InvalidOperationError for an unknown
    /// option.
    [[nodiscard]] static std::vector<SystemPath>
    GetDirectories(const SystemPath& path, std::string_view searchPattern, SearchOption option);
    [[nodiscard]] static std::vector<SystemPath>
    GetFiles(const SystemPath& path, std::string_view searchPattern, SearchOption option);
};

} // namespace Torvane
