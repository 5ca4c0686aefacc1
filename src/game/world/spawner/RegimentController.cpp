#include "game/world/spawner/RegimentController.h"

#include "engine/animation/Animator.h"
#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"
#include "game/world/characters/Character.h"
#include "game/world/spawner/Regiment.h"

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

void RegimentController::Reset() { tempCharacters.clear(); }
bool RegimentController::Add(Character&) { return false; }
bool RegimentController::Remove(Character&) { return false; }
void RegimentController::Update() {}
Regiment* RegimentController::CurrentRegiment() const { return currentRegiment.Get(); }

} // namespace Game
