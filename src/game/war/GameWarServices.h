/*
 * Declares the adapter through which the war campaign reaches the running game, so that WarManager
 * depends on the WarServices interface alone for its clock, savings, random numbers and aircraft.
 * WarManager owns one of these and hands it to its own Setup.
 */
#pragma once

#include "game/war/WarServices.h"

namespace Game {

class IdleGameManager;

/// The campaign's view of the running game: the game manager's save store, clock, economy and
/// tutorial, and its airfield's hangars.
class GameWarServices : public WarServices {
public:
    // Keeps the address of the manager, which must outlive this object.
    explicit GameWarServices(IdleGameManager& game) : game(&game) {}

    Torvane::SaveGameManager& SaveStore() override;
    double RealEpochSeconds() override;
    float RandomValue() override;
    int RandomRange(int low, int high) override;
    void LogDesignEvent(const std::vector<std::string>& parts) override;
    double OfflineReward(int seconds) override;
    void AddCurrency(double amount) override;
    void AddHardCurrency(double amount) override;
    void AwardCurrency(double amount, const std::string& source, const std::string& item) override;
    void AwardHardCurrency(double amount, const std::string& source, const std::string& item) override;
    bool TutorialEnabled() override;
    void AdvanceTutorial() override;
    void SetWarMenuFirstOpen(bool value) override;
    void HideHangarMenuTutorial() override;
    bool HasAirfield() override;
    bool HangarUnlockedOrEver(AircraftId type) override;
    bool AnyHangarUnlocked() override;
    void Deploy(AircraftId type, int quantity) override;
    void ReturnAircraft(AircraftId type, int destroyed, int returned) override;
    std::array<int, AircraftIdCount> ReadyAircraft() override;
    std::array<int, AircraftIdCount> AllAircraft() override;
    void SaveInventoryState() override;
    void LoadInventoryState() override;

private:
    // Not owned. It is set from a reference, so the methods use it without a null test.
    IdleGameManager* game;
};

} // namespace Game
