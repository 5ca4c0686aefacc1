#pragma once

#include "core/config/ApplicationConfiguration.h"
#include "core/paths/RelativePath.h"

#include <string>

namespace Torvane {

/// Build-time facts of the running game, from the configuration asset "Configuration/AppConfig" in the
/// content, and the package identifier and version of the program.
///
/// The asset is loaded at the first read and kept by the application context for the run; it is loaded
/// again only if the engine destroyed it. Without a context nothing is kept.
class ApplicationHelper {
public:
    /// The content path of the configuration asset.
    [[nodiscard]] static ResourcesPath AssetResourcesPath() {
        return ResourcesPath("Resources/Configuration/AppConfig.asset");
    }

    /// The kept configuration, loaded when there is none. Throws KeyNotFoundError when the content has
    /// no such asset (and keeps nothing, so every read tries again).
    [[nodiscard]] static ApplicationConfiguration& Configuration();
    [[nodiscard]] static ApplicationConfiguration& LoadConfiguration();

    [[nodiscard]] static ApplicationConfiguration::Platform CurrentPlatform() {
        return Configuration().CurrentPlatform;
    }
    [[nodiscard]] static std::int32_t CurrentPlatformIndex() { return Configuration().CurrentPlatformIndex; }
    [[nodiscard]] static const std::string& CurrentPlatformName() {
        return Configuration().CurrentPlatformName;
    }
    [[nodiscard]] static const std::string& CurrentBranch() { return Configuration().branch; }
    [[nodiscard]] static const std::string& CurrentCommitHash() { return Configuration().commitHash; }

    /// From the application context; the build's own values without one.
    [[nodiscard]] static std::string BundleIdentifier();
    [[nodiscard]] static std::string BundleVersion();
    [[nodiscard]] static std::string ProductName();
    /// Always throws NotSupportedError: the build number is known only to the installed package.
    [[nodiscard]] static std::string BuildNumber();
};

} // namespace Torvane
