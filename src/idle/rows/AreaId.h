#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Template {

/// The places of the base. The declared names are the area names of save keys, tables and menus, and
/// the extra id of per-area upgrades.
enum class AreaId {
    Area_Null = 0,
    Entrance = 1,
    Gate_01 = 2,
    Gate_02 = 3,
    Gate_03 = 4,
    Gate_04 = 5,
    Gate_05 = 6,
    Gate_06 = 7,
    Gate_07 = 8,
    Gate_08 = 9,
    Gate_09 = 10,
    Gate_10 = 11,
    BusStop = 12,
    Area_AquaTraining = 13,
    Area_BombAssembly = 14,
    Area_EjectionSeat = 15,
    Area_Firefighting = 16,
    Area_FreeFalling = 17,
    Area_Gym = 18,
    Area_Gyroscope = 19,
    Area_HelicopterRappel = 20,
    Area_Marshaling = 21,
    Area_Simulator = 22,
    Area_PistolRange = 23,
    Area_PlaneMaintenance = 24,
    Area_DroneFlightSchool = 25,
    Area_AircrewBarracks = 26,
};

inline constexpr int AreaIdCount = 27;

/// The declared name; a value outside the enumeration gives its number.
[[nodiscard]] std::string Name(AreaId area);
[[nodiscard]] std::optional<AreaId> ParseAreaId(std::string_view text);

} // namespace Template
