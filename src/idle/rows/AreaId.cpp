/*
 * Turns area ids into their declared names and back through one constant table. Name indexes the
 * table with the enum value, while ParseAreaId searches it and returns the position as the id, so
 * both depend on the table standing in enum order. No state changes after compile time, so calls
 * need no order.
 */
#include "idle/rows/AreaId.h"

#include "engine/types/Register.h"

#include <array>

// A new area goes into the enum, this list, areaNames and AreaIdCount together.
VANTREL_ENUM(Template::AreaId, Area_Null, Entrance, Gate_01, Gate_02, Gate_03, Gate_04, Gate_05, Gate_06,
             Gate_07, Gate_08, Gate_09, Gate_10, BusStop, Area_AquaTraining, Area_BombAssembly,
             Area_EjectionSeat, Area_Firefighting, Area_FreeFalling, Area_Gym, Area_Gyroscope,
             Area_HelicopterRappel, Area_Marshaling, Area_Simulator, Area_PistolRange, Area_PlaneMaintenance,
             Area_DroneFlightSchool, Area_AircrewBarracks)

namespace Template {

namespace {

// The position is the id: BusStop is 12 and stands at index 12. Extra names fail to compile, but a
// missing one only leaves a blank last entry and shifts the names after the gap.
constexpr std::array<std::string_view, AreaIdCount> areaNames{"Area_Null",
                                                              "Entrance",
                                                              "Gate_01",
                                                              "Gate_02",
                                                              "Gate_03",
                                                              "Gate_04",
                                                              "Gate_05",
                                                              "Gate_06",
                                                              "Gate_07",
                                                              "Gate_08",
                                                              "Gate_09",
                                                              "Gate_10",
                                                              "BusStop",
                                                              "Area_AquaTraining",
                                                              "Area_BombAssembly",
                                                              "Area_EjectionSeat",
                                                              "Area_Firefighting",
                                                              "Area_FreeFalling",
                                                              "Area_Gym",
                                                              "Area_Gyroscope",
                                                              "Area_HelicopterRappel",
                                                              "Area_Marshaling",
                                                              "Area_Simulator",
                                                              "Area_PistolRange",
                                                              "Area_PlaneMaintenance",
                                                              "Area_DroneFlightSchool",
                                                              "Area_AircrewBarracks"};

} // namespace

std::string Name(AreaId area) {
    const int index = static_cast<int>(area);
    // The index stays signed so that a negative value fails here before the cast to size_t. 26
    // gives Area_AircrewBarracks, 27 gives the text 27.
    if (index >= 0 && index < AreaIdCount)
        return std::string(areaNames[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

// The match is exact and case-sensitive, so gate_01 finds nothing. Area_Null is a successful
// result, distinct from nullopt, and the number text that Name gives for an unknown value does not
// parse back.
std::optional<AreaId> ParseAreaId(std::string_view text) {
    for (std::size_t i = 0; i < areaNames.size(); ++i)
        if (areaNames[i] == text)
            return static_cast<AreaId>(i);
    return std::nullopt;
}

} // namespace Template
