#pragma once

#include "game/war/WarTypes.h"
#include "game/world/airfield/AircraftId.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Torvane {
class SaveGameManager;
}

namespace Game {

class WarMission;
class WarObjective;
struct DispatchResult;

/// What the campaign needs of the game around it: the saved game, the clock, the economy, the
/// airfield's aircraft and the tutorial. The game supplies the real ones; tests supply their own.
class WarServices {
public:
    virtual ~WarServices() = default;

    [[nodiscard]] virtual Torvane::SaveGameManager& SaveStore() = 0;
    /// Wall-clock seconds since 1970, with fraction.
    [[nodiscard]] virtual double RealEpochSeconds() = 0;
    /// A uniform number in [0, 1].
    [[nodiscard]] virtual float RandomValue() = 0;
    /// A uniform whole number from `low` up to, not including, `high`.
    [[nodiscard]] virtual int RandomRange(int low, int high) = 0;
    virtual void LogDesignEvent(const std::vector<std::string>& parts) = 0;

    // The economy.
    /// What the base earns offline in that many seconds.
    [[nodiscard]] virtual double OfflineReward(int seconds) = 0;
    virtual void AddCurrency(double amount) = 0;
    virtual void AddHardCurrency(double amount) = 0;
    /// Pays through the economy's award operations, which log the source and the item.
    virtual void AwardCurrency(double amount, const std::string& source, const std::string& item) = 0;
    virtual void AwardHardCurrency(double amount, const std::string& source, const std::string& item) = 0;

    // The tutorial.
    [[nodiscard]] virtual bool TutorialEnabled() = 0;
    virtual void AdvanceTutorial() = 0;
    virtual void SetWarMenuFirstOpen(bool value) = 0;
    virtual void HideHangarMenuTutorial() = 0;

    // The airfield.
    [[nodiscard]] virtual bool HasAirfield() = 0;
    [[nodiscard]] virtual bool HangarUnlockedOrEver(AircraftId type) = 0;
    [[nodiscard]] virtual bool AnyHangarUnlocked() = 0;
    /// Takes ready aircraft of the type for a sortie; throws when there are fewer.
    virtual void Deploy(AircraftId type, int quantity) = 0;
    /// The end of a sortie: `returned` come back ready, `destroyed` are lost.
    virtual void ReturnAircraft(AircraftId type, int destroyed, int returned) = 0;
    /// Ready aircraft per type.
    [[nodiscard]] virtual std::array<int, AircraftIdCount> ReadyAircraft() = 0;
    /// Ready, deployed or lost aircraft per type.
    [[nodiscard]] virtual std::array<int, AircraftIdCount> AllAircraft() = 0;
    virtual void SaveInventoryState() = 0;
    virtual void LoadInventoryState() = 0;
};

/// What the war screen shows for the campaign. Every call is made only once the screen exists.
class WarScreen {
public:
    virtual ~WarScreen() = default;

    [[nodiscard]] virtual WarMenuState MenuState() const = 0;
    [[nodiscard]] virtual WarMenuDialogState DialogState() const = 0;
    /// The dispatch mission page is open: dispatches stand still.
    [[nodiscard]] virtual bool DispatchMissionOpen() const = 0;

    virtual void OpenWarList() = 0;
    virtual void OpenWarMap() = 0;
    virtual void CloseMap() = 0;
    virtual void OpenDispatchMenu() = 0;
    virtual void OpenBattleDialog(MissionId id, const std::string& areaId, int number, int attackers) = 0;
    virtual void ShowReinforcements() = 0;
    virtual void OpenObjectives(const std::vector<WarObjective*>& objectives) = 0;
    /// Plays one lost unit; `completion` runs when the animation has ended.
    virtual void UnitDestroyed(bool attackerFell, int unitsLeft, int reinforcementsLeft, float speed,
                               std::function<void()> completion) = 0;
    virtual void BattleOver(bool won) = 0;
    virtual void OpenRackup(int defendersDestroyed, int attackersDestroyed, int survivors, bool won,
                            const std::vector<WarMission*>& reinforcing, WarMission& mission) = 0;
    /// The battle dialog looks as it did while the mission flew (a replay).
    virtual void RearmBattleDialog() = 0;
    virtual void OpenDispatchRackup(const DispatchResult& result) = 0;
    virtual void RefreshDispatchList() = 0;
    virtual void UpdateDispatchProgressSlider(const std::string& id, float value) = 0;
    virtual void SetupInventory() = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace Game
