/*
 * Small parts for the objects of a tutorial scene: one stops or releases a navigation agent when
 * an animator state is entered, one switches its object off on creation and one destroys it. They
 * share no state, and each acts from its own override.
 */
#include "game/tutorial/TutorialSceneParts.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/world/Navigation.h"
#include "game/world/characters/Character.h"

VANTREL_REGISTER(Game::Tutorial::PauseNavmeshAgentStateBehaviour)
VANTREL_REGISTER(Game::Tutorial::NavmeshRoot)
VANTREL_REGISTER(Game::Tutorial::DebugObject)
VANTREL_REGISTER(Game::Tutorial::UiDataStorageNodeSelectorNavigationBarBitmask)
VANTREL_ENUM(Game::Tutorial::NavigationBarButtonId, None, Button1, Button3, Button4, Button5, Button6,
             Button7, Button8, Button9, Button10, Button11, Button12, Button13, All)

namespace Game::Tutorial {

void PauseNavmeshAgentStateBehaviour::Describe(Engine::TypeBuilder<PauseNavmeshAgentStateBehaviour>& type) {
    type.Field("pauseAgent", &PauseNavmeshAgentStateBehaviour::pauseAgent);
}

void PauseNavmeshAgentStateBehaviour::OnStateEntered(Engine::Animator& animator,
                                                     const Engine::AnimatorStateInfo&, int) {
    Engine::SceneObject& object = animator.GetSceneObject();
    const auto* character = object.GetComponent<Character>();
    auto* agent = object.GetComponent<Engine::NavigationAgent>();
    // The behaviour finds both components through the animator it is given; an object that lacks
    // either is left alone.
    if (!character || !agent)
        return;
    // Worked out on entry only, so a character that becomes visible within a state has no effect
    // here until the next entry.
    agent->SetStopped(pauseAgent || !character->IsVisible());
}

void NavmeshRoot::OnCreated() { GetSceneObject().SetActive(false); }

void DebugObject::OnCreated() { App().Destroy(GetSceneObject()); }

} // namespace Game::Tutorial
