/*
 * Starts a game with its own experiment and game managers, and gives the base class access to both
 * through overrides that dereference the stored references.
 */
#include "template/restart/StandaloneTemplateInitialiser.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "template/experiments/BaseTemplateExperimentManager.h"

VANTREL_REGISTER(Template::StandaloneTemplateGameManager)
VANTREL_REGISTER(Template::StandaloneTemplateInitialiser)

namespace Template {

StandaloneTemplateInitialiser& StandaloneTemplateGameManager::TemplateInitialiser() const {
    // The cast is unchecked, so this manager must run under a StandaloneTemplateInitialiser.
    return static_cast<StandaloneTemplateInitialiser&>(BasicTemplateGameManager::TemplateInitialiser());
}

bool StandaloneTemplateGameManager::SoundEnabled() const {
    throw Engine::NotSupportedError("The stand-alone game has no sound switch");
}

void StandaloneTemplateGameManager::SetSoundEnabled(bool enabled) {
    (void)enabled;
    throw Engine::NotSupportedError("The stand-alone game has no sound switch");
}

void StandaloneTemplateInitialiser::OnInitialise() {
    // Acquired before the base step, so BaseExperimentManager already has an object to return
    // while that step runs. BaseGameManager has none until the last line here is done.
    experimentManager = AcquireManager<StandaloneExperimentManager>();
    BaseTemplateInitialiser::OnInitialise();
    gameManager = AcquireManager<StandaloneTemplateGameManager>();
}

// Must not be called before OnInitialise has finished, as the reference is empty until then.
BaseTemplateGameManager& StandaloneTemplateInitialiser::BaseGameManager() { return *gameManager; }

BaseTemplateExperimentManager& StandaloneTemplateInitialiser::BaseExperimentManager() {
    return *experimentManager;
}

StandaloneTemplateGameManager* StandaloneTemplateInitialiser::GameManager() const {
    return gameManager.Get();
}

StandaloneExperimentManager* StandaloneTemplateInitialiser::ExperimentManager() const {
    return experimentManager.Get();
}

} // namespace Template
