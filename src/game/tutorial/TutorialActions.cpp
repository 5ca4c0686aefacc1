#include "game/tutorial/TutorialActions.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialGame.h"

VANTREL_REGISTER(Game::Tutorial::TutorialActionActivateWarButton)
VANTREL_REGISTER(Game::Tutorial::TutorialActionBlockUI)
VANTREL_REGISTER(Game::Tutorial::TutorialActionCloseAllMenus)
VANTREL_REGISTER(Game::Tutorial::TutorialActionCloseHangarMenu)
VANTREL_REGISTER(Game::Tutorial::TutorialActionDisableUIBlocker)
VANTREL_REGISTER(Game::Tutorial::TutorialActionMarkPhaseComplete)
VANTREL_REGISTER(Game::Tutorial::TutorialActionOpenManagementMenu)
VANTREL_REGISTER(Game::Tutorial::TutorialActionPauseBattle)
VANTREL_REGISTER(Game::Tutorial::TutorialActionResetAirfield)
VANTREL_REGISTER(Game::Tutorial::TutorialActionResetCurrentWar)
VANTREL_REGISTER(Game::Tutorial::TutorialActionResetMoney)
VANTREL_REGISTER(Game::Tutorial::TutorialActionResetUIArrow)
VANTREL_REGISTER(Game::Tutorial::TutorialActionResetUpgrades)
VANTREL_REGISTER(Game::Tutorial::TutorialActionResetZoomDamping)
VANTREL_REGISTER(Game::Tutorial::TutorialActionResetZoomLevel)
VANTREL_REGISTER(Game::Tutorial::TutorialActionSetCameraFocusOnFirstCharacter)
VANTREL_REGISTER(Game::Tutorial::TutorialActionSpeedupAircraftOrder)
VANTREL_REGISTER(Game::Tutorial::TutorialActionUnpauseWar)
VANTREL_REGISTER(Game::Tutorial::TutorialActionEnableAircrew)
VANTREL_REGISTER(Game::Tutorial::TutorialActionEnableBus)
VANTREL_REGISTER(Game::Tutorial::TutorialActionOpenBuildingMenu)
VANTREL_REGISTER(Game::Tutorial::TutorialActionPanCamera)
VANTREL_REGISTER(Game::Tutorial::TutorialActionPanCameraAndSetFocus)
VANTREL_REGISTER(Game::Tutorial::TutorialActionPauseAgents)
VANTREL_REGISTER(Game::Tutorial::TutorialActionPauseEntrance)
VANTREL_REGISTER(Game::Tutorial::TutorialActionPauseGame)
VANTREL_REGISTER(Game::Tutorial::TutorialActionPauseTraining)
VANTREL_REGISTER(Game::Tutorial::TutorialActionSetAircrew)
VANTREL_REGISTER(Game::Tutorial::TutorialActionSetArrowLocation)
VANTREL_REGISTER(Game::Tutorial::TutorialActionSetCameraFocus)
VANTREL_REGISTER(Game::Tutorial::TutorialActionSetZoomLevel)
VANTREL_REGISTER(Game::Tutorial::TutorialActionShowUIButtons)
VANTREL_REGISTER(Game::Tutorial::TutorialActionAddMoneyForUpgrade)

namespace Game::Tutorial {

namespace {

constexpr float CameraPanSeconds = 1.0f;
constexpr float FirstCharacterPanSeconds = 0.3f;

} // namespace

Engine::Transform* TutorialPoint(TutorialController& controller, const std::string& path) {
    return path.empty() ? nullptr : controller.GetTransform().Find(path);
}

void TutorialActionActivateWarButton::Execute(TutorialController& c) { c.Game().ActivateWarButton(); }
void TutorialActionBlockUI::Execute(TutorialController& c) { c.ShowBlocker(); }
void TutorialActionCloseAllMenus::Execute(TutorialController& c) { c.Game().CloseAllMenus(); }
void TutorialActionCloseHangarMenu::Execute(TutorialController& c) { c.Game().CloseMenu(); }
void TutorialActionDisableUIBlocker::Execute(TutorialController& c) { c.HideBlocker(); }
void TutorialActionMarkPhaseComplete::Execute(TutorialController& c) { c.MarkPhaseComplete(); }
void TutorialActionOpenManagementMenu::Execute(TutorialController& c) {
    c.OpenMenu([&c] { return c.Game().OpenPanel("ManagementAcademy"); });
}
void TutorialActionPauseBattle::Execute(TutorialController& c) {
    if (TutorialWar* war = c.War())
        war->PauseBattle();
}
void TutorialActionUnpauseWar::Execute(TutorialController& c) {
    if (TutorialWar* war = c.War())
        war->UnPauseBattle();
}
void TutorialActionResetCurrentWar::Execute(TutorialController& c) {
    if (TutorialWar* war = c.War())
        war->ResetCurrentWar();
}
void TutorialActionResetAirfield::Execute(TutorialController& c) { c.Game().HackHangarCapacity(); }
void TutorialActionResetMoney::Execute(TutorialController& c) {
    c.Game().SetCurrency(c.Game().InitialCurrency());
    c.Game().SetAircrew(0);
}
void TutorialActionResetUIArrow::Execute(TutorialController& c) { c.HideBlocker(); }
void TutorialActionResetUpgrades::Execute(TutorialController& c) {
    c.Game().HackResetUpgrades();
    c.Game().RefreshData();
}
void TutorialActionResetZoomDamping::Execute(TutorialController& c) { c.Game().ResetZoomDamping(); }
void TutorialActionResetZoomLevel::Execute(TutorialController& c) { c.Game().ResetZoomLevel(); }
void TutorialActionSetCameraFocusOnFirstCharacter::Execute(TutorialController& c) {
    if (Engine::Transform* first = c.Game().FirstCharacterTransform())
        c.Game().FollowCamera(*first, FirstCharacterPanSeconds, true);
}
void TutorialActionSpeedupAircraftOrder::Execute(TutorialController& c) {
    c.Game().SpeedupOrders(AircraftId::Invasion1_Para);
}

void TutorialActionEnableAircrew::Describe(Engine::TypeBuilder<TutorialActionEnableAircrew>& type) {
    type.Field("enableAircrew", &TutorialActionEnableAircrew::enableAircrew);
}
void TutorialActionEnableAircrew::Execute(TutorialController& c) {
    c.Game().SetAircrewEnabled(enableAircrew);
}

void TutorialActionEnableBus::Describe(Engine::TypeBuilder<TutorialActionEnableBus>& type) {
    type.Field("busEnabled", &TutorialActionEnableBus::busEnabled);
}
void TutorialActionEnableBus::Execute(TutorialController& c) {
    c.Game().SetBusEnabled(busEnabled);
    if (busEnabled)
        c.Game().BusTutorialArrive();
}

void TutorialActionOpenBuildingMenu::Describe(Engine::TypeBuilder<TutorialActionOpenBuildingMenu>& type) {
    type.Field("openMenu", &TutorialActionOpenBuildingMenu::openMenu);
}
void TutorialActionOpenBuildingMenu::Execute(TutorialController& c) {
    c.OpenMenu([&c, area = openMenu] { return c.Game().OpenPanel(area); });
}

void TutorialActionPanCamera::Describe(Engine::TypeBuilder<TutorialActionPanCamera>& type) {
    type.Field("panCameraToTarget", &TutorialActionPanCamera::panCameraToTarget);
}
void TutorialActionPanCamera::Execute(TutorialController& c) {
    if (Engine::Transform* point = TutorialPoint(c, panCameraToTarget))
        c.Game().PanCamera(*point, CameraPanSeconds);
}

void TutorialActionPanCameraAndSetFocus::Describe(
    Engine::TypeBuilder<TutorialActionPanCameraAndSetFocus>& type) {
    type.Field("panAndFocusCamera", &TutorialActionPanCameraAndSetFocus::panAndFocusCamera);
}
void TutorialActionPanCameraAndSetFocus::Execute(TutorialController& c) {
    if (Engine::Transform* point = TutorialPoint(c, panAndFocusCamera))
        c.Game().FollowCamera(*point, CameraPanSeconds, true);
    else
        c.Game().StopFollowing();
}

void TutorialActionPauseAgents::Describe(Engine::TypeBuilder<TutorialActionPauseAgents>& type) {
    type.Field("pauseAgents", &TutorialActionPauseAgents::pauseAgents);
}
void TutorialActionPauseAgents::Execute(TutorialController& c) {
    c.Game().SetBusEnabled(!pauseAgents);
    c.Game().SetSoldierAgentsActive(!pauseAgents);
    c.Game().SetAllAgentsPaused(pauseAgents);
}

void TutorialActionPauseEntrance::Describe(Engine::TypeBuilder<TutorialActionPauseEntrance>& type) {
    type.Field("pauseEntrance", &TutorialActionPauseEntrance::pauseEntrance);
}
void TutorialActionPauseEntrance::Execute(TutorialController& c) { c.Game().PauseEntrance(pauseEntrance); }

void TutorialActionPauseGame::Describe(Engine::TypeBuilder<TutorialActionPauseGame>& type) {
    type.Field("pauseGame", &TutorialActionPauseGame::pauseGame);
}
void TutorialActionPauseGame::Execute(TutorialController& c) { c.Game().SetTimeScale(pauseGame ? 0 : 1); }

void TutorialActionPauseTraining::Describe(Engine::TypeBuilder<TutorialActionPauseTraining>& type) {
    type.Field("pauseTraining", &TutorialActionPauseTraining::pauseTraining);
}
void TutorialActionPauseTraining::Execute(TutorialController& c) { c.Game().PauseTraining(pauseTraining); }

void TutorialActionSetAircrew::Describe(Engine::TypeBuilder<TutorialActionSetAircrew>& type) {
    type.Field("setAircrew", &TutorialActionSetAircrew::setAircrew);
}
void TutorialActionSetAircrew::Execute(TutorialController& c) { c.Game().SetAircrew(setAircrew); }

void TutorialActionSetArrowLocation::Describe(Engine::TypeBuilder<TutorialActionSetArrowLocation>& type) {
    type.Field("showArrowLocation", &TutorialActionSetArrowLocation::showArrowLocation);
}
void TutorialActionSetArrowLocation::Execute(TutorialController& c) {
    c.ShowWorld3DArrow(TutorialPoint(c, showArrowLocation));
}

void TutorialActionSetCameraFocus::Describe(Engine::TypeBuilder<TutorialActionSetCameraFocus>& type) {
    type.Field("focusCamera", &TutorialActionSetCameraFocus::focusCamera);
}
void TutorialActionSetCameraFocus::Execute(TutorialController& c) {
    if (Engine::Transform* point = TutorialPoint(c, focusCamera))
        c.Game().FollowCamera(*point, 0, false);
    else
        c.Game().StopFollowing();
}

void TutorialActionSetZoomLevel::Describe(Engine::TypeBuilder<TutorialActionSetZoomLevel>& type) {
    type.Field("setZoomLevel", &TutorialActionSetZoomLevel::setZoomLevel);
}
void TutorialActionSetZoomLevel::Execute(TutorialController& c) { c.Game().SetZoomLevel(setZoomLevel); }

void TutorialActionShowUIButtons::Describe(Engine::TypeBuilder<TutorialActionShowUIButtons>& type) {
    type.Field("showUIButtons", &TutorialActionShowUIButtons::showUIButtons);
}
void TutorialActionShowUIButtons::Execute(TutorialController& c) {
    c.Game().SetUIButtonsEnabled(showUIButtons);
}

void TutorialActionAddMoneyForUpgrade::Describe(Engine::TypeBuilder<TutorialActionAddMoneyForUpgrade>& type) {
    type.Field("numUpgrades", &TutorialActionAddMoneyForUpgrade::numUpgrades)
        .Field("upgrade", &TutorialActionAddMoneyForUpgrade::upgrade)
        .Field("areaId", &TutorialActionAddMoneyForUpgrade::areaId);
}
void TutorialActionAddMoneyForUpgrade::Execute(TutorialController& c) {
    const std::string area = Template::Name(areaId);
    // The price of the level after the present one, once per purchase asked for.
    const double cost = c.Game().UpgradeCost(upgrade, area, c.Game().UpgradeLevel(upgrade, area));
    c.Game().SetCurrency(c.Game().Currency() + numUpgrades * cost);
}

} // namespace Game::Tutorial
