#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

/// The mission archetypes; the names are the ids of tables, save keys and texts.
enum class MissionId {
    Null = 0,
    M_Cap_CapitalCity_Tutorial = 1,
    M_Rec_Low_01_PreRecon = 2,
    M_Atk_BasicFighters_01_PreRecon = 3,
    M_Atk_BasicFighterAirfield_01_PreRecon = 4,
    M_Atk_LightInfantry_01_PreRecon = 5,
    M_Atk_LightInfantryBase_01_PreRecon = 6,
    M_Cap_City_01_PreRecon = 7,
    M_Cap_CapitalCity_01_PreRecon = 8,
    M_Rec_Low_01 = 9,
    M_Rec_High_01 = 10,
    M_Atk_BasicFighters_01 = 11,
    M_Attk_AdvFighters_01 = 12,
    M_Atk_BasicFighterAirfield_01 = 13,
    M_Attk_AdvFighterAirfield_01 = 14,
    M_Atk_LightInfantry_01 = 15,
    M_Atk_HeavyTanks_01 = 16,
    M_Atk_LightInfantryBase_01 = 17,
    M_Atk_HeavyTankBase_01 = 18,
    M_Cap_City_01 = 19,
    M_Cap_CapitalCity_01 = 20,
    M_Cap_CapitalCity_01_Light = 21,
    M_Cap_CapitalCity_Tutorial_02 = 22,
    M_Cap_City_01_Tutorial_02 = 23,
    M_Atk_BasicFighters_01_Tutorial_02 = 24,
};
inline constexpr int MissionIdCount = 25;

/// The kind of target a mission is.
enum class MissionType {
    Rec_LowAltitude = 0,
    Rec_HighAltitude = 1,
    Atk_BasicFighters = 2,
    Atk_AdvFighters = 3,
    Atk_BasicFighterAirfield = 4,
    Atk_AdvFighterAirfield = 5,
    Atk_LightInfantry = 6,
    Atk_HeavyTanks = 7,
    Atk_LightInfantryBase = 8,
    Atk_HeavyTankBase = 9,
    Cap_City = 10,
    Cap_CapitalCity = 11,
};
inline constexpr int MissionTypeCount = 12;

/// The kind of unit that defends a mission.
enum class DefenderId { BasicFighters = 0, AdvFighters = 1, LightGround = 2, HeavyGround = 3 };
inline constexpr int DefenderIdCount = 4;

/// Where a mission stands; kept in the saved game by name.
enum class MissionState {
    Hidden = 0,
    Revealed = 1,
    Deployed = 2,
    AtMission = 3,
    Replenishing = 4,
    Complete = 5,
    Removed = 6
};
inline constexpr int MissionStateCount = 7;

/// The steps of the war's own tutorial; kept by name.
enum class WarTutorialState {
    WaitingToBegin = 0,
    BuyFirstPlane = 1,
    PressWarButton = 2,
    BeginFirstWar = 3,
    BeginFirstMission = 4,
    Complete = 5,
};
inline constexpr int WarTutorialStateCount = 6;

/// The war screen's page and the dialog above it.
enum class WarMenuState { None = 0, WarList = 1, Map = 2, Dispatch = 3, DispatchMission = 4 };
enum class WarMenuDialogState { None = 0, Objectives = 1, Battle = 2, Abort = 3, DispatchRackup = 4 };
/// What a dispatch offer shows.
enum class DispatchCellState { Available = 0, OnMission = 1, MissionComplete = 2 };

[[nodiscard]] std::string Name(MissionId id);
[[nodiscard]] std::string Name(MissionType type);
[[nodiscard]] std::string Name(DefenderId id);
[[nodiscard]] std::string Name(MissionState state);
[[nodiscard]] std::string Name(WarTutorialState state);
/// Parses a name, case ignored.
[[nodiscard]] std::optional<MissionState> ParseMissionState(std::string_view text);
[[nodiscard]] std::optional<WarTutorialState> ParseWarTutorialState(std::string_view text);
[[nodiscard]] std::optional<MissionId> ParseMissionId(std::string_view text);

} // namespace Game
