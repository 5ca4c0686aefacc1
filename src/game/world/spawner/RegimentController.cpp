/*
 * Collects characters sent to this exit and fills one regiment after another with them. Add only
 * puts a character on the waiting list and sends it towards the exit; Update moves it into the
 * current regiment once it is near. When that regiment is full it is told to march and a new one
 * takes its place. A character is therefore either on the waiting list or in a regiment, and only
 * the former can be removed here.
 */
#include "game/world/spawner/RegimentController.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"
#include "game/world/characters/Character.h"
#include "game/world/spawner/Regiment.h"

#include <glm/gtx/norm.hpp>

VANTREL_REGISTER(Game::RegimentController)

namespace Game {

void RegimentController::Describe(Engine::TypeBuilder<RegimentController>& type) {
    type.Field("rows", &RegimentController::rows)
        .Field("columns", &RegimentController::columns)
        .Field("spacing", &RegimentController::spacing)
        .Field("speed", &RegimentController::speed)
        .Field("path", &RegimentController::path)
        .Field("falloutAnimator", &RegimentController::falloutAnimator);
}

Regiment* RegimentController::CurrentRegiment() const { return currentRegiment.Get(); }

bool RegimentController::Add(Character& character) {
    tempCharacters.emplace_back(character);
    const Engine::Transform& transform = GetTransform();
    character.SetDestination(transform.Position() - transform.Forward() * 3.0f, transform.Rotation());
    return true;
}

// Finds only characters still waiting; one already handed to a regiment gives false and keeps its
// slot.
bool RegimentController::Remove(Character& character) {
    const auto found = std::find(tempCharacters.begin(), tempCharacters.end(), &character);
    if (found == tempCharacters.end())
        return false;
    tempCharacters.erase(found);
    return true;
}

// Destroys only the regiment being filled. Those already marching are no longer referenced here
// and go on by themselves; the next Update creates a new one.
void RegimentController::Reset() {
    if (Regiment* regiment = currentRegiment.Get())
        App().Destroy(regiment->GetSceneObject());
    currentRegiment = nullptr;
    tempCharacters.clear();
}

void RegimentController::CreateRegiment() {
    Engine::SceneObject& object = Engine::SceneObject::Create("Regiment");
    object.GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
    Regiment& regiment = object.AddComponent<Regiment>();
    regiment.Configure(rows, columns, spacing, speed, path.Get(), falloutAnimator.Get());
    currentRegiment = &regiment;
}

void RegimentController::Update() {
    if (!currentRegiment)
        CreateRegiment();
    const glm::vec3 here = GetTransform().Position();
    // Runs backwards so that an erase shifts only entries already visited.
    for (std::size_t i = tempCharacters.size(); i-- > 0;) {
        Character* character = tempCharacters[i].Get();
        if (!character) {
            tempCharacters.erase(tempCharacters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The distance is squared, so 100 means 10 units: a character 8 away (64) joins, one 11
        // away (121) stays on the list.
        if (glm::distance2(character->GetTransform().Position(), here) > 100.0f)
            continue;
        currentRegiment->Add(*character);
        tempCharacters.erase(tempCharacters.begin() + static_cast<std::ptrdiff_t>(i));
        if (currentRegiment->IsFull()) {
            currentRegiment->March();
            // Replaced at once, since the loop may have more characters to place and IsFull tests
            // for equality: one character too many and the regiment would never count as full.
            CreateRegiment();
        }
    }
}

} // namespace Game
