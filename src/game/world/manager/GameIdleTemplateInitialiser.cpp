/*
 * Puts the game's own managers into the template's start: the template calls the overrides, and
 * the references kept here serve the getters.
 */
#include "game/world/manager/GameIdleTemplateInitialiser.h"

#include "engine/types/Register.h"
#include "game/war/WarManager.h"
#include "game/world/manager/GameExperimentManager.h"
#include "game/world/manager/IdleGameManager.h"

VANTREL_REGISTER(Game::GameIdleTemplateInitialiser)

namespace Game {

void GameIdleTemplateInitialiser::OnInitialise() {
    // The template's own start runs first, so the war manager is acquired on top of it.
    IdleTemplateInitialiser::OnInitialise();
    warManager = AcquireManager<WarManager>();
}

IdleGameManager* GameIdleTemplateInitialiser::GetIdleGameManager() const {
    return dynamic_cast<IdleGameManager*>(GameManager());
}

void GameIdleTemplateInitialiser::AcquireGameExperimentManager() {
    gameExperimentManager = AcquireManager<GameExperimentManager>();
}

void GameIdleTemplateInitialiser::CreateGameExperimentVariables() {
    // The reference is empty until AcquireGameExperimentManager has run; then there is nothing to
    // initialise.
    if (GameExperimentManager* experiments = gameExperimentManager.Get())
        experiments->Initialise();
}

Template::IdleTemplateGameManager& GameIdleTemplateInitialiser::AcquireGameManager() {
    return AcquireManager<IdleGameManager>();
}

} // namespace Game
