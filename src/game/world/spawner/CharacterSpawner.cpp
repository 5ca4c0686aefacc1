/*
 * Finds the buildings, the entrance and the exits, then places characters from a routine that
 * sleeps between waves. Each wave walks the spawn points, picks a prefab, takes a character from
 * the pool and hands it the controller, the sorted exits and, if the entrance offers one, a queue.
 * The routine, Spawn and Abort share the `spawning` and `abort` flags; `spawning` falls when the
 * work is done or stopped.
 */
#include "game/world/spawner/CharacterSpawner.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "game/world/buildings/BuildingsController.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Entrance.h"
#include "game/world/manager/WorldExitController.h"
#include "game/world/queues/Queue.h"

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

void CharacterSpawner::OnStarted() { FindWorld(); }

void CharacterSpawner::FindWorld() {
    const auto controllers = App().FindAll<BuildingsController>();
    buildingsController = controllers.empty() ? nullptr : controllers.front();
    entrance = buildingsController ? buildingsController->GetEntrance() : nullptr;
    // Without a controller, or with one that knows no entrance, the first entrance found serves
    // instead.
    if (!entrance) {
        const auto entrances = App().FindAll<Entrance>();
        entrance = entrances.empty() ? nullptr : entrances.front();
    }
    worldExitControllers = App().FindAll<WorldExitController>(true);
    WorldExitController::SortByPriority(worldExitControllers);
}

void CharacterSpawner::Spawn(SpawnCallback onSpawned) {
    // Set before the routine starts, because a routine with nothing to place clears `spawning`
    // itself.
    spawning = true;
    abort = false;
    callback = std::move(onSpawned);
    routine = StartRoutine(SpawnRoutine());
}

void CharacterSpawner::Abort() {
    spawning = false;
    // The flag matters when a callback calls this from inside the routine: the loop tests it
    // before the next point and leaves.
    abort = true;
    StopAllRoutines();
}

Character& CharacterSpawner::Spawn(const Engine::SceneObject& prefab, const glm::vec3& position,
                                   const glm::quat& rotation, BuildingsController* controller,
                                   const std::vector<WorldExitController*>* exits, Queue* queue) {
    Character& character =
        Template::Pool::GetObject<Character>(prefab, Character::CharactersRoot(), position, rotation);
    // The controller and the exits are handed over before the character joins a queue, so it has
    // both by the time it is sent off.
    character.SetBuildingsController(controller);
    character.SetWorldExitControllers(exits);
    if (queue)
        character.JoinQueue(*queue);
    return character;
}

const Engine::SceneObject& CharacterSpawner::PickPrefab(int index) {
    std::vector<const Engine::SceneObject*> prefabs;
    for (const auto& prefab : characterPrefabs)
        if (prefab)
            prefabs.push_back(prefab.Get());
    if (prefabs.empty())
        throw Engine::InvalidOperationError("A spawner has no character to spawn");
    // Empty entries are already left out of the count. In list order, 3 usable prefabs and index 4
    // give 4 % 3 = 1, the second one.
    const int count = static_cast<int>(prefabs.size());
    const int pick = random ? App().GetRandom().Range(0, count) : index % count;
    return *prefabs[static_cast<std::size_t>(pick)];
}

Character& CharacterSpawner::SpawnAt(const Engine::SceneObject& prefab, const Engine::Transform& point) {
    Queue* gate = entrance ? entrance->GetAvaliableQueue() : nullptr;
    ++spawnedSoFar;
    return Spawn(prefab, point.Position(), point.Rotation(), buildingsController.Get(), &worldExitControllers,
                 gate);
}

Engine::Routine CharacterSpawner::SpawnRoutine() {
    // numberToSpawn counts only in random mode; otherwise the length of the prefab list sets the
    // total.
    int total = random ? numberToSpawn : static_cast<int>(characterPrefabs.size());
    int index = 0;
    if (total <= 0) {
        spawning = false;
        co_return;
    }
    co_await Engine::Seconds(initialSpawnDelay);
    // With 16 to place, 6 points and the default delays, waves of 6, 6 and 4 come 1, 3 and 5
    // seconds after the start.
    while (true) {
        for (const auto& point : spawnTransforms) {
            if (abort || total < 1)
                break;
            if (!point)
                continue;
            if (const Engine::SceneObject* vip = VIPCharacter.Get()) {
                // Cleared before the character is made, so the VIP appears once. It uses up one of
                // the total and one index like the others, but is not offered as the first
                // character.
                VIPCharacter = nullptr;
                Character& made = SpawnAt(*vip, point->GetTransform());
                if (callback)
                    callback(made);
            } else {
                Character& made = SpawnAt(PickPrefab(index), point->GetTransform());
                OfferAsFirstCharacter(made);
                if (callback)
                    callback(made);
            }
            --total;
            ++index;
        }
        // Tested again before the sleep, so `spawning` falls right after the last character and
        // not a delay later. Without spawn points the total would never shrink, hence the third
        // test.
        if (abort || total <= 0 || spawnTransforms.empty())
            break;
        co_await Engine::Seconds(spawnDelay);
    }
    spawning = false;
}

} // namespace Game
