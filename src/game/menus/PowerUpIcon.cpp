/*
 * Shows, hides and slides an icon. SetVisible records the wish at once, while the object is
 * switched off only when the animator reports the end of hiding. FindParts has to run first, since
 * the other methods work on the parts it finds.
 */
#include "game/menus/PowerUpIcon.h"

#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/TextLabel.h"

#include <cmath>
#include <limits>

VANTREL_REGISTER(Game::PowerUpIcon)

namespace Game {

Engine::RectTransform* PowerUpIcon::Container() const { return container.Get(); }

void PowerUpIcon::FindParts() {
    container = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(&GetTransform()));
    animator = Engine::Ref<Engine::Animator>(GetComponent<Engine::Animator>());
    timeLabel =
        Engine::Ref<Engine::TextLabel>(GetSceneObject().GetComponentInChildren<Engine::TextLabel>(true));
    updateTimeLabel = static_cast<bool>(timeLabel);
    visible = GetSceneObject().ActiveSelf();
}

void PowerUpIcon::SetVisible(bool value) {
    if (value == visible)
        return;
    visible = value;
    // Switched on before its animator is told: an animator starts afresh when its object comes on.
    if (value)
        GetSceneObject().SetActive(true);
    if (Engine::Animator* live = animator.Get()) {
        live->SetBool("appear", value);
        // Stays true until the animation's "OnFullyShown" or "OnFullyHidden" event arrives.
        Animating = true;
    }
    if (!value) {
        OnHiding();
        // Without an animator no event will come to switch the object off later.
        if (!animator)
            GetSceneObject().SetActive(false);
    }
}

void PowerUpIcon::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name == "OnFullyShown")
        OnFullyShown();
    else if (event.name == "OnFullyHidden") {
        OnFullyHidden();
        // The icon may have been told to show again while it was hiding; it then stays on.
        if (!visible)
            GetSceneObject().SetActive(false);
    }
}

bool PowerUpIcon::SlideTo(glm::vec2 target, float deltaTime) {
    Engine::RectTransform* rect = container.Get();
    if (!rect)
        return false;
    glm::vec2 position = rect->AnchoredPosition();
    // The velocity is kept between calls, so a target that changes halfway bends the motion
    // instead of restarting it.
    position.x = Engine::Mathf::SmoothDamp(position.x, target.x, velocity.x, 0.25f, deltaTime);
    position.y = Engine::Mathf::SmoothDamp(position.y, target.y, velocity.y, 0.25f, deltaTime);
    rect->SetAnchoredPosition(position);
    const float step = 2.0f * std::numeric_limits<float>::epsilon();
    // One axis still off its target is enough to count as moving.
    return std::abs(position.x - target.x) > step || std::abs(position.y - target.y) > step;
}

} // namespace Game
