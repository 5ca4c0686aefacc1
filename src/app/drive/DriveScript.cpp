#include "app/drive/DriveScript.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>
#include <sstream>
#include <utility>

namespace App {

namespace {

std::vector<std::string> SplitWords(const std::string& line, int number) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : line) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            quoted = inWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        throw Engine::FormatError(fmt::format("line {}: a quote is left open", number));
    if (inWord)
        words.push_back(word);
    return words;
}

} // namespace

std::vector<DriveCommand> ParseDriveScript(const std::string& text) {
    std::vector<DriveCommand> commands;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<std::string> words = SplitWords(line, number);
        if (words.empty())
            continue;
        DriveCommand command{number, words.front(), {}};
        command.arguments.assign(words.begin() + 1, words.end());
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace App
