#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <glm/vec2.hpp>

namespace Engine {
class Animator;
class RectTransform;
class TextLabel;
} // namespace Engine

namespace Game {

/// A HUD icon that stands in a stack of others and counts its time down: it slides to its place in
/// the stack, and its animator's "appear" shows and hides it (without an animator it goes at once).
class PowerUpIcon : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(PowerUpIcon, Engine::Component)
public:
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    [[nodiscard]] bool Visible() const { return visible; }
    void SetVisible(bool value);
    void OnFullyShown() { Animating = false; }
    void OnFullyHidden() { Animating = false; }
    [[nodiscard]] Engine::RectTransform* Container() const;
    /// Slides toward `target` (its place in the stack); true while still moving.
    bool SlideTo(glm::vec2 target, float deltaTime);

    bool Animating = false;

protected:
    /// Finds the icon's rectangle, animator and time label, and whether it shows now.
    void FindParts();
    /// The icon has been told to hide; it is still on screen while its animator hides it.
    virtual void OnHiding() {}

    Engine::Ref<Engine::TextLabel> timeLabel;
    bool updateTimeLabel = false;
    Engine::Ref<Engine::Animator> animator;

private:
    static void Describe(Engine::TypeBuilder<PowerUpIcon>&) {}

    glm::vec2 velocity{0, 0};
    Engine::Ref<Engine::RectTransform> container;
    bool visible = false;
};

} // namespace Game
