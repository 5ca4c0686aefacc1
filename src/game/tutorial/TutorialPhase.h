#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/tutorial/TutorialState.h"

#include <string>
#include <vector>

namespace Game::Tutorial {

class TutorialController;

/// One phase of the tutorial: it may start once all its phase conditions hold, then runs its steps
/// in order. Only its completion is kept; a phase left half way starts again from its first step.
class TutorialPhase : public Engine::Component {
    VANTREL_TYPE(TutorialPhase, Engine::Component)
public:
    static constexpr const char* SaveKeyPrefix = "tutorial_phase_";

    std::string name;
    std::vector<Engine::Ref<TutorialCondition>> phaseConditions;
    std::vector<Engine::Ref<TutorialState>> states;

    void Setup(TutorialController& controller);
    /// Every phase condition holds; all of them are asked.
    [[nodiscard]] bool ConditionsMet();
    /// Moves to the next step that can start and starts it; false past the last.
    bool GetNextState();
    /// Completes the current step when all its conditions hold; whether a step is still current.
    bool UpdatePhase();
    [[nodiscard]] bool Complete() const;
    void SetComplete(bool value);
    [[nodiscard]] TutorialState* CurrentState() const { return currentState.Get(); }
    [[nodiscard]] bool NeedsTap() const { return needsTap; }
    [[nodiscard]] int StateIndex() const { return stateIndex; }

private:
    static void Describe(Engine::TypeBuilder<TutorialPhase>& type);
    Engine::Ref<TutorialController> tutorialController;
    Engine::Ref<TutorialState> currentState;
    int stateIndex = -1;
    bool needsTap = false;
};

} // namespace Game::Tutorial
