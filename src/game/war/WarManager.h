#pragma once

#include "core/managers/Manager.h"
#include "engine/base/Event.h"
#include "engine/routine/Routine.h"
#include "game/war/War.h"
#include "game/war/WarData.h"
#include "game/war/WarDispatch.h"
#include "game/war/WarServices.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game {

class WarMenuPanel;

/// The war campaign: the wars built from the data, the war being played, flights towards missions
/// and their arrival, battles, rewards and the income they raise, dispatch errands, prestige and
/// the war's tutorial step. The war screen calls it and hears of progress through its events.
class WarManager : public Torvane::Manager, public IWarRules {
    VANTREL_TYPE(WarManager, Torvane::Manager)
public:
    static constexpr const char* WarManagerKey = "WarManager";
    static constexpr const char* WarManagerCurrentWarKey = "WarManagerCurrentWar";
    static constexpr const char* TutorialWarKey = "Tutorial_War";
    static constexpr const char* BattlesWonKey = "BattlesWon";
    static constexpr const char* BattlesLostKey = "BattlesLost";
    static constexpr const char* ActiveDispatchMissionsKey = "ActiveDispatchMissions";
    static constexpr const char* LastDispatchRefreshTimeKey = "LastDispatchRefreshTime";
    /// The result on screen, kept until it is paid so that a game stopped under it shows it again.
    static constexpr const char* OpenDispatchResultKey = "OpenDispatchResult";
    static constexpr const char* FirstTutorialWarId = "war_01_tutorial";
    /// The chance above which the last attacker of a battle cannot lose.
    static constexpr float DefiniteWinChance = 0.8f;

    // Lifecycle in the game.
    void OnInitialise() override;
    void OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) override;
    Torvane::UpdateState OnUpdate() override;
    void OnQuitting() override;
    void OnShutdown() override;

    /// Builds every war from the data and restores the current war, the flights and the
    /// dispatches from the saved game.
    void Setup(WarServices& services, WarData data);
    /// The war screen, once it has loaded; until then nothing is shown.
    void AttachScreen(WarScreen* screen);
    [[nodiscard]] WarScreen* Screen() const { return screen; }
    [[nodiscard]] WarMenuPanel* Panel() const { return panel.get(); }
    [[nodiscard]] bool IsSetUp() const { return services != nullptr; }
    [[nodiscard]] WarServices& Services() const { return *services; }

    // Rows and look-ups.
    [[nodiscard]] const WarData& Data() const { return data; }
    [[nodiscard]] const std::vector<WarRow>& WarList() const { return data.wars; }
    [[nodiscard]] const std::vector<std::unique_ptr<War>>& AvailableWars() const { return wars; }
    [[nodiscard]] War& GetWarById(const std::string& id) const;
    [[nodiscard]] const WarRow& GetWarData(const std::string& warId) const;
    [[nodiscard]] const MissionArchetype& GetMissionArchetypeById(MissionId id) const;
    [[nodiscard]] const ObjectiveRow& GetObjectiveArchetypeById(const std::string& id) const;
    [[nodiscard]] bool CheckIfWarIsUnlocked(const std::string& warId) const;

    // The war being played.
    [[nodiscard]] War* CurrentWar() const { return currentWar; }
    [[nodiscard]] bool IsInWar() const { return currentWar != nullptr; }
    [[nodiscard]] WarMission* CurrentMission() const {
        return currentWar ? currentWar->CurrentMission() : nullptr;
    }
    [[nodiscard]] War* LastWarComplete() const { return lastWarComplete; }
    [[nodiscard]] const std::vector<WarMission*>& MissionsAtDestination() const {
        return missionsAtDestination;
    }
    [[nodiscard]] bool IsFlying(const WarMission& mission) const;
    [[nodiscard]] int AttackersOnMission() const { return attackersOnMission; }
    [[nodiscard]] bool BattleRunning() const { return battleRunning; }
    [[nodiscard]] bool WarMenuOpen() const;

    void StartWar(const std::string& warId);
    void StartMission(MissionId id, const std::string& areaId, AircraftId type, int number, int quantity);
    /// The player's abort: the aircraft come back and the mission waits on the map again. Refused,
    /// answering false, while the mission's battle is being fought.
    bool AbortMission(WarMission& mission);
    void OpenBattleDialog(MissionId id, const std::string& areaId, int number, int attackers);
    void CheckIfAnotherMissionHasArrived();
    void MissionComplete(WarMission& mission);
    void MissionFailed(WarMission& mission) { mission.MissionFailed(); }
    void WarComplete();
    void Prestige();
    void ResetCurrentWar();
    void CheckForMissingPlanes();
    void OpenWarMenu();
    void OpenDispatchMenu();
    void ToggleWarMenuEnabled(bool on);
    void DeployAircraft(AircraftId type, int quantity);

    // Forwarders to the screen; each does nothing until the screen exists.
    void ShowReinforcements();
    void OpenObjectives();
    void CloseMap();
    /// Asks the tutorial for its next phase when the tutorial is on.
    void AdvanceTutorialIfOn();
    void SetupInventory();

    // Missions' rules.
    [[nodiscard]] bool CheckMissionHasReplenishmentSpawner(const WarMission& mission) override;
    [[nodiscard]] WarMission* FindReplenishingMission(const WarMission& mission) const;
    [[nodiscard]] WarMission& GetReplenishingMission(const WarMission& mission) const;
    [[nodiscard]] static bool CheckIfMissionTypeReinforces(MissionType type);

    // Battles.
    void StartBattle();
    [[nodiscard]] float GetNewWeight(int attackers, int defenders) const;
    void PauseBattle() { battlePaused = true; }
    void UnPauseBattle() { battlePaused = false; }
    void ReplayLastBattle();
    [[nodiscard]] int BattlesWon() const;
    [[nodiscard]] int BattlesLost() const;

    // Rewards and the income multipliers.
    void CheckForMissionReward(const WarMission& mission);
    [[nodiscard]] float DominationRewardMultiplier();
    [[nodiscard]] float CurrentRunRewardMultiplier();
    [[nodiscard]] float DominationMultiplierMinusCurrentRunToDisplay();
    [[nodiscard]] const std::vector<const WarRow*>& CompletedWarList();
    [[nodiscard]] const std::vector<const WarRow*>& CompletedWarListThisRun();
    [[nodiscard]] std::vector<const WarRow*> GetListOfWarsThatHaveBeenCompleted() const;
    [[nodiscard]] std::vector<const WarRow*> GetListOfWarsCompleteThisRun() const;
    /// The domination cache is computed anew at the next read.
    void ResetDominationCache() { cachedDominationRewardMultiplier = 1; }

    // Dispatches.
    [[nodiscard]] const std::vector<std::unique_ptr<WarDispatch>>& ActiveDispatchMissions() const {
        return dispatches;
    }
    [[nodiscard]] std::vector<std::string> ActiveDispatchMissionIds() const;
    [[nodiscard]] WarDispatch& GetDispatch(const std::string& id) const;
    [[nodiscard]] const DispatchRow& GetMissionData(const std::string& id) const;
    [[nodiscard]] const PowerRow& GetAircraftPower(AircraftId type) const;
    [[nodiscard]] int GetCurrentDispatchPower(const DispatchPlanes& planes) const;
    [[nodiscard]] bool IsACritRoll(WarDispatch& dispatch);
    [[nodiscard]] int GetAircraftAmountByType(AircraftId type) const;
    [[nodiscard]] double LastDispatchRefreshTime() const;
    void DispatchSent(const std::string& id, const DispatchPlanes& planes);
    void UpdateDispatches();
    void RefreshDispatch(WarDispatch& dispatch);
    void RefreshActiveDispatchMissions();
    void AddDispatchForGroup(int group);
    void DebugAutoCompleteDispatches();
    void DebugRefreshDispatches();
    /// The result on screen, if any; it keeps what it showed until it is paid.
    [[nodiscard]] const std::optional<DispatchResult>& OpenDispatchResult() const { return openResult; }
    void DispatchVideoWatched();
    /// Pays the result on screen: with the video's doubling through collect, without it through
    /// the close control. Answers false when no result is open.
    bool CollectDispatchResult(bool closedWithoutCollecting);

    // The war's tutorial step.
    [[nodiscard]] WarTutorialState CurrentTutorialState() const;
    void SetCurrentTutorialState(WarTutorialState state);
    void InitialiseTutorial();
    void HangarUnlocked(AircraftId type);
    void AircraftOrdered();
    void SetTutorialToPressWarButton();
    void MissionClicked();

    // Tutorial flags, in memory only.
    bool displayingSpeedUpRv = false;
    bool FirstPlaneLost = false, FirstPlaneBeat = false, FirstWarWon = false;
    bool FirstWarRewardCollected = false, FirstWarRackupCollected = false, WarMenuClosed = false;
    bool AttackButtonPressed = false, BattleButtonPressed = false;

    // Events.
    Engine::Event<const std::string&> areaRevealed;
    Engine::Event<> objectiveComplete;
    Engine::Event<> missionCompleted;
    Engine::Event<WarMission&> checkForReinforcements;
    Engine::Event<WarMission&> missionStarted;
    Engine::Event<WarMission&> missionAborted;
    Engine::Event<WarMission&, WarMission*, const std::string&> missionStartedReplenishing;
    Engine::Event<WarMission&, const std::string&> missionFinishedReplenishment;
    Engine::Event<> warStarted;
    Engine::Event<const std::string&> warComplete;
    Engine::Event<> battleDialogOpened;
    Engine::Event<> dialogClosed;
    Engine::Event<> warMenuOpened;
    Engine::Event<> warMenuClosed;

private:
    static void Describe(Engine::TypeBuilder<WarManager>& type);
    [[nodiscard]] Torvane::SaveGameManager& Save() const;
    [[nodiscard]] std::int32_t Now() const;
    void InitialiseWars();
    void RestoreCurrentWar();
    void LoadScreen(Torvane::IAssetHandle* parentHandle);
    void StopFlights();
    void AbortFlight(WarMission& mission);
    /// Every aircraft of `war` (if any) that is out comes home, then every flight and battle stops.
    void RecallAircraft(War* war);
    void MissionArrived(WarMission* mission, int attackers);
    void OpenAttackMenu(int attackers);
    void CheckIfMissionCompletesObjective();
    void CheckIfWarIsComplete();
    void RevealArea(const WarMission& mission);
    void DefeatSpawner(const WarMission& mission);
    void ForgetCachedLists();
    void BattleOver(int attackersLeft, int defendersLeft, std::vector<WarMission*> reinforcing);
    void StoreDispatchIds(const std::vector<std::string>& ids);
    std::unique_ptr<WarDispatch> MakeDispatch(const std::string& id, bool resetFlags) const;
    void ShowDispatchResult(WarDispatch& dispatch);
    void ShowDispatchResult(const DispatchResult& result);
    void StoreOpenDispatchResult();
    void ForgetOpenDispatchResult();
    [[nodiscard]] std::optional<DispatchResult> StoredDispatchResult() const;
    [[nodiscard]] bool DispatchResultMayOpen() const;
    float Multiplier(const std::vector<const WarRow*>& list, bool thisRun) const;

    Engine::Routine Deployment(WarMission* mission, int quantity);
    Engine::Routine Replenishment(WarMission* mission, WarMission* spawner);
    Engine::Routine ReinforcementCheck(WarMission* mission);
    Engine::Routine Battle(int attackers, int defenders, int reinforcements,
                           std::vector<WarMission*> reinforcing);
    Engine::Routine HandleBattleComplete(bool won, int defendersDestroyed, int attackersDestroyed,
                                         int survivors, std::vector<WarMission*> reinforcing,
                                         WarMission* mission);
    Engine::Routine OfferNextArrival();
    void OfferArrivalWhenFree();
    [[nodiscard]] bool DispatchResultShown() const;

    WarServices* services = nullptr;
    std::unique_ptr<WarServices> ownServices;
    WarScreen* screen = nullptr;
    std::shared_ptr<WarMenuPanel> panel;
    WarData data;
    std::vector<std::unique_ptr<War>> wars;
    War* currentWar = nullptr;
    War* lastWarComplete = nullptr;
    std::vector<WarMission*> missionsAtDestination;
    std::map<std::string, Engine::RoutineHandle> missionsWithTimers;
    Engine::RoutineHandle battleRoutine;
    Engine::RoutineHandle offerRoutine;
    bool battleRunning = false;
    bool battlePaused = false;
    int attackersOnMission = 0;
    MissionId savedMissionId = MissionId::Null;
    std::string savedAreaId;
    AircraftId savedAircraftId = AircraftId::Area_Null;
    int savedMissionNumber = 0;
    int savedQuantity = 0;
    float cachedDominationRewardMultiplier = 1;
    float cachedDominationRewardMultiplierThisRun = 1;
    static constexpr float epsilon = 0.0001f;
    std::optional<std::vector<const WarRow*>> cachedCompletedWarList;
    std::optional<std::vector<const WarRow*>> cachedCompletedWarListThisRun;
    std::vector<std::unique_ptr<WarDispatch>> dispatches;
    std::vector<std::size_t> shuffledDispatchRows;
    std::optional<DispatchResult> openResult;
    /// A result that was on screen when the game last stopped, shown again once the dialog is free.
    std::optional<DispatchResult> unpaidResult;
};

} // namespace Game
