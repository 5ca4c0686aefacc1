/*
 * Walks a list of tutorial steps one at a time for the controller handed over in Setup, which has
 * to be called first. GetNextState moves the index and starts a step. UpdatePhase tests the
 * current step, runs its actions and calls GetNextState for the one after it. The index, the
 * current step and the tap flag change together, and an index at or past the step count means the
 * steps have run out. Completion is stored through the controller's game under a key made from the
 * phase name.
 */
#include "game/tutorial/TutorialPhase.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialGame.h"

VANTREL_REGISTER(Game::Tutorial::TutorialPhase)

namespace Game::Tutorial {

void TutorialPhase::Describe(Engine::TypeBuilder<TutorialPhase>& type) {
    type.Field("name", &TutorialPhase::name)
        .Field("phaseConditions", &TutorialPhase::phaseConditions)
        .Field("states", &TutorialPhase::states);
}

void TutorialPhase::Setup(TutorialController& controller) {
    tutorialController = &controller;
    // GetNextState adds one before it reads, so -1 makes step 0 the first one tried.
    stateIndex = -1;
    currentState = nullptr;
    needsTap = false;
    for (const Engine::Ref<TutorialState>& state : states)
        if (TutorialState* each = state.Get())
            each->Setup(controller);
}

bool TutorialPhase::ConditionsMet() {
    TutorialController* controller = tutorialController.Get();
    bool met = true;
    // The call stands left of &&, so a condition that counts or remembers is still asked after an
    // earlier one has failed. An empty list gives true.
    for (const Engine::Ref<TutorialCondition>& condition : phaseConditions)
        if (TutorialCondition* each = condition.Get(); each && controller)
            met = each->GetIsVerified(*controller) && met;
    return met;
}

bool TutorialPhase::GetNextState() {
    currentState = nullptr;
    needsTap = false;
    TutorialController* controller = tutorialController.Get();
    TutorialState* next = nullptr;
    while (!next) {
        ++stateIndex;
        if (stateIndex >= static_cast<int>(states.size()))
            return false;
        TutorialState* candidate = states[static_cast<std::size_t>(stateIndex)].Get();
        if (!candidate)
            continue;
        // A step that cannot start still applies its input setting, which stays in force until a
        // later step sets its own.
        if (!candidate->GetCanStart()) {
            if (controller)
                controller->Game().SetInputEnabled(candidate->inputEnabled);
            continue;
        }
        next = candidate;
    }
    currentState = next;
    needsTap = next->NeedsTap();
    // The new id has to be in place before Start, which looks up the text by id; UpdatePhase later
    // logs the new id too.
    if (next->id == "base_11")
        next->id = "base_11_experiment";
    next->Start();
    if (controller)
        controller->SetStateTime(static_cast<float>(App().GetTime().time));
    return true;
}

bool TutorialPhase::UpdatePhase() {
    TutorialState* state = currentState.Get();
    TutorialController* controller = tutorialController.Get();
    if (state && controller) {
        bool verified = true;
        for (const Engine::Ref<TutorialCondition>& condition : state->conditions)
            if (TutorialCondition* each = condition.Get())
                verified = each->GetIsVerified(*controller) && verified;
        if (verified) {
            controller->Game().LogDesignEvent({"Tutorial Step Complete", state->id});
            for (const Engine::Ref<TutorialAction>& action : state->actions)
                if (TutorialAction* each = action.Get())
                    each->Execute(*controller);
            state->Stop();
            GetNextState();
            // With three steps, completing step 2 moves the index to 3 and stores the phase as
            // complete. The same happens when none of the remaining steps can start.
            if (stateIndex >= static_cast<int>(states.size()))
                SetComplete(true);
        }
    }
    // Read afresh, because GetNextState may have replaced or cleared the step held in `state`.
    return currentState.Get() != nullptr;
}

bool TutorialPhase::Complete() const {
    TutorialController* controller = tutorialController.Get();
    return controller && controller->IsSetUp() && controller->Game().StoredInt(SaveKeyPrefix + name, 0) == 1;
}

void TutorialPhase::SetComplete(bool value) {
    if (TutorialController* controller = tutorialController.Get(); controller && controller->IsSetUp())
        controller->Game().StoreInt(SaveKeyPrefix + name, value ? 1 : 0);
}

} // namespace Game::Tutorial
