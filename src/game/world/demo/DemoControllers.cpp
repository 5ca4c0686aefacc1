/*
 * Runs both ends of a recruit's visit: a timed drop that spawns a load, and an exit that pays for
 * and removes whoever arrives. The drop is one endless routine started by Setup, and upgrade
 * events may change its interval and load between frames. The exit keeps a list of walkers, filled
 * by Add and emptied by Remove, Reset and the arrivals that Update finds.
 */
#include "game/world/demo/DemoControllers.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "game/world/characters/Character.h"
#include "game/world/entrance/Bus.h"
#include "game/world/levels/ProgressMeter.h"
#include "game/world/spawner/CharacterSpawner.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/AreaId.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <algorithm>
#include <glm/geometric.hpp>

VANTREL_REGISTER(Game::Demo::CharachterDrop)
VANTREL_REGISTER(Game::Demo::DemoExitController)

namespace Game::Demo {

// The drop.

void CharachterDrop::Describe(Engine::TypeBuilder<CharachterDrop>& type) {
    type.Field("progressMeter", &CharachterDrop::progressMeter)
        .Field("waitDelay", &CharachterDrop::waitDelay);
}

void CharachterDrop::OnCreated() {
    IdleController::OnCreated();
    characterSpawner = Engine::Ref<CharacterSpawner>(GetComponent<CharacterSpawner>());
}

void CharachterDrop::Setup(Template::IdleTemplateGameManager& manager) {
    IdleController::Setup(manager);
    RefreshData();
    if (ProgressMeter* meter = progressMeter.Get())
        meter->RefreshRotation();
    StartRoutine(DropRoutine());
}

// The clock keeps its count when the interval changes. With 25 seconds gone, a cut from 30 to 20
// makes the next pass of DropRoutine drop at once.
void CharachterDrop::RefreshData() {
    Template::IdleTemplateGameManager* economy = GameManager();
    if (!economy)
        return;
    const BusStopRates rates = ReadBusStopRates(*economy);
    waitDelay = rates.interval;
    if (CharacterSpawner* spawner = characterSpawner.Get())
        spawner->SetNumberToSpawn(rates.load);
}

void CharachterDrop::OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& areaId,
                                               int) {
    // InputRate feeds the interval and InputCapacity1 the load; other upgrades change neither.
    if (areaId == "BusStop" &&
        (upgrade == Template::IdleUpgrade::InputRate || upgrade == Template::IdleUpgrade::InputCapacity1))
        RefreshData();
}

Engine::Routine CharachterDrop::DropRoutine() {
    for (;;) {
        ShowMeter(true);
        time += static_cast<float>(App().GetTime().deltaTime);
        if (ProgressMeter* meter = progressMeter.Get())
            meter->SetProgress(std::clamp(time / waitDelay, 0.0f, 1.0f));
        if (time >= waitDelay) {
            ShowMeter(false);
            time = 0;
            if (CharacterSpawner* spawner = characterSpawner.Get()) {
                spawner->Spawn();
                // The clock stands still while the load comes out, so the next wait counts from
                // the end of unloading. The reference is tested again each frame because the
                // spawner may be gone when the routine resumes.
                while (characterSpawner && characterSpawner->Spawning())
                    co_await Engine::NextFrame();
            }
        }
        co_await Engine::NextFrame();
    }
}

void CharachterDrop::ShowMeter(bool shown) {
    if (ProgressMeter* meter = progressMeter.Get())
        meter->GetSceneObject().SetActive(shown);
}

// The exit.

void DemoExitController::SendHere(Character& character) const {
    const Engine::Transform& here = GetTransform();
    character.SetDestination(here.Position(), here.Rotation());
}

bool DemoExitController::Add(Character& character) {
    tempCharacters.emplace_back(&character);
    SendHere(character);
    return true;
}

bool DemoExitController::Remove(Character& character) {
    const auto found =
        std::find(tempCharacters.begin(), tempCharacters.end(), Engine::Ref<Character>(&character));
    if (found == tempCharacters.end())
        return false;
    tempCharacters.erase(found);
    const Engine::Transform& where = character.GetTransform();
    character.SetDestination(where.Position(), where.Rotation());
    return true;
}

void DemoExitController::Update() {
    const glm::vec3 here = GetTransform().Position();
    // Goes from the back, so erasing entry i shifts only entries already handled. With an empty
    // list the loop ends before the unsigned index is used.
    for (std::size_t i = tempCharacters.size(); i-- > 0;) {
        Character* character = tempCharacters[i].Get();
        if (!character) {
            tempCharacters.erase(tempCharacters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The distance counts height too: a recruit 1.5 units aside and 1.5 higher is about 2.1
        // away and has not arrived.
        if (glm::distance(character->GetTransform().Position(), here) <= ArrivalDistance) {
            tempCharacters.erase(tempCharacters.begin() + static_cast<std::ptrdiff_t>(i));
            // Graduation and payment both need the character, so they come before Destroy.
            character->OnGraduate();
            character->CollectGraduationMoney(character->GetGraduationMoney());
            App().Destroy(character->GetSceneObject());
            continue;
        }
        // A recruit whose walk has ended while still beyond ArrivalDistance is given this
        // destination again, or it would stay on the list without arriving.
        if (!character->InPosition() && character->GetHasReachedTheDestination())
            SendHere(*character);
    }
}

} // namespace Game::Demo
