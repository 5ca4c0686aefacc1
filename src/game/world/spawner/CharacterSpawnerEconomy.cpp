#include "game/world/characters/Character.h"
#include "game/world/spawner/CharacterSpawner.h"

namespace Game {

void CharacterSpawner::OfferAsFirstCharacter(Character&) {}

} // namespace Game
