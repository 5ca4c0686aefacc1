/*
 * Registers the war's enumerations and turns five of them into text, three of them back again.
 * Each table lists the names in the order of the enumerators, so a value is its own index: NameIn
 * looks up by index and ParseIn searches for the index. The public functions only choose the table
 * and the enumeration. Header, registration and table therefore have to change together, or names
 * shift to the wrong values.
 */
#include "game/war/WarTypes.h"

#include "engine/types/Register.h"

#include <array>
#include <cctype>

// The names are spelled here a second time besides the tables below. A new enumerator needs an
// entry in both, and a higher count in the header.
VANTREL_ENUM(Game::MissionId, Null, M_Cap_CapitalCity_Tutorial, M_Rec_Low_01_PreRecon,
             M_Atk_BasicFighters_01_PreRecon, M_Atk_BasicFighterAirfield_01_PreRecon,
             M_Atk_LightInfantry_01_PreRecon, M_Atk_LightInfantryBase_01_PreRecon, M_Cap_City_01_PreRecon,
             M_Cap_CapitalCity_01_PreRecon, M_Rec_Low_01, M_Rec_High_01, M_Atk_BasicFighters_01,
             M_Attk_AdvFighters_01, M_Atk_BasicFighterAirfield_01, M_Attk_AdvFighterAirfield_01,
             M_Atk_LightInfantry_01, M_Atk_HeavyTanks_01, M_Atk_LightInfantryBase_01, M_Atk_HeavyTankBase_01,
             M_Cap_City_01, M_Cap_CapitalCity_01, M_Cap_CapitalCity_01_Light, M_Cap_CapitalCity_Tutorial_02,
             M_Cap_City_01_Tutorial_02, M_Atk_BasicFighters_01_Tutorial_02)
VANTREL_ENUM(Game::MissionType, Rec_LowAltitude, Rec_HighAltitude, Atk_BasicFighters, Atk_AdvFighters,
             Atk_BasicFighterAirfield, Atk_AdvFighterAirfield, Atk_LightInfantry, Atk_HeavyTanks,
             Atk_LightInfantryBase, Atk_HeavyTankBase, Cap_City, Cap_CapitalCity)
VANTREL_ENUM(Game::DefenderId, BasicFighters, AdvFighters, LightGround, HeavyGround)
VANTREL_ENUM(Game::MissionState, Hidden, Revealed, Deployed, AtMission, Replenishing, Complete, Removed)
VANTREL_ENUM(Game::WarTutorialState, WaitingToBegin, BuyFirstPlane, PressWarButton, BeginFirstWar,
             BeginFirstMission, Complete)
VANTREL_ENUM(Game::WarMenuState, None, WarList, Map, Dispatch, DispatchMission)
VANTREL_ENUM(Game::WarMenuDialogState, None, Objectives, Battle, Abort, DispatchRackup)
VANTREL_ENUM(Game::DispatchCellState, Available, OnMission, MissionComplete)

namespace Game {

namespace {

// Position is the value: "M_Rec_Low_01" stands at index 9, as MissionId has it. One name too many
// does not compile, but one too few does, leaving an empty view at the end that ParseIn would
// match with empty text. Keep the mix of "M_Atk_" and "M_Attk_": tables and saves use these
// spellings.
constexpr std::array<std::string_view, MissionIdCount> missionIds{"Null",
                                                                  "M_Cap_CapitalCity_Tutorial",
                                                                  "M_Rec_Low_01_PreRecon",
                                                                  "M_Atk_BasicFighters_01_PreRecon",
                                                                  "M_Atk_BasicFighterAirfield_01_PreRecon",
                                                                  "M_Atk_LightInfantry_01_PreRecon",
                                                                  "M_Atk_LightInfantryBase_01_PreRecon",
                                                                  "M_Cap_City_01_PreRecon",
                                                                  "M_Cap_CapitalCity_01_PreRecon",
                                                                  "M_Rec_Low_01",
                                                                  "M_Rec_High_01",
                                                                  "M_Atk_BasicFighters_01",
                                                                  "M_Attk_AdvFighters_01",
                                                                  "M_Atk_BasicFighterAirfield_01",
                                                                  "M_Attk_AdvFighterAirfield_01",
                                                                  "M_Atk_LightInfantry_01",
                                                                  "M_Atk_HeavyTanks_01",
                                                                  "M_Atk_LightInfantryBase_01",
                                                                  "M_Atk_HeavyTankBase_01",
                                                                  "M_Cap_City_01",
                                                                  "M_Cap_CapitalCity_01",
                                                                  "M_Cap_CapitalCity_01_Light",
                                                                  "M_Cap_CapitalCity_Tutorial_02",
                                                                  "M_Cap_City_01_Tutorial_02",
                                                                  "M_Atk_BasicFighters_01_Tutorial_02"};
constexpr std::array<std::string_view, MissionTypeCount> missionTypes{
    "Rec_LowAltitude",          "Rec_HighAltitude",       "Atk_BasicFighters", "Atk_AdvFighters",
    "Atk_BasicFighterAirfield", "Atk_AdvFighterAirfield", "Atk_LightInfantry", "Atk_HeavyTanks",
    "Atk_LightInfantryBase",    "Atk_HeavyTankBase",      "Cap_City",          "Cap_CapitalCity"};
constexpr std::array<std::string_view, DefenderIdCount> defenders{"BasicFighters", "AdvFighters",
                                                                  "LightGround", "HeavyGround"};
// Saved games hold these words, so changing one makes existing saves fail to parse, while
// reordering them gives a saved word another state.
constexpr std::array<std::string_view, MissionStateCount> states{
    "Hidden", "Revealed", "Deployed", "AtMission", "Replenishing", "Complete", "Removed"};
constexpr std::array<std::string_view, WarTutorialStateCount> tutorialStates{
    "WaitingToBegin", "BuyFirstPlane", "PressWarButton", "BeginFirstWar", "BeginFirstMission", "Complete"};

// N is deduced from the table, so the range check cannot drift from the table's real size.
template <std::size_t N>
std::string NameIn(const std::array<std::string_view, N>& names, int index) {
    // A value outside the table becomes its digits: 9 as a MissionState gives "9", and -1 gives
    // "-1". Such text does not parse back into a value.
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return std::to_string(index);
    return std::string(names[static_cast<std::size_t>(index)]);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths also keep b[i] within bounds in the loop below, which counts by the size of a.
    if (a.size() != b.size())
        return false;
    // std::tolower is undefined for negative values other than EOF, and plain char may be signed,
    // so each byte goes through unsigned char first.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// E appears only in the result and cannot be deduced, so callers name it and leave N to the
// compiler. The whole text has to match: "hidden" gives index 0 and so Hidden, but " Hidden" with
// its leading blank has seven characters against six and finds nothing.
template <typename E, std::size_t N>
std::optional<E> ParseIn(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (SameIgnoringCase(names[i], text))
            return static_cast<E>(i);
    // Failure is kept apart from value 0, which is a proper answer such as Hidden or
    // WaitingToBegin.
    return std::nullopt;
}

} // namespace

// MissionId::Null gives the word "Null", not an empty string.
std::string Name(MissionId id) { return NameIn(missionIds, static_cast<int>(id)); }
std::string Name(MissionType type) { return NameIn(missionTypes, static_cast<int>(type)); }
std::string Name(DefenderId id) { return NameIn(defenders, static_cast<int>(id)); }
std::string Name(MissionState state) { return NameIn(states, static_cast<int>(state)); }
std::string Name(WarTutorialState state) { return NameIn(tutorialStates, static_cast<int>(state)); }

std::optional<MissionState> ParseMissionState(std::string_view text) {
    return ParseIn<MissionState>(states, text);
}
std::optional<WarTutorialState> ParseWarTutorialState(std::string_view text) {
    return ParseIn<WarTutorialState>(tutorialStates, text);
}
// The text "null" parses successfully to MissionId::Null, while unknown text gives nullopt, so a
// caller that wants a real mission has to test for both.
std::optional<MissionId> ParseMissionId(std::string_view text) {
    return ParseIn<MissionId>(missionIds, text);
}

} // namespace Game
