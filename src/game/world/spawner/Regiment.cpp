#include "game/world/spawner/Regiment.h"

#include "engine/animation/Animator.h"
#include "engine/types/Register.h"
#include "engine/world/SplinePath.h"

VANTREL_REGISTER(Game::Regiment)

namespace Game {

void Regiment::Describe(Engine::TypeBuilder<Regiment>& type) {
    type.Field("rows", &Regiment::rows)
        .Field("columns", &Regiment::columns)
        .Field("spacing", &Regiment::spacing)
        .Field("speed", &Regiment::speed)
        .Field("path", &Regiment::path)
        .Field("falloutAnimator", &Regiment::falloutAnimator);
}

void Regiment::OnCreated() {}
void Regiment::Update() {}

} // namespace Game
