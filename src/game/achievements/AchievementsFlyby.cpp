/*
 * Moves its object to a start point and fires the "Fly" trigger on its animator, if it has one.
 */
#include "game/achievements/AchievementsFlyby.h"

#include "engine/animation/Animator.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Game::AchievementsFlyby)

namespace Game {

void AchievementsFlyby::Describe(Engine::TypeBuilder<AchievementsFlyby>& type) {
    type.Field("flybyAnimator", &AchievementsFlyby::flybyAnimator);
}

Engine::Animator* AchievementsFlyby::FlybyAnimator() const { return flybyAnimator.Get(); }

void AchievementsFlyby::OnStarted() {
    // An animator on this object replaces the bound one; without it the bound one stays.
    if (Engine::Animator* own = GetSceneObject().GetComponent<Engine::Animator>())
        flybyAnimator = own;
}

void AchievementsFlyby::Go(glm::vec3 startPosition) {
    GetTransform().SetPosition(startPosition);
    // Go may come before OnStarted, so the animator is looked up here when still missing.
    if (!flybyAnimator)
        OnStarted();
    if (Engine::Animator* animator = flybyAnimator.Get())
        animator->SetTrigger("Fly");
}

} // namespace Game
