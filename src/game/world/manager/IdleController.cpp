/*
 * Setup stores the manager and subscribes before it enables the component, which OnCreated has
 * switched off until then.
 */
#include "game/world/manager/IdleController.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::IdleController)

namespace Game {

void IdleController::OnCreated() { SetEnabled(false); }

void IdleController::Setup(Template::IdleTemplateGameManager& manager) {
    gameManager = &manager;
    SubscribeToEconomy(manager);
    SetEnabled(true);
}

} // namespace Game
