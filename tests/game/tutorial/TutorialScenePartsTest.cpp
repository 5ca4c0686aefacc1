#include "game/tutorial/TutorialSceneParts.h"

#include "../world/WorldFixture.h"
#include "engine/animation/Animator.h"
#include "engine/world/ModelRenderer.h"

namespace TutorialTest {

using namespace Game::Tutorial;

class TutorialSceneParts : public GameTests::WorldFixture {};

// The agent is held while the state asks for it, and also while its walker is out of sight, so
// that nobody walks on unseen; otherwise it is let go.
TEST_F(TutorialSceneParts, AStateHoldsTheAgentWhenAskedOrWhenItsWalkerIsOutOfSight) {
    struct Case {
        bool pauseAgent;
        bool visible;
        bool stopped;
    };
    for (const Case& each : {Case{false, true, false}, Case{true, true, true}, Case{false, false, true},
                             Case{true, false, true}}) {
        Game::Character& walker = Walker({0, 0, 0});
        Engine::SceneObject& object = walker.GetSceneObject();
        auto& body = object.AddComponent<Engine::ModelRenderer>();
        static_cast<std::vector<Engine::Ref<Engine::ModelRenderer>>*>(
            walker.Type().FindField("toHide")->address(&walker))
            ->emplace_back(&body);
        walker.SetVisible(each.visible);
        Frames(1); // the walker stands on the ground
        auto& agent = *object.GetComponent<Engine::NavigationAgent>();
        agent.SetStopped(!each.stopped);
        auto& state = Engine::DataAsset::Create<PauseNavmeshAgentStateBehaviour>();
        state.pauseAgent = each.pauseAgent;
        state.OnStateEntered(object.AddComponent<Engine::Animator>(), Engine::AnimatorStateInfo{}, 0);
        EXPECT_EQ(agent.IsStopped(), each.stopped) << each.pauseAgent << " " << each.visible;
    }
}

// Without a walker or an agent on the animated object there is nothing to hold.
TEST_F(TutorialSceneParts, AStateOnAnObjectWithoutAWalkerLeavesItsAgentAlone) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Prop");
    auto& agent = object.AddComponent<Engine::NavigationAgent>();
    Frames(1);
    ASSERT_FALSE(agent.IsStopped());
    auto& state = Engine::DataAsset::Create<PauseNavmeshAgentStateBehaviour>();
    state.pauseAgent = true;
    state.OnStateEntered(object.AddComponent<Engine::Animator>(), Engine::AnimatorStateInfo{}, 0);
    EXPECT_FALSE(agent.IsStopped());
}

// The ground that walking is worked out from goes out of sight as it is made; what lies beside it
// stays.
TEST_F(TutorialSceneParts, TheWalkingGroundIsHiddenAsItIsMade) {
    Engine::SceneObject& level = Engine::SceneObject::Create("Level");
    Engine::SceneObject& ground = Engine::SceneObject::Create("Ground");
    ground.GetTransform().SetParent(&level.GetTransform(), false);
    Engine::SceneObject& beside = Engine::SceneObject::Create("Houses");
    beside.GetTransform().SetParent(&level.GetTransform(), false);
    ground.AddComponent<NavmeshRoot>();
    EXPECT_FALSE(ground.ActiveSelf());
    EXPECT_TRUE(beside.ActiveSelf());
    EXPECT_TRUE(level.ActiveSelf());
}

// An authoring helper is gone from the game once made, with what it holds; its parent stays.
TEST_F(TutorialSceneParts, AnAuthoringHelperRemovesItselfAsItIsMade) {
    Engine::SceneObject& level = Engine::SceneObject::Create("Level");
    Engine::SceneObject& helper = Engine::SceneObject::Create("Marker");
    helper.GetTransform().SetParent(&level.GetTransform(), false);
    Engine::SceneObject& held = Engine::SceneObject::Create("Label");
    held.GetTransform().SetParent(&helper.GetTransform(), false);
    const Engine::Ref<Engine::SceneObject> helperRef(&helper), heldRef(&held), levelRef(&level);
    helper.AddComponent<DebugObject>();
    Frames(1);
    EXPECT_EQ(helperRef.Get(), nullptr);
    EXPECT_EQ(heldRef.Get(), nullptr);
    EXPECT_NE(levelRef.Get(), nullptr);
}

} // namespace TutorialTest
