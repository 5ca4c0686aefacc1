#pragma once

#include "game/world/airfield/AircraftId.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class Transform;
} // namespace Engine

namespace Game::Tutorial {

/// What the first recruit of the tutorial is now.
enum class FirstCharacterKind { None, Civilian, Soldier };

/// The part of the game the tutorial reads and drives: the economy, the base, the airfield, the
/// camera and the menus. The game answers through `IdleTutorialGame`; tests answer with a fake.
class TutorialGame {
public:
    virtual ~TutorialGame() = default;

    // Saved progress and analytics.
    [[nodiscard]] virtual int StoredInt(const std::string& key, int fallback) = 0;
    /// Writes the value and saves the game at once.
    virtual void StoreInt(const std::string& key, int value) = 0;
    virtual void LogDesignEvent(const std::vector<std::string>& parts) = 0;
    /// Writes the saved game now.
    virtual void Save() = 0;

    // The economy.
    [[nodiscard]] virtual double Currency() = 0;
    virtual void SetCurrency(double value) = 0;
    /// The starting balance of the first world.
    [[nodiscard]] virtual double InitialCurrency() = 0;
    [[nodiscard]] virtual bool AreaUnlocked(Template::AreaId area) = 0;
    [[nodiscard]] virtual double AreaUnlockCost(Template::AreaId area) = 0;
    [[nodiscard]] virtual int UpgradeLevel(Template::IdleUpgrade upgrade, const std::string& id) = 0;
    [[nodiscard]] virtual double UpgradeCost(Template::IdleUpgrade upgrade, const std::string& id,
                                             int level) = 0;
    /// False when the menu does not open, as while another menu slides.
    virtual bool OpenPanel(Template::AreaId area) = 0;
    virtual bool OpenPanel(const std::string& panel) = 0;
    virtual void RefreshData() = 0;
    [[nodiscard]] virtual bool WarMenuFirstOpen() = 0;
    [[nodiscard]] virtual std::string Localise(const std::string& key, const std::string& sheet) = 0;
    /// The id of the current world's row, as its name is looked up.
    [[nodiscard]] virtual std::string CurrentWorldId() = 0;

    // The HUD and input.
    virtual void SetInputEnabled(bool enabled) = 0;
    virtual void SetSettingsButtonEnabled(bool enabled) = 0;
    virtual void ShowUIButtons(bool show) = 0;
    virtual void SetUIButtonsEnabled(bool enabled) = 0;
    /// The HUD's prestige button, which waits for the whole tutorial: a new base under the
    /// tutorial's feet would leave it nothing to show.
    virtual void ShowPrestigeButton(bool shown) = 0;
    virtual void ActivateWarButton() = 0;
    /// A HUD menu or popup is open.
    [[nodiscard]] virtual bool BlockingMenusOpen() = 0;

    // The base.
    [[nodiscard]] virtual bool BusUnloading() = 0;
    virtual void SetBusEnabled(bool enabled) = 0;
    virtual void BusTutorialArrive() = 0;
    [[nodiscard]] virtual FirstCharacterKind FirstCharacter() = 0;
    [[nodiscard]] virtual bool FirstCharacterExitingWorld() = 0;
    [[nodiscard]] virtual Engine::Transform* FirstCharacterTransform() = 0;
    [[nodiscard]] virtual bool AnySoldierTraining() = 0;
    /// Every soldier's walking agent on or off.
    virtual void SetSoldierAgentsActive(bool active) = 0;
    virtual void SetAllAgentsPaused(bool paused) = 0;
    virtual void PauseTraining(bool pause) = 0;
    virtual void PauseEntrance(bool pause) = 0;
    virtual void HackHangarCapacity() = 0;
    virtual void HackResetUpgrades() = 0;

    // The airfield.
    [[nodiscard]] virtual bool AirfieldInitialised() = 0;
    [[nodiscard]] virtual double Aircrew() = 0;
    virtual void SetAircrew(double value) = 0;
    virtual void SetAircrewEnabled(bool enabled) = 0;
    [[nodiscard]] virtual int ReadyAircraft(AircraftId type) = 0;
    [[nodiscard]] virtual int ActiveOrders(AircraftId type) = 0;
    /// Aircraft of the type in their hangar's slots (ready, or away in a fight) or on order.
    [[nodiscard]] virtual int AircraftHeldOrDue(AircraftId type) = 0;
    virtual void SpeedupOrders(AircraftId type) = 0;
    virtual void HackInventory(AircraftId type, int ready) = 0;

    // The camera.
    virtual void PanCamera(Engine::Transform& target, float duration) = 0;
    virtual void FollowCamera(Engine::Transform& target, float duration, bool overwrite) = 0;
    virtual void StopFollowing() = 0;
    virtual void SetZoomLevel(float width) = 0;
    virtual void ResetZoomLevel() = 0;
    virtual void ResetZoomDamping() = 0;

    // The slide-in menus.
    [[nodiscard]] virtual bool MenuOpen() = 0;
    [[nodiscard]] virtual bool MenuFullyOpened() = 0;
    [[nodiscard]] virtual bool MenuFullyClosed() = 0;
    virtual void CloseMenu() = 0;
    virtual void CloseAllMenus() = 0;
    /// The buy button of the open menu's row for the upgrade; null when none shows.
    [[nodiscard]] virtual Engine::RectTransform* UpgradeButton(Template::IdleUpgrade upgrade) = 0;
    /// The first button of the open menu, its close button.
    [[nodiscard]] virtual Engine::RectTransform* CloseButton() = 0;
    /// The buy button of the management menu's row for the area.
    [[nodiscard]] virtual Engine::RectTransform* AreaButton(Template::AreaId area) = 0;
    /// The first live scene object with the tag.
    [[nodiscard]] virtual Engine::RectTransform* TaggedElement(const std::string& tag) = 0;

    // Time.
    virtual void SetTimeScale(double scale) = 0;
};

/// The war's side of the tutorial: the flags its screens and battles set, and what the tutorial
/// asks of it. The war manager answers once it exists; without one every flag reads false.
class TutorialWar {
public:
    virtual ~TutorialWar() = default;
    [[nodiscard]] virtual bool FirstPlaneBeat() = 0;
    [[nodiscard]] virtual bool FirstPlaneLost() = 0;
    [[nodiscard]] virtual bool AttackButtonPressed() = 0;
    [[nodiscard]] virtual bool BattleButtonPressed() = 0;
    [[nodiscard]] virtual bool WarMenuClosed() = 0;
    [[nodiscard]] virtual bool FirstWarRackupCollected() = 0;
    [[nodiscard]] virtual bool FirstWarRewardCollected() = 0;
    [[nodiscard]] virtual bool FirstWarWon() = 0;
    /// The first war is won, and the saved game says so (also in a later launch).
    [[nodiscard]] virtual bool FirstWarComplete() = 0;
    /// The id of the current war; empty when none runs.
    [[nodiscard]] virtual std::string CurrentWarId() = 0;
    [[nodiscard]] virtual Engine::RectTransform* BattleButton() = 0;
    [[nodiscard]] virtual Engine::RectTransform* FirstWarButton() = 0;
    [[nodiscard]] virtual Engine::RectTransform* SecondWarButton() = 0;
    virtual void PauseBattle() = 0;
    virtual void UnPauseBattle() = 0;
    virtual void ResetCurrentWar() = 0;
};

} // namespace Game::Tutorial
