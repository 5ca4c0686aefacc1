#pragma once

#include <string>
#include <vector>

namespace App {

/// One command of a driver script: its words, with quoted texts kept whole, and its line.
struct DriveCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> arguments;
};

/// Splits a script into commands. `#` starts a comment; blank lines are skipped; "quoted text" is one
/// argument. A quote left open is an error naming its line.
std::vector<DriveCommand> ParseDriveScript(const std::string& text);

} // namespace App
