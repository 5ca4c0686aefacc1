// Members whose behaviour comes with the idle manager's lifecycle, offline earnings, advert
// placements, daily rewards and menu openers. Until those land, each
// does what the base class does, or the neutral answer; each moves to its own family's file then.

#include "engine/base/Errors.h"
#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"

namespace Template {

void IdleTemplateGameManager::RefreshData() {
    if (::Game::BuildingsController* controller = BuildingsController())
        controller->RefreshData();
}

std::string IdleTemplateGameManager::DebugInfoText() const {
    return BasicTemplateGameManager::DebugInfoText();
}
void IdleTemplateGameManager::LoadObjectsFromScene(const std::vector<Engine::SceneObject*>&) {}
bool IdleTemplateGameManager::SupportsSurvey() { return false; }

// Offline earnings, daily rewards and the advert placements' rows.
void IdleTemplateGameManager::SetDaily() {}

// Menu openers and debug operations.
void IdleTemplateGameManager::OpenPanel(AreaId, int) {}
void IdleTemplateGameManager::OpenVideoRewardPopup(::Game::AdPowerUp&) {}
void IdleTemplateGameManager::OpenRushConstructionPopUp(::Game::Building&) {}
void IdleTemplateGameManager::HideVideoRewardPopup() {}
void IdleTemplateGameManager::OpenPanel(const std::string&, int) {}
void IdleTemplateGameManager::DebugUnlockArea(const std::string&) {}

} // namespace Template
