#pragma once

#include <functional>
#include <string>
#include <vector>

namespace App {

/// One command of a driver script: its words, with quoted texts kept whole, and its line. A command
/// that came from a played script also names that script and its line there.
struct DriveCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> arguments;
    std::string playedFrom;
};

/// Reads the script a `play` line names; it answers the script's text or throws.
using DriveScriptReader = std::function<std::string(const std::string& name)>;

/// Splits a script into commands. `#` starts a comment; blank lines are skipped; "quoted text" is one
/// argument. A quote left open is an error naming its line.
///
/// `play NAME` stands for the commands of the script NAME, read through `reader`, so that scenarios
/// share a played-through start; a script that plays itself, directly or not, is an error.
std::vector<DriveCommand> ParseDriveScript(const std::string& text, const DriveScriptReader& reader = {});

} // namespace App
