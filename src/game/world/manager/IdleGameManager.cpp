#include "game/world/manager/IdleGameManager.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Game::IdleGameManager)

namespace Game {

void IdleGameManager::Describe(Engine::TypeBuilder<IdleGameManager>& type) {
    type.Field("showProgress", &IdleGameManager::showProgress);
}

} // namespace Game
