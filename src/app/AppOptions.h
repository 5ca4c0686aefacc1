#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App {

/// What the player (or a developer) asked for on the command line.
struct AppOptions {
    std::filesystem::path dataDir;  // empty: the XDG data folder
    std::filesystem::path cloudDir; // empty: no cloud save
    int width = 0;                  // 0: fit the screen
    int height = 0;
    bool verbose = false;
    std::string deepLink;
};

/// The result of reading the command line: options to run with, or an exit code after printing
/// help, the version or an error.
struct ParsedOptions {
    std::optional<AppOptions> options;
    int exitCode = 0;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);

/// "540x960" into width and height; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height);

} // namespace App
