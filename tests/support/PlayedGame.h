#pragma once

// The whole game as tests start it: on its own content, in English, with its saved data in a folder of
// the test's; and a script played on it by the headless driver.

#include "app/GameHost.h"
#include "app/drive/DriveScript.h"
#include "app/drive/Driver.h"
#include "platform/device/DataFolders.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace TestSupport {

inline App::LaunchSettings
GameSettings(const std::filesystem::path& data,
             std::filesystem::path content = std::filesystem::path(VANTREL_SOURCE_DIR) / "content") {
    App::LaunchSettings settings;
    settings.contentRoot = std::move(content);
    settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, data);
    settings.locale = "en_US";
    return settings;
}

/// Plays `script` on a game launched with `settings`, until the driver is done and the game has quit;
/// the driver's exit code, and in `output` all it wrote.
inline int PlayScript(App::LaunchSettings settings, const std::string& script, std::string& output) {
    std::ostringstream out;
    std::ostringstream errors;
    int result = 0;
    {
        App::Driver driver(std::move(settings), App::DriveOptions{});
        result = driver.Run(App::ParseDriveScript(script), out, errors);
    }
    output = out.str() + errors.str();
    return result;
}

} // namespace TestSupport
