#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Game {

class BuildingsController;
class Character;
class Entrance;
class Queue;
class WorldExitController;

/// Puts characters into the world in waves, one per spawn point a wave, and sends each to a gate.
class CharacterSpawner : public Engine::Component {
    VANTREL_TYPE(CharacterSpawner, Engine::Component)
public:
    using SpawnCallback = std::function<void(Character&)>;

    void OnStarted() override;
    /// Starts the waves; `callback` hears of each character made.
    void Spawn(SpawnCallback callback = nullptr);
    /// Stops at once; the character being placed is the last.
    void Abort();
    [[nodiscard]] int NumberToSpawn() const { return numberToSpawn; }
    void SetNumberToSpawn(int value) { numberToSpawn = value; }
    [[nodiscard]] bool Spawning() const { return spawning; }
    /// Characters this spawner has put into the world since it was made.
    [[nodiscard]] int SpawnedSoFar() const { return spawnedSoFar; }
    void SetSpawning(bool value) { spawning = value; }
    [[nodiscard]] const std::vector<WorldExitController*>& WorldExits() const { return worldExitControllers; }
    /// Finds the controller, the entrance and the exits again; the spawner does so when it starts.
    void FindWorld();

    /// A character of `prefab` from the pool, under the characters' root, with its plans, sent to
    /// `queue` when one is given.
    static Character& Spawn(const Engine::SceneObject& prefab, const glm::vec3& position,
                            const glm::quat& rotation, BuildingsController* buildingsController,
                            const std::vector<WorldExitController*>* exits, Queue* queue);

private:
    static void Describe(Engine::TypeBuilder<CharacterSpawner>& type);
    Engine::Routine SpawnRoutine();
    Character& SpawnAt(const Engine::SceneObject& prefab, const Engine::Transform& point);
    [[nodiscard]] const Engine::SceneObject& PickPrefab(int index);
    /// On the tutorial's first phase the first recruit off the bus is the one the tutorial follows.
    void OfferAsFirstCharacter(Character& character);

    bool random = true;
    int numberToSpawn = 16;
    float initialSpawnDelay = 1; // seconds
    float spawnDelay = 2;        // seconds
    std::vector<Engine::Ref<Engine::SceneObject>> spawnTransforms;
    std::vector<Engine::Ref<Engine::SceneObject>> characterPrefabs;
    Engine::Ref<Engine::SceneObject> VIPCharacter;
    bool spawning = false;
    bool abort = false;
    int spawnedSoFar = 0;
    Engine::Ref<BuildingsController> buildingsController;
    std::vector<WorldExitController*> worldExitControllers;
    Engine::Ref<Entrance> entrance;
    SpawnCallback callback;
    Engine::RoutineHandle routine{};
};

} // namespace Game
