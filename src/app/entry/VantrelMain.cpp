/*
 * Starts the windowed game: parses the options, finds the content folder, fills the launch
 * settings and hands them to a GameHost that the windowed runner drives.
 */
#include "app/AppOptions.h"
#include "app/ContentLocator.h"
#include "app/GameHost.h"
#include "app/WindowedRunner.h"
#include "engine/base/Errors.h"

#include <cstdio>

int main(int argc, char** argv) {
    const App::ParsedOptions parsed = App::ParseOptions(argc, argv);
    // No options means that parsing has already settled how the program ends.
    if (!parsed.options)
        return parsed.exitCode;
    const App::AppOptions& options = *parsed.options;
    const auto content = App::FindContent(App::ExecutablePath());
    if (!content) {
        std::fprintf(stderr, "vantrel: the game's content folder cannot be found beside the program\n");
        return 1;
    }
    try {
        App::LaunchSettings settings;
        settings.contentRoot = *content;
        // An empty data directory is passed as no value, not as an empty path.
        settings.folders = Platform::DataFolders::Resolve(
            Platform::ProcessEnvironment,
            options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
        settings.cloudDir = options.cloudDir;
        settings.deepLink = options.deepLink;
        settings.verbose = options.verbose;
        App::GameHost host(std::move(settings));
        // The host is destroyed on leaving this block, so before an error's message is printed.
        return App::RunWindowed(host, options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vantrel: %s\n", error.what());
        return 1;
    }
}
