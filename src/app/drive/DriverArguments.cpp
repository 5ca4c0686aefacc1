/*
 * Turns the words of one drive command into checked values, keeping no state between calls. An
 * absent optional word yields a default, while a malformed one throws Failure quoting it.
 */
#include "app/drive/DriverArguments.h"

#include "engine/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace App {

namespace {

bool IsOperator(const std::string& word) {
    return word == "==" || word == "!=" || word == "<" || word == "<=" || word == ">" || word == ">=";
}

} // namespace

double Seconds(const DriveCommand& command, std::size_t index, double fallback) {
    if (command.arguments.size() <= index)
        return fallback;
    double value = 0;
    // The negated >= also refuses NaN, which fails every ordered comparison; isfinite then refuses
    // infinity.
    if (!Engine::TryParseDouble(command.arguments[index], value) || !(value >= 0) || !std::isfinite(value))
        throw Failure(fmt::format("'{}' is not a number of seconds", command.arguments[index]));
    return value;
}

std::uint64_t Seed(const DriveCommand& command, std::size_t index) {
    std::uint64_t seed = 1;
    if (command.arguments.size() > index) {
        const std::string& word = command.arguments[index];
        // Parsing as unsigned refuses a minus sign, and a value beyond 64 bits fails too.
        if (std::from_chars(word.data(), word.data() + word.size(), seed).ec != std::errc())
            throw Failure(fmt::format("'{}' is not a seed", word));
    }
    return seed;
}

void Expect(const DriveCommand& command, std::size_t count) {
    if (command.arguments.size() < count)
        throw Failure(fmt::format("{} needs {} argument{}", command.name, count, count == 1 ? "" : "s"));
}

std::size_t OperatorIndex(const DriveCommand& command) {
    const auto& words = command.arguments;
    // The bounds keep a word on each side of the operator, so 0 is free to mean none: {money, >=,
    // 100} gives 1, {money, >=} gives 0.
    for (std::size_t i = 1; i + 1 < words.size(); ++i)
        if (IsOperator(words[i]))
            return i;
    return 0;
}

bool IsComparison(const DriveCommand& command) { return OperatorIndex(command) > 0; }

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    // No space is added while the text is still empty, so the result never gains a leading one.
    for (const std::string& word : words)
        text += (text.empty() ? "" : " ") + word;
    return text;
}

} // namespace App
