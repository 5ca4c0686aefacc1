#pragma once

#include "game/tutorial/TutorialGame.h"

namespace Engine {
class Application;
}

namespace Game {
class IdleGameManager;
}

namespace Game::Tutorial {

/// The tutorial's view of the running game, through its manager and the scene's controllers.
class IdleTutorialGame final : public TutorialGame {
public:
    explicit IdleTutorialGame(IdleGameManager& manager) : manager(manager) {}

    int StoredInt(const std::string& key, int fallback) override;
    void StoreInt(const std::string& key, int value) override;
    void LogDesignEvent(const std::vector<std::string>& parts) override;
    void Save() override;

    double Currency() override;
    void SetCurrency(double value) override;
    double InitialCurrency() override;
    bool AreaUnlocked(Template::AreaId area) override;
    double AreaUnlockCost(Template::AreaId area) override;
    int UpgradeLevel(Template::IdleUpgrade upgrade, const std::string& id) override;
    double UpgradeCost(Template::IdleUpgrade upgrade, const std::string& id, int level) override;
    bool OpenPanel(Template::AreaId area) override;
    bool OpenPanel(const std::string& panel) override;
    void RefreshData() override;
    bool WarMenuFirstOpen() override;
    std::string Localise(const std::string& key, const std::string& sheet) override;
    std::string CurrentWorldId() override;

    void SetInputEnabled(bool enabled) override;
    void SetSettingsButtonEnabled(bool enabled) override;
    void ShowUIButtons(bool show) override;
    void SetUIButtonsEnabled(bool enabled) override;
    void ShowPrestigeButton(bool shown) override;
    void ActivateWarButton() override;
    bool BlockingMenusOpen() override;

    bool BusUnloading() override;
    void SetBusEnabled(bool enabled) override;
    void BusTutorialArrive() override;
    FirstCharacterKind FirstCharacter() override;
    bool FirstCharacterExitingWorld() override;
    Engine::Transform* FirstCharacterTransform() override;
    bool AnySoldierTraining() override;
    void SetSoldierAgentsActive(bool active) override;
    void SetAllAgentsPaused(bool paused) override;
    void PauseTraining(bool pause) override;
    void PauseEntrance(bool pause) override;
    void HackHangarCapacity() override;
    void HackResetUpgrades() override;

    bool AirfieldInitialised() override;
    double Aircrew() override;
    void SetAircrew(double value) override;
    void SetAircrewEnabled(bool enabled) override;
    int ReadyAircraft(AircraftId type) override;
    int ActiveOrders(AircraftId type) override;
    int AircraftHeldOrDue(AircraftId type) override;
    void SpeedupOrders(AircraftId type) override;
    void HackInventory(AircraftId type, int ready) override;

    void PanCamera(Engine::Transform& target, float duration) override;
    void FollowCamera(Engine::Transform& target, float duration, bool overwrite) override;
    void StopFollowing() override;
    void SetZoomLevel(float width) override;
    void ResetZoomLevel() override;
    void ResetZoomDamping() override;

    bool MenuOpen() override;
    bool MenuFullyOpened() override;
    bool MenuFullyClosed() override;
    void CloseMenu() override;
    void CloseAllMenus() override;
    Engine::RectTransform* UpgradeButton(Template::IdleUpgrade upgrade) override;
    Engine::RectTransform* CloseButton() override;
    Engine::RectTransform* AreaButton(Template::AreaId area) override;
    /// The buy button of the area's row in the management menu shown in `app`; null when none shows.
    [[nodiscard]] static Engine::RectTransform* ManagementAreaButton(Engine::Application& app,
                                                                     Template::AreaId area);
    Engine::RectTransform* TaggedElement(const std::string& tag) override;

    void SetTimeScale(double scale) override;

private:
    IdleGameManager& manager;
};

} // namespace Game::Tutorial
