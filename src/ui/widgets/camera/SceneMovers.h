#pragma once

#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/world/Navigation.h"

#include <vector>

/// Plays the camera's pan: its animator takes the reciprocal of the pan's length in seconds as its
/// float "Duration" (its playback speed) and starts on the trigger "Play".
class PanCamera : public Engine::Component {
    VANTREL_TYPE(PanCamera, Engine::Component)
public:
    /// Seconds the pan lasts.
    [[nodiscard]] float Duration();
    /// Sets the length and starts the pan.
    void SetDuration(float seconds);

private:
    static void Describe(Engine::TypeBuilder<PanCamera>&) {}
    Engine::Animator& GetAnimator();

    Engine::Ref<Engine::Animator> animator; // the one on this object, found on first use
};

/// Sends the walker on its object round a loop of goals, for as long as it lives.
class MoveToMultiple : public Engine::Component {
    VANTREL_TYPE(MoveToMultiple, Engine::Component)
public:
    float distanceThing = 0.1f; // metres from a goal that count as arrived
    std::vector<Engine::Ref<Engine::Transform>> goals;
    int currentGoal = 0;

    void OnStarted() override;
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<MoveToMultiple>& type);
    void HeadForCurrentGoal();

    Engine::Ref<Engine::NavigationAgent> agent;
};

/// Spins its object about its own axes.
class RotateSceneObject : public Engine::Component {
    VANTREL_TYPE(RotateSceneObject, Engine::Component)
public:
    // Degrees per second of scaled time.
    float xSpeed = 0;
    float ySpeed = 0;
    float zSpeed = 0;

    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<RotateSceneObject>& type);
};
