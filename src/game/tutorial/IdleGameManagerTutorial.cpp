// What the game's manager answers about the tutorial.
#include "game/tutorial/TutorialController.h"
#include "game/world/manager/IdleGameManager.h"

namespace Game {

// A static flag, so this answers without a controller object.
bool IdleGameManager::TutorialRunning() const { return Tutorial::TutorialController::active; }

bool IdleGameManager::TutorialIsInFirstPhase() const {
    const auto* tutorial = TutorialController();
    return tutorial && tutorial->IsFirstPhase();
}

bool IdleGameManager::AllTutorialsDone() const {
    const auto* tutorial = TutorialController();
    // No controller counts as everything done, so a game without a tutorial is not held back by
    // one.
    return !tutorial || tutorial->AllTutorialsDone();
}

} // namespace Game
