// Small steps of the idle manager that lean on the template: the world's refresh and the survey's
// configuration.

#include "game/world/buildings/BuildingsController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/config/RuntimeConfiguration.h"

namespace Template {

void IdleTemplateGameManager::RefreshData() {
    if (::Game::BuildingsController* controller = BuildingsController())
        controller->RefreshData();
}

bool IdleTemplateGameManager::SupportsSurvey() {
    const Template::RuntimeConfiguration& configuration = RuntimeConfiguration();
    return !configuration.SurveyUrl().empty() && !configuration.SurveyKey().empty();
}

} // namespace Template
