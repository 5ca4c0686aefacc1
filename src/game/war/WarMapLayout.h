#pragma once

#include "game/war/WarTypes.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Game::WarMapLayout {

/// How far a reinforcing unit reaches, in layout units of the 1080-wide screen.
inline constexpr float ReinforcementRange = 300;
inline constexpr float ReferenceWidth = 1080;
/// The size every land is drawn at. Reach is measured on the land as drawn, so a short screen that
/// shows the land smaller plays the same war.
inline constexpr glm::vec2 DrawnLand{1080, 1390};

/// A mission's marker as the reinforcement rule sees it.
struct Spot {
    MissionId id = MissionId::Null;
    std::string areaId;
    bool reinforces = false; // a unit that can come to its neighbours' help
    glm::vec2 position{0};   // screen pixels
};

/// The markers that reinforce the mission of `target`: every other mission, in any area, whose
/// marker reinforces and stands within its range of a marker of the target's id and area. The
/// range is measured on a 1080-wide screen, so distances in pixels are divided by the screen's
/// width over 1080. Each reinforcing marker is listed once, in marker order.
[[nodiscard]] std::vector<std::size_t> Reinforcers(const std::vector<Spot>& spots, std::size_t target,
                                                   float screenWidth);

/// Where an aircraft flying from `from` to `to` is after `progress` (0 to 1, held to that range)
/// of its flight, and the angle of its nose in degrees, counter-clockwise from the screen's right.
struct FlightPose {
    glm::vec2 position{0};
    float angle = 0;
};
[[nodiscard]] FlightPose Flight(glm::vec2 from, glm::vec2 to, float progress);

/// The marker sprite that shows a kind of mission on the map.
[[nodiscard]] std::string MissionSprite(MissionType type);

} // namespace Game::WarMapLayout
