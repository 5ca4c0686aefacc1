/*
 * Reaches the template's experiment manager by way of the initialiser, and touches the runtime
 * configuration when the game's variables are due.
 */
#include "game/world/manager/GameExperimentManager.h"

#include "engine/types/Register.h"
#include "template/config/RuntimeConfiguration.h"
#include "template/initialiser/BaseTemplateInitialiser.h"

VANTREL_REGISTER(Game::GameExperimentManager)

namespace Game {

void GameExperimentManager::Initialise() { (void)Template::RuntimeConfiguration::GetInstance(); }

Template::BaseTemplateInitialiser* GameExperimentManager::TemplateInitialiser() const {
    // Null when there is no initialiser or it is not a template one; ExperimentManager passes that
    // null on.
    return dynamic_cast<Template::BaseTemplateInitialiser*>(GetInitialiser());
}

Template::BaseTemplateExperimentManager* GameExperimentManager::ExperimentManager() const {
    Template::BaseTemplateInitialiser* initialiser = TemplateInitialiser();
    return initialiser ? &initialiser->BaseExperimentManager() : nullptr;
}

} // namespace Game
