#pragma once

#include <filesystem>
#include <optional>

namespace App {

/// Where the game's content folder lies, found from the program's own place so that it starts from
/// any working folder: beside the build tree, or in the installed share folder.
std::optional<std::filesystem::path> FindContent(const std::filesystem::path& executable);

/// The running program's own file.
std::filesystem::path ExecutablePath();

} // namespace App
