/*
 * Turns script text into one flat list of commands, so that whoever runs them never meets a nested
 * script. Each line is split into words and then either becomes a command or, for `play`, gives
 * way to the commands of the script it names, parsed by the same function one level down. The
 * names being played travel down with the calls, which is how a loop is found. A failure is thrown
 * as a format error and gains a line number and script name at each level it passes.
 */
#include "app/drive/DriveScript.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>
#include <utility>

namespace App {

namespace {

// A quote may open inside a word and does not end it: `a"b c"d` is the one word `ab cd`.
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
            // Setting inWord here makes `""` count as an empty argument; without it the pair would
            // vanish.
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

void Parse(const std::string& text, const DriveScriptReader& reader, std::vector<std::string>& playing,
           std::vector<DriveCommand>& commands) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::vector<std::string> words = SplitWords(line, number);
        if (words.empty())
            continue;
        if (words.front() != "play") {
            DriveCommand command{number, words.front(), {}, {}};
            command.arguments.assign(words.begin() + 1, words.end());
            commands.push_back(std::move(command));
            continue;
        }
        if (words.size() != 2 || !reader)
            throw Engine::FormatError(fmt::format("line {}: play takes the name of one script", number));
        const std::string& name = words[1];
        if (std::find(playing.begin(), playing.end(), name) != playing.end())
            throw Engine::FormatError(fmt::format("line {}: {} plays itself", number, name));
        std::vector<DriveCommand> played;
        playing.push_back(name);
        try {
            Parse(reader(name), reader, playing, played);
        } catch (const std::exception& error) {
            throw Engine::FormatError(fmt::format("line {}: in {}: {}", number, name, error.what()));
        }
        // Only names still being played stay listed, so one script may be played twice in a row.
        playing.pop_back();
        for (DriveCommand& command : played) {
            command.playedFrom = fmt::format("{} line {}", name, command.line) +
                                 (command.playedFrom.empty() ? "" : ", " + command.playedFrom);
            command.line = number;
            commands.push_back(std::move(command));
        }
    }
}

} // namespace

std::vector<DriveCommand> ParseDriveScript(const std::string& text, const DriveScriptReader& reader) {
    std::vector<DriveCommand> commands;
    std::vector<std::string> playing;
    Parse(text, reader, playing, commands);
    return commands;
}

} // namespace App
