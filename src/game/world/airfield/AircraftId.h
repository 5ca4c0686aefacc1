#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// The aircraft types, one hangar each. The declared names are the ids of save keys, tables and
/// texts; the values are the ids of hangar notifications.
enum class AircraftId {
    Recon1_Low = 0,
    AirSup1_Strike = 1,
    Bomb1_Precise = 2,
    Invasion1_Para = 3,
    Recon2_High = 4,
    AirSup2_Stealth = 5,
    Bomb2_Carpet = 6,
    Invasion2_Heavy = 7,
    Area_Null = 8,
};
inline constexpr int AircraftIdCount = 9;

/// The declared name; a value outside the enumeration gives its number.
[[nodiscard]] std::string Name(AircraftId id);
[[nodiscard]] std::optional<AircraftId> ParseAircraftId(std::string_view text);

} // namespace Game
