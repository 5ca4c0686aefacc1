#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {
class Clock;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// The saved state of a construction, shared by buildings and hangars: whether it is finished, and
/// when it started in local ticks (100 ns since 0001-01-01, local time) as decimal text.
namespace ConstructionKeys {

[[nodiscard]] inline std::string Built(std::string_view name) { return std::string(name) + "_built"; }
[[nodiscard]] inline std::string Time(std::string_view name) { return std::string(name) + "_time"; }

/// The local clock's now in ticks.
[[nodiscard]] std::int64_t LocalTicks(const Engine::Clock& clock);
/// Seconds from one tick count to another.
[[nodiscard]] double SecondsBetween(std::int64_t from, std::int64_t to);
/// The stored text as ticks; 0 for text that is not a whole number.
[[nodiscard]] std::int64_t ParseTicks(const std::string& text);
/// Gems that finish a construction with `remainingSeconds` left: whole minutes times the cost base,
/// rounded up, in single precision.
[[nodiscard]] int RushCost(double remainingSeconds, int costBase);
/// Whether the economy's experiment builds unlocked areas and hangars over time.
[[nodiscard]] bool ModeOn(Template::IdleTemplateGameManager& economy);

} // namespace ConstructionKeys

} // namespace Game
