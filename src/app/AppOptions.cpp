/*
 * Turns the command line into either options to run with or an exit code. CLI11 fills the options
 * in place, except the window size, which arrives as text and goes through a stricter check once
 * parsing has succeeded.
 */
#include "app/AppOptions.h"

#include "engine/base/Version.h"

#include <CLI/CLI.hpp>
#include <charconv>

namespace App {

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    const char* begin = text.data();
    const auto [widthEnd, widthError] = std::from_chars(begin, begin + x, width);
    const auto [heightEnd, heightError] = std::from_chars(begin + x + 1, begin + text.size(), height);
    // Each number must end exactly where its half ends, so trailing text fails: in 540x960x2 the
    // height stops at the second x. A false result may still have written width or height.
    return widthError == std::errc() && heightError == std::errc() && widthEnd == begin + x &&
           heightEnd == begin + text.size() && width > 0 && height > 0 && width <= 16384 && height <= 16384;
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    CLI::App cli("Vantrel: recruits train on a busy little base, crew aircraft and win a campaign.",
                 "vantrel");
    AppOptions options;
    std::string size;
    cli.set_version_flag("--version", std::string("Vantrel ") + Engine::Version);
    cli.add_option("--data-dir", options.dataDir, "Folder of the saved game and settings");
    cli.add_option("--cloud-dir", options.cloudDir, "Folder that stands in for the cloud save");
    cli.add_option("--size", size, "Window size in pixels, as 540x960");
    cli.add_flag("--verbose", options.verbose, "Print every error the game recovers from");
    cli.add_option("link", options.deepLink, "A link into the game to open");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for help and version too; exit prints what is due and returns the code,
        // zero for those two.
        return {std::nullopt, cli.exit(error)};
    }
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT in pixels, as 540x960, not '%s'\n", size.c_str());
        return {std::nullopt, 2};
    }
    return {options, 0};
}

} // namespace App
