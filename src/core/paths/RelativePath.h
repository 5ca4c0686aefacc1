#pragma once

#include "core/paths/BasePath.h"

#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

/// The four manipulations of a relative path class T; each result is checked again as a T.
template <typename T>
class BaseRelativePathOf : public BaseRelativePath {
public:
    [[nodiscard]] T Append(const BaseRelativePath& relative) const { return T(CombinedText(relative)); }
    [[nodiscard]] T AppendRelativePath(std::string_view text) const;
    [[nodiscard]] T CreateTemporary() const { return T(TemporaryText()); }
    [[nodiscard]] T GetDirectory() const { return T(DirectoryText()); }

protected:
    BaseRelativePathOf(std::string_view text, std::string_view className)
        : BaseRelativePath(LinuxDirectorySeparator,
                           ValidateAndFixupPathString(text, LinuxDirectorySeparator, className, false)) {}
};

/// A path relative to a folder, always with "/" between its parts.
class RelativePath final : public BaseRelativePathOf<RelativePath> {
public:
    static constexpr char platformDirectorySeparator = LinuxDirectorySeparator;

    explicit RelativePath(std::string_view text = {}) : BaseRelativePathOf(text, "RelativePath") {}
    /// The folder names joined with "/".
    explicit RelativePath(const std::vector<std::string>& folders);

    [[nodiscard]] std::string_view ClassName() const override { return "RelativePath"; }
};

template <typename T>
T BaseRelativePathOf<T>::AppendRelativePath(std::string_view text) const {
    return Append(RelativePath(text));
}

/// A path in the engine's own "/" convention, such as "Resources/Configuration/AppConfig.asset".
class EnginePath : public BaseRelativePathOf<EnginePath> {
public:
    explicit EnginePath(std::string_view text = {}) : BaseRelativePathOf(text, "EnginePath") {}
    [[nodiscard]] std::string_view ClassName() const override { return "EnginePath"; }
};

/// An engine path inside a folder named Resources, which the content loads by the name below it.
class ResourcesPath final : public EnginePath {
public:
    static constexpr std::string_view resourcesString = "resources";

    explicit ResourcesPath(std::string_view text) : EnginePath(text) {}
    [[nodiscard]] std::string_view ClassName() const override { return "ResourcesPath"; }
    [[nodiscard]] ResourcesPath GetDirectory() const { return ResourcesPath(DirectoryText()); }

    class Manipulator {
    public:
        /// The name below the innermost Resources folder, without extension:
        /// "Resources/Configuration/AppConfig.asset" gives "Configuration/AppConfig". Throws
        /// InvalidOperationError when there is no Resources folder.
        [[nodiscard]] static std::string GetAsString(const ResourcesPath& path);
    };
};

} // namespace Torvane
