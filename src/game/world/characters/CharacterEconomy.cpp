#include "game/world/buildings/Building.h"
#include "game/world/characters/Character.h"

namespace Game {

// What a character earns and costs, through the economy.

void Character::PayProduct(Building&) {}

void Character::OnGraduate() {}

void Character::CollectGraduationMoney(double) {}

void Character::HandOverFirstCharacter(Character&) {}

void Character::OnStarted() {}

} // namespace Game
