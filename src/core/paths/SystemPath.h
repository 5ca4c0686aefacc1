#pragma once

#include "core/paths/RelativePath.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Torvane {

/// The four manipulations of an absolute path class T; each result is checked again as a T.
template <typename T>
class BaseAbsolutePathOf : public BasePath {
public:
    [[nodiscard]] T Append(const BaseRelativePath& relative) const { return T(CombinedText(relative)); }
    [[nodiscard]] T AppendRelativePath(std::string_view text) const { return Append(RelativePath(text)); }
    [[nodiscard]] T CreateTemporary() const { return T(TemporaryText()); }
    /// Throws ArgumentError for the root, which has no folder above it.
    [[nodiscard]] T GetDirectory() const { return T(DirectoryText()); }

protected:
    BaseAbsolutePathOf(char separator, std::string checkedText)
        : BasePath(separator, std::move(checkedText)) {}
};

/// An absolute path of the file system, in its normal form: "." and ".." parts resolved.
class SystemPath final : public BaseAbsolutePathOf<SystemPath> {
public:
    /// A relative text is taken from the process's current folder. Throws ArgumentError for an empty
    /// text or one with characters no path may hold.
    explicit SystemPath(std::string_view text);
    [[nodiscard]] static SystemPath From(const std::filesystem::path& path) {
        return SystemPath(path.native());
    }

    [[nodiscard]] std::string_view ClassName() const override { return "SystemPath"; }
    [[nodiscard]] std::filesystem::path ToFilesystem() const { return std::filesystem::path(PathString()); }

    /// `relative` taken from the process's current folder.
    [[nodiscard]] static SystemPath CreateFullPath(const RelativePath& relative);

    [[nodiscard]] static SystemPath CurrentPath();
    // The folders of the running program (see ApplicationContext); each throws InvalidOperationError
    // when none was given.
    [[nodiscard]] static SystemPath DataPath();
    /// The folder that holds the data folder.
    [[nodiscard]] static SystemPath ProjectPath();
    [[nodiscard]] static SystemPath StreamingAssetsPath();
    [[nodiscard]] static SystemPath TemporaryCachePath();
    /// The "Data" folder of the persistent data folder, made if missing, on every read.
    [[nodiscard]] static SystemPath PersistentDataPath();
    /// The "Logs" folder of the persistent data folder, made if missing, on every read.
    [[nodiscard]] static SystemPath LogPath();
};

} // namespace Torvane
