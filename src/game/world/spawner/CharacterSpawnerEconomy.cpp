#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/manager/IdleGameManager.h"
#include "game/world/spawner/CharacterSpawner.h"

namespace Game {

// Only a recruit off the bus or the ferry may become the one the tutorial follows, never an aircrew
// walker from the barracks: recruits are the civilians the spawners bring.
void CharacterSpawner::OfferAsFirstCharacter(Character& character) {
    if (!dynamic_cast<Civilian*>(&character))
        return;
    const BuildingsController* controller = buildingsController.Get();
    auto* manager = controller ? dynamic_cast<IdleGameManager*>(controller->GameManager()) : nullptr;
    if (manager && !manager->FirstCharacter() && manager->TutorialIsInFirstPhase())
        manager->SetFirstCharacter(&character);
}

} // namespace Game
