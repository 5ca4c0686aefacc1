/*
 * Answers the war map's geometry questions from plain values: which markers reinforce a mission,
 * where a flying aircraft is and which sprite a mission type uses. Nothing is stored between calls
 * and the scene is not touched, so the same input gives the same result.
 */
#include "game/war/WarMapLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

namespace Game::WarMapLayout {

std::vector<std::size_t> Reinforcers(const std::vector<Spot>& spots, std::size_t target, float screenWidth) {
    std::vector<std::size_t> found;
    if (target >= spots.size() || screenWidth <= 0)
        return found;
    // On a screen 540 wide this is 0.5, so markers 150 pixels apart are 300 units apart and still
    // in range, as only a greater distance is refused.
    const float perUnit = screenWidth / ReferenceWidth;
    const Spot& aim = spots[target];
    for (const Spot& own : spots) {
        if (own.id != aim.id || own.areaId != aim.areaId)
            continue;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const Spot& other = spots[i];
            // Markers with the target's own id are passed over even when they belong to another
            // area.
            if (other.id == aim.id || !other.reinforces)
                continue;
            if (glm::distance(own.position, other.position) / perUnit > ReinforcementRange)
                continue;
            // Two markers of the target may both stand near one unit; it still comes once.
            if (std::find(found.begin(), found.end(), i) == found.end())
                found.push_back(i);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

FlightPose Flight(glm::vec2 from, glm::vec2 to, float progress) {
    const float share = std::clamp(progress, 0.0f, 1.0f);
    const glm::vec2 way = to - from;
    // Straight up gives 90 degrees. With no distance to fly there is no direction, so the angle is
    // 0.
    const float angle =
        (way.x == 0 && way.y == 0) ? 0.0f : std::atan2(way.y, way.x) * 180.0f / std::numbers::pi_v<float>;
    return {from + way * share, angle};
}

std::string MissionSprite(MissionType type) {
    switch (type) {
    case MissionType::Rec_LowAltitude:
    case MissionType::Rec_HighAltitude:
        return "war_recon";
    case MissionType::Atk_BasicFighters:
    case MissionType::Atk_AdvFighters:
        return "war_fighters";
    case MissionType::Atk_BasicFighterAirfield:
    case MissionType::Atk_AdvFighterAirfield:
        return "war_airbase";
    case MissionType::Atk_LightInfantry:
        return "war_infantry";
    case MissionType::Atk_HeavyTanks:
        return "war_tanks";
    case MissionType::Atk_LightInfantryBase:
    case MissionType::Atk_HeavyTankBase:
        return "war_camp";
    case MissionType::Cap_City:
        return "war_city";
    case MissionType::Cap_CapitalCity:
        return "war_capital";
    }
    // Reached only by a value outside the listed types.
    return "war_city";
}

} // namespace Game::WarMapLayout
