/*
 * Plays the game from a script with no window and turns the outcome into an exit code. Options are
 * parsed first, the screen size and content folder are checked next, and the script is parsed
 * before a data folder is chosen and the driver runs. A malformed size exits with 2, and missing
 * content or an exception caught around the run exits with 1. Otherwise the driver's own result is
 * returned.
 */
#include "app/AppOptions.h"
#include "app/ContentLocator.h"
#include "app/drive/Driver.h"
#include "engine/base/Errors.h"
#include "engine/text/NumberFormat.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

// Takes the whole text at once; "-" reads standard input to its end. An empty source gives an
// empty string, since inserting nothing only sets a fail flag on the stream and str() still works.
std::string ReadScript(const std::string& path) {
    std::ostringstream text;
    if (path == "-") {
        text << std::cin.rdbuf();
        return text.str();
    }
    std::ifstream file(path);
    if (!file)
        throw Engine::IoError("cannot read the script " + path);
    text << file.rdbuf();
    return text.str();
}

/// A fresh folder for a run that was given none; removed at the end.
std::filesystem::path TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-drive-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern must be writable and
    // afterwards holds the name of the created folder.
    if (!mkdtemp(pattern.data()))
        throw Engine::IoError("cannot make a temporary data folder");
    return pattern;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli("Plays Vantrel with no window, on virtual clocks, from a script.", "vantrel-drive");
    std::string dataDir, size = "540x960", locale = "en_US", script;
    std::uint64_t seed = 1;
    bool verbose = false;
    cli.add_option("--data-dir", dataDir, "Folder of the saved game (default: a new temporary one)");
    cli.add_option("--seed", seed, "Seed of the game's random source");
    cli.add_option("--size", size, "Screen size in pixels, as 540x960");
    cli.add_option("--locale", locale, "The device's language and region, as en_US or de_DE");
    cli.add_flag("--verbose", verbose, "Print every error the game recovers from");
    cli.add_option("script", script, "The script, or - for standard input")->required();
    CLI11_PARSE(cli, argc, argv);

    App::DriveOptions options;
    if (!App::ParseSize(size, options.width, options.height)) {
        std::cerr << "--size takes WIDTHxHEIGHT, as 540x960\n";
        return 2;
    }
    const auto content = App::FindContent(App::ExecutablePath());
    if (!content) {
        std::cerr << "vantrel-drive: the game's content folder cannot be found beside the program\n";
        return 1;
    }
    try {
        // The scripts a scenario plays are named from the scenario's own folder.
        const std::filesystem::path folder =
            script == "-" ? std::filesystem::current_path() : std::filesystem::path(script).parent_path();
        // Inside scripts/a.txt the name b.txt is read as scripts/b.txt. Parsing comes before the
        // data folder is chosen, so an unreadable script creates none.
        const auto commands = App::ParseDriveScript(ReadScript(script), [&](const std::string& name) {
            return ReadScript((folder / name).string());
        });
        const bool temporary = dataDir.empty();
        const std::filesystem::path dataFolder =
            temporary ? TemporaryDataFolder() : std::filesystem::path(dataDir);
        App::LaunchSettings settings;
        settings.contentRoot = *content;
        settings.folders = Platform::DataFolders::Resolve(Platform::ProcessEnvironment, dataFolder);
        settings.seed = seed;
        settings.verbose = verbose;
        settings.locale = locale;
        settings.screenWidth = options.width;
        settings.screenHeight = options.height;
        int result = 0;
        {
            // The inner block destroys the driver before a temporary folder is deleted. The
            // settings are moved from here, so they must not be read afterwards.
            App::Driver driver(std::move(settings), options);
            result = driver.Run(commands, std::cout, std::cerr);
        }
        if (temporary)
            std::filesystem::remove_all(dataFolder);
        return result;
    } catch (const std::exception& error) {
        std::cerr << "vantrel-drive: " << error.what() << "\n";
        return 1;
    }
}
