#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Application;
}

namespace App {

/// How the base is doing: its people by state, those that have made no progress for a while, and
/// what every area and gate has served since the run began.
struct WorldReport {
    struct Part {
        std::string name; // the area or gate
        std::uint64_t served = 0;
    };
    std::size_t people = 0;
    std::vector<std::pair<std::string, std::size_t>> states; // in the state machine's order
    std::vector<std::string> stuck;                          // "state at (x, z)" of each stuck walker
    std::vector<Part> working;                               // built areas and open gates
    std::size_t objects = 0;
};

/// Seconds a walker may go without changing state or moving a metre before it counts as stuck.
inline constexpr double StuckSeconds = 90;

WorldReport ReadWorld(Engine::Application& app);

/// The report as one line of JSON.
std::string ToJson(const WorldReport& report);

} // namespace App
