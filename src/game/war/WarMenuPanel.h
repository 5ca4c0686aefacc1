#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "game/war/WarDispatch.h"
#include "game/war/WarMapView.h"
#include "game/war/WarMenuStates.h"
#include "game/war/WarServices.h"
#include "ui/binding/manager/UiManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game {

class IdleGameManager;
class UiDataPanelWarMenu;
class WarManager;
class WarMapView;
class WarMission;

/// The war screen: the war list, the map of the war being played, the battle dialog with its
/// rackups, and the dispatch pages. It shows the campaign and hands every choice to the manager.
class WarMenuPanel : public Torvane::Ui::UiManager::Panel, public WarScreen {
public:
    static constexpr const char* PanelName = "uiscene_war";

    WarMenuPanel(std::shared_ptr<Torvane::IScene> scene, Torvane::Ui::UiDataStorage& data,
                 std::vector<Torvane::Ui::UiDataStorage*> secondaryDataList);

    void Setup(WarManager& war, IdleGameManager& game);
    /// Once a frame: the flight's countdown, the map's timers, the dispatch page.
    void Tick();

    // What the manager shows.
    [[nodiscard]] WarMenuState MenuState() const override { return states.Menu(); }
    [[nodiscard]] WarMenuDialogState DialogState() const override { return states.Dialog(); }
    [[nodiscard]] bool DispatchMissionOpen() const override { return states.DispatchMissionOpen(); }
    void OpenWarList() override;
    void OpenWarMap() override;
    void CloseMap() override;
    void OpenDispatchMenu() override;
    void OpenBattleDialog(MissionId id, const std::string& areaId, int number, int attackers) override;
    void ShowReinforcements() override;
    void OpenObjectives(const std::vector<WarObjective*>& objectives) override;
    void UnitDestroyed(bool attackerFell, int unitsLeft, int reinforcementsLeft, float speed,
                       std::function<void()> completion) override;
    void BattleOver(bool won) override;
    void OpenRackup(int defendersDestroyed, int attackersDestroyed, int survivors, bool won,
                    const std::vector<WarMission*>& reinforcing, WarMission& mission) override;
    void RearmBattleDialog() override;
    void OpenDispatchRackup(const DispatchResult& result) override;
    void RefreshDispatchList() override;
    void UpdateDispatchProgressSlider(const std::string& id, float value) override;
    /// Builds the battle dialog's row of ready aircraft a frame later, and keeps it following the
    /// airfield from then on.
    void SetupInventory() override;
    void SetEnabled(bool enabled) override;

    /// Whether the screen's canvas is on (the settings hide it while they are shown over it).
    [[nodiscard]] bool Enabled() const;
    [[nodiscard]] WarMission* SelectedMission() const { return missionSelected; }
    [[nodiscard]] int AttackerChoice() const { return attackerChoice; }

private:
    [[nodiscard]] WarManager& War() const { return *war; }
    [[nodiscard]] std::string Text(const std::string& key) const;
    [[nodiscard]] std::string Shown(const std::string& text) const;
    void SetMenuState(WarMenuState state);
    void SetDialogState(WarMenuDialogState state);
    void AnnounceClosedWhenGone(bool wasInView);
    void CloseDialog();
    void CloseMenu();
    void UpdatePlaneInventory();
    void RefreshWarList();
    void BuildMap();
    void RefreshMap();
    void AssignReinforcements();
    [[nodiscard]] WarMapView* MapView();
    void MissionTapped(WarMission& mission);
    void UpdateBattleDialog();
    void AfterDialogAnimation(int layer, std::function<void()> then);
    void FinishDialogAnimation(int ticket);
    void ReadyStep();
    void ShowChoice();
    void AddAttackers(int delta);
    void Launch();
    /// The share of its flight a sortie has flown, from its whole-second timer.
    [[nodiscard]] float FlightRatio(const WarMission& mission) const;
    [[nodiscard]] bool SpeedUpOffered() const;
    void SpeedUp();
    void ContinueRackup();
    void ContinueWarRackup();
    void OpenDispatchMission(const std::string& id);
    void RefreshDispatchMission();
    void ChangeDispatchPlanes(AircraftId type, int delta);
    void SendDispatch();
    [[nodiscard]] float ChanceOf(const WarDispatch& dispatch) const;
    void ShowDispatchReward(const DispatchResult& result);
    void DoubleDispatchReward();
    void CollectDispatch(bool closing);
    void Later(double seconds, std::function<void()> action);

    UiDataPanelWarMenu* data = nullptr;
    WarManager* war = nullptr;
    IdleGameManager* game = nullptr;
    Engine::Lifetime lifetime;
    WarMenuStates states;
    WarMission* missionSelected = nullptr;
    int attackerChoice = 0;
    int defenderAmount = 0;
    int reinforcementAmount = 0;
    int shownDefenders = 0;
    int shownAttackers = 0;
    int shownReinforcements = 0;
    float previousRatio = 0; // the flight's progress as the bar shows it
    std::vector<Torvane::Ui::UiDataStorageNodeCell*> warCells;
    std::vector<Torvane::Ui::UiDataStorageNodeCell*> objectiveCells;
    std::vector<Torvane::Ui::UiDataStorageNodeCell*> dispatchCells;
    std::map<AircraftId, Torvane::Ui::UiDataStorageNodeCell*> planeCells;
    std::string currentDispatchId;
    DispatchPlanes planesOnDispatchMission;
    Engine::Ref<WarMapView> mapView;
    WarInventoryRow dialogInventory; // the battle dialog's row of ready aircraft
    bool inventorySetUp = false;
    /// Seconds after which a wait for the battle dialog's animation ends without it.
    static constexpr double AnimationPatience = 3;
    std::function<void()> pendingAnimation;
    int animationTicket = 0;
};

} // namespace Game
