#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <glm/vec3.hpp>

namespace Engine {
class Animator;
}

namespace Game {

/// The aircraft that sweeps past the view when a menu closes while an award waits to be claimed.
class AchievementsFlyby : public Engine::Component {
    VANTREL_TYPE(AchievementsFlyby, Engine::Component)
public:
    /// Moves to the point and plays the sweep from there.
    void Go(glm::vec3 startPosition);
    [[nodiscard]] Engine::Animator* FlybyAnimator() const;

    void OnStarted() override;

private:
    static void Describe(Engine::TypeBuilder<AchievementsFlyby>& type);
    Engine::Ref<Engine::Animator> flybyAnimator;
};

} // namespace Game
