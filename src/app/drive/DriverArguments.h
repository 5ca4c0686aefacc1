#pragma once

#include "app/drive/DriveScript.h"
#include "engine/base/Errors.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// How the driver reads the words of a command; shared by the files that carry out its commands.
namespace App {

/// A command that cannot be carried out, or a check that does not hold: it ends the run.
class Failure : public Engine::Error {
public:
    using Engine::Error::Error;
};

/// The argument at `index` as a number of seconds (at least 0), or `fallback` when the command gives none.
[[nodiscard]] double Seconds(const DriveCommand& command, std::size_t index, double fallback);

/// A seed of random input; 1 when the command gives none.
[[nodiscard]] std::uint64_t Seed(const DriveCommand& command, std::size_t index);

/// Throws unless the command has at least `count` arguments.
void Expect(const DriveCommand& command, std::size_t count);

/// Where the comparison's operator is in `expect QUESTION OP VALUE` or `until QUESTION OP VALUE [S]`;
/// 0 when there is none.
[[nodiscard]] std::size_t OperatorIndex(const DriveCommand& command);

[[nodiscard]] bool IsComparison(const DriveCommand& command);

[[nodiscard]] std::string Joined(const std::vector<std::string>& words);

} // namespace App
