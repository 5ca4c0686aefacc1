#pragma once

#include "engine/animation/AnimationEvents.h"
#include "game/world/activities/Activity.h"

namespace Engine {
class Animator;
}

namespace Game {

/// A station whose prop has its own animator and carries the recruits: they vanish into it while the
/// prop shows figures of its own, and reappear at the end node when the run is over.
class AnimatorActivity : public Activity {
    VANTREL_TYPE(AnimatorActivity, Activity)
public:
    // Animator parameters of the prop; its first parameter is the trigger that starts a run.
    static constexpr const char* CharactersParameter = "characters";
    static constexpr const char* CharacterParameter = "character";
    static constexpr const char* SpeedParameter = "speed_multiplier";

    Engine::Transform* CharacterEngaged(Character& character) override;
    void StartActivity() override;
    void RefreshSpeedMultiplier() override;
    void EndActivity() override;
    void UpdateActivity() override;
    void Pause(bool value) override;
    void Reset() override;

    /// Clip events of the prop.
    void Spawn();
    void GotoExit();
    void SetAgentsPaused(bool value);

    [[nodiscard]] Engine::Animator* GetAnimator() const;

private:
    static void Describe(Engine::TypeBuilder<AnimatorActivity>& type);

    Engine::Ref<Engine::Animator> animator;
};

/// Hears the clip events of an animator station's prop.
class AnimatorActivityEventListener : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(AnimatorActivityEventListener, Engine::Component)
public:
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
    void SetActivity(AnimatorActivity& value) { activity = &value; }
    [[nodiscard]] AnimatorActivity* GetActivity() const { return activity.Get(); }

private:
    static void Describe(Engine::TypeBuilder<AnimatorActivityEventListener>& type);

    Engine::Ref<Engine::Animator> characterController;
    Engine::Ref<AnimatorActivity> activity;
};

} // namespace Game
