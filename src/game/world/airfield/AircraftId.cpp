/*
 * Converts aircraft ids to their declared names and back.
 */
#include "game/world/airfield/AircraftId.h"

#include "engine/types/Register.h"

#include <array>

VANTREL_ENUM(Game::AircraftId, Recon1_Low, AirSup1_Strike, Bomb1_Precise, Invasion1_Para, Recon2_High,
             AirSup2_Stealth, Bomb2_Carpet, Invasion2_Heavy, Area_Null)

namespace Game {

namespace {

// The order must follow the enum values, because both functions use the position in this array as
// the value.
constexpr std::array<std::string_view, AircraftIdCount> names{
    "Recon1_Low",      "AirSup1_Strike", "Bomb1_Precise",   "Invasion1_Para", "Recon2_High",
    "AirSup2_Stealth", "Bomb2_Carpet",   "Invasion2_Heavy", "Area_Null"};

} // namespace

std::string Name(AircraftId id) {
    const auto index = static_cast<int>(id);
    if (index < 0 || index >= AircraftIdCount)
        return std::to_string(index);
    return std::string(names[static_cast<std::size_t>(index)]);
}

// The match is exact, including case; a number that Name returns for an unknown value, such as
// "12", gives nullopt here.
std::optional<AircraftId> ParseAircraftId(std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == text)
            return static_cast<AircraftId>(i);
    return std::nullopt;
}

} // namespace Game
