#include "game/world/spawner/CharacterSpawner.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::CharacterSpawner)

namespace Game {

void CharacterSpawner::Describe(Engine::TypeBuilder<CharacterSpawner>& type) {
    type.Field("random", &CharacterSpawner::random)
        .Field("numberToSpawn", &CharacterSpawner::numberToSpawn)
        .Field("initialSpawnDelay", &CharacterSpawner::initialSpawnDelay)
        .Field("spawnDelay", &CharacterSpawner::spawnDelay)
        .Field("spawnTransforms", &CharacterSpawner::spawnTransforms)
        .Field("characterPrefabs", &CharacterSpawner::characterPrefabs)
        .Field("VIPCharacter", &CharacterSpawner::VIPCharacter);
}

void CharacterSpawner::OnStarted() {}

} // namespace Game
