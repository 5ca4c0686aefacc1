/*
 * Polls the buildings controller from a routine and passes its count of unlockable areas to the
 * arrow and the build button. Run first waits for a controller that has its game manager, then
 * refreshes at a fixed interval for as long as the controller reference holds.
 */
#include "game/world/levels/Management.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/manager/IdleTemplateGameManager.h"

VANTREL_REGISTER(Game::Management)

namespace Game {

void Management::Describe(Engine::TypeBuilder<Management>& type) { type.Field("arrow", &Management::arrow); }

void Management::OnStarted() { StartRoutine(Run()); }

Engine::Routine Management::Run() {
    co_await Engine::Seconds(Interval);
    Engine::Ref<BuildingsController> controller;
    while (!gameManager) {
        auto found = App().FindAll<BuildingsController>(true);
        // A controller without its manager is passed over and looked up again after the next wait.
        if (!found.empty() && found.front()->GameManager()) {
            controller = found.front();
            gameManager = dynamic_cast<IdleGameManager*>(found.front()->GameManager());
        }
        if (!controller)
            co_await Engine::Seconds(Interval);
        else if (!gameManager)
            break; // an economy that is not the game's has no build button to badge
    }
    while (controller) {
        Refresh(*controller);
        co_await Engine::Seconds(Interval);
    }
}

void Management::Refresh(BuildingsController& controller) {
    badge = controller.GetNumberOfUnlockableAreas();
    // The arrow needs no game manager, so it follows the count under another economy too.
    if (arrow)
        arrow->SetActive(badge > 0);
    if (gameManager)
        gameManager->SetBuildBadge(badge);
}

} // namespace Game
