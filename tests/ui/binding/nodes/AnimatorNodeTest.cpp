/*
 * Checks that values assigned to an animator node reach the engine's Animator and that the end of
 * a state is reported back. Tests assign to the node, then read the animator directly, at once for
 * plain values and after a frame for triggers, whose transition needs one. The controller's states
 * have no clips and last a second each, so 60 frames make one play-through.
 */
#include "engine/animation/Animator.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimator.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;

// Two states without clips (a second each), swapped by the trigger Fire.
constexpr const char* Dialog = R"(class: AnimatorController
parameters:
  - {name: Fire, type: trigger}
  - {name: Travelling, type: bool}
  - {name: Power, type: float}
  - {name: Wins, type: int}
layers:
  - states:
      - name: Idle
        transitions: [{to: Shot, conditions: [Fire]}]
      - name: Shot
        transitions: [{to: Idle, conditions: [Fire]}]
)";

// Battle has one authored value and receives the rest in the tests. Still is assigned nothing, so
// it shows what the animator keeps when the node stays silent.
constexpr const char* BattlePanel = R"(nodes:
  Battle: { class: UiDataStorageNodeAnimator, stringBoolValue: [Travelling, true] }
  Still: UiDataStorageNodeAnimator
objects:
  - name: Battle
    components:
      RectTransform: {}
      Animator: { controller: controllers/Dialog }
      UiAnimatorPopulator: { animatorData: Battle }
  - name: Still
    components:
      RectTransform: {}
      Animator: { controller: controllers/Dialog, speed: 2 }
      UiAnimatorPopulator: { animatorData: Still }
)";

class AnimatorNode : public PanelFixture<UiDataStorageNodeAnimator> {
protected:
    AnimatorNode() {
        folder.Write("controllers/Dialog.yaml", Dialog);
        folder.Write("panels/battle.yaml", BattlePanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_battle");
        Frame();
    }
    // Looks under the panel's first root object. The name must be that of an existing child with
    // an Animator, as the results are dereferenced unchecked.
    [[nodiscard]] Engine::Animator& AnimatorOf(const std::string& name) const {
        return *panel->Scene()
                    .RootSceneObjectList()
                    .front()
                    ->GetTransform()
                    .Find(name)
                    ->GetSceneObject()
                    .GetComponent<Engine::Animator>();
    }
};

} // namespace

TEST_F(AnimatorNode, ValuesReachTheAnimatorAsTheyAreAssignedAndTheSameTriggerFiresAgain) {
    Engine::Animator& animator = AnimatorOf("Battle");
    EXPECT_TRUE(animator.GetBool("Travelling")); // authored, applied at set-up
    EXPECT_TRUE(animator.KeepStateOnDisable());

    auto& battle = Node("Battle");
    battle.triggerValue.SetValue("Fire");
    Frame();
    // Fire swaps the two states, so an odd number of firings ends in Shot and an even one in Idle.
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "Shot");
    battle.triggerValue.SetValue("Fire"); // unchanged, and still fired
    Frame();
    EXPECT_EQ(animator.GetCurrentStateInfo(0).name, "Idle");

    battle.stringFloatValue.SetValue({"Power", 0.5f});
    battle.stringIntValue.SetValue({"Wins", 3});
    battle.animatorSpeedValue.SetValue(0.5f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Power"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Wins"), 3);
    EXPECT_FLOAT_EQ(animator.Speed(), 0.5f);
    EXPECT_FLOAT_EQ(AnimatorOf("Still").Speed(), 2); // never assigned: the animator's own
}

TEST_F(AnimatorNode, EachPlayThroughOfTheWatchedStateIsReportedOnceToEveryHandler) {
    auto& battle = Node("Battle");
    battle.triggerValue.SetValue("Fire");
    Frame();
    int first = 0, second = 0;
    battle.stateComplete.Subscribe([&] { ++first; });
    battle.stateComplete.Subscribe([&] { ++second; });
    Frames(70); // more than the second the state takes
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    Frames(60); // it holds at its end: no second report
    // 130 frames in Shot are over twice its length, and the count is still 1.
    EXPECT_EQ(first, 1);

    battle.triggerValue.SetValue("Fire"); // the next state starts below its end and plays through
    Frames(70);
    EXPECT_EQ(first, 2);
}

} // namespace BindingTest
