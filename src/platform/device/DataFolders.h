#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Looks up an environment variable; none when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

/// The process's own environment.
[[nodiscard]] std::optional<std::string> ProcessEnvironment(std::string_view name);

/// Where the game keeps its files.
struct DataFolders {
    std::filesystem::path data;  // preferences and the saved game
    std::filesystem::path state; // logs and analytics: may be lost without harm

    /// `$XDG_DATA_HOME/vantrel` and `$XDG_STATE_HOME/vantrel`, falling back to `~/.local/share` and
    /// `~/.local/state` when a variable is unset or not absolute. A given `dataFolder` replaces both,
    /// state going to its `state/` sub-folder, so that a run on its own folder touches nothing else.
    /// Throws `Engine::InvalidOperationError` when a folder depends on an unknown home.
    [[nodiscard]] static DataFolders Resolve(const EnvironmentLookup& environment,
                                             const std::optional<std::filesystem::path>& dataFolder = {});

    /// Makes both folders (new ones readable by the user alone); throws `Engine::IoError`.
    void Create() const;
};

} // namespace Platform
