#include "game/world/manager/IdleController.h"

namespace Game {

// The economy's level events reach the controller once it is set up.
void IdleController::SubscribeToEconomy(Template::IdleTemplateGameManager&) { subscribed = true; }

} // namespace Game
