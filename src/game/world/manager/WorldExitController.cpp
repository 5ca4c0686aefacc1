/*
 * Orders the ways out of the base by priority, and gives the exit that takes nobody its authored
 * fields and its starting direction.
 */
#include "game/world/manager/WorldExitController.h"

#include "engine/types/Register.h"
#include "game/world/characters/Character.h"

#include <algorithm>

VANTREL_REGISTER(Game::WorldExitController)
VANTREL_REGISTER(Game::PassoutController)

namespace Game {

int WorldExitController::CompareTo(const WorldExitController* other) const {
    if (!other)
        return -1;
    const int mine = Priority(), theirs = other->Priority();
    return mine == theirs ? 0 : (mine < theirs ? 1 : -1);
}

// The list must hold no null pointers, because the comparison calls through its first argument.
// Priorities 1, 5, 5 become 5, 5, 1, and the two fives keep their order.
void WorldExitController::SortByPriority(std::vector<WorldExitController*>& exits) {
    std::stable_sort(
        exits.begin(), exits.end(),
        [](const WorldExitController* a, const WorldExitController* b) { return a->CompareTo(b) < 0; });
}

void PassoutController::Describe(Engine::TypeBuilder<PassoutController>& type) {
    type.Field("AircrewBarracksArea", &PassoutController::AircrewBarracksArea)
        .Field("LeaveArea", &PassoutController::LeaveArea);
}

void PassoutController::OnCreated() {
    WorldExitController::OnCreated();
    facingDirection = glm::quat(1, 0, 0, 0);
}

} // namespace Game
