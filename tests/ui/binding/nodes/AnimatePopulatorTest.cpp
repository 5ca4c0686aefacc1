/*
 * Plays animation nodes through a loaded panel and checks what their populators write: opacity,
 * scale, clip poses and shader numbers. A test finds a node by name, sets its state, runs frames
 * and reads the target component on the scene object. Lengths are not set by the tests; they come
 * from the authored curve or clip, so the expected values below follow from the YAML texts and
 * must change with them. Populators are checked at rest too, where a pose set by other code has to
 * survive.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/UiImage.h"
#include "ui/binding/PanelFixture.h"
#include "ui/binding/nodes/UiAnimatePopulators.h"

namespace BindingTest {

namespace {

using namespace Torvane::Ui;
using State = UiDataStorageNodeAnimate::State;

// A sheet rises by 400 units in half a second.
constexpr const char* Rise = R"(class: AnimationClip
length: 0.5
loop: false
parts: {.: {position: {0: [0, 0, 0], 0.5: [0, 400, 0], tangents: linear}}}
)";

// The same sheet falls instead.
constexpr const char* Fall = R"(class: AnimationClip
length: 0.5
loop: false
parts: {.: {position: {0: [0, 0, 0], 0.5: [0, -400, 0], tangents: linear}}}
)";

// Five objects carry the name of the node that drives them; Beacon and Unlit both take Beam. Lamp
// has a renderer but no populator and Unlit a populator but no renderer, which gives the material
// test its two counterexamples.
constexpr const char* AnimatePanel = R"(nodes:
  Fade: UiDataStorageNodeAnimate
  Pop: UiDataStorageNodeAnimate
  Sheet: UiDataStorageNodeAnimate
  Glow: UiDataStorageNodeAnimate
  Beam: UiDataStorageNodeAnimate
  Swing: UiDataStorageNodeAnimate
objects:
  - name: Fade
    components:
      RectTransform: {}
      UiImage: {}
      CanvasGroup: {}
      UiAnimatePopulatorAlpha: { animationData: Fade, canvasRenderer: ., canvasGroup: ., curve: { keys: [[0, 0], [2, 1]], tangents: Linear } }
  - name: Pop
    components:
      RectTransform: { scale: [2, 2, 2] }
      UiAnimatePopulatorScale: { animationData: Pop, curve: { keys: [[0, 0], [1, 1.5]], tangents: Linear }, allowDisableSceneObjectOnState: true, disableSceneObjectState: Start }
  - name: Sheet
    components:
      RectTransform: {}
      ClipPlayer: { clip: clips/Rise, playOnEnable: false }
      UiAnimatePopulatorSingleClip: { animationData: Sheet }
  - name: Glow
    components:
      RectTransform: {}
      UiImage: {}
      UiAnimatePopulatorShaderFloatProperty: { animationData: Glow, shaderPropertyName: Glow, curve: { keys: [[0, 0], [1, 3]], tangents: Linear } }
  - name: Swing
    components:
      RectTransform: {}
      ClipPlayer: { clip: clips/Rise, playOnEnable: false }
      UiAnimatePopulatorSingleClip: { animationData: Swing }
      UiAdjustAnimation: { adjustInfos: [{ adjustType: iPhoneX, screenOrientation: Portrait, adjustDelta: clips/Fall }] }
  - name: Beacon
    components:
      ModelRenderer: {}
      Ui3dAnimatePopulatorShaderFloatProperty: { animationData: Beam, shaderPropertyName: Emission, curve: { keys: [[0, 0], [1, 0.8]], tangents: Linear } }
  - name: Lamp
    components:
      ModelRenderer: {}
  - name: Unlit
    components:
      Ui3dAnimatePopulatorShaderFloatProperty: { animationData: Beam, shaderPropertyName: Emission, curve: { keys: [[0, 0], [1, 0.8]] } }
)";

class AnimatePopulators : public PanelFixture<UiDataStorageNodeAnimate> {
protected:
    AnimatePopulators() {
        // The content is written before the application is pointed at the folder and the panel
        // loaded. The closing frame is run so that tests start with populators at work.
        folder.Write("clips/Rise.yaml", Rise);
        folder.Write("clips/Fall.yaml", Fall);
        folder.Write("panels/animate.yaml", AnimatePanel);
        app.UseContent(folder.root);
        manager = &StartManager();
        panel = LoadPanel(*manager, "uiscene_animate");
        Frame();
    }
    /// Frames of 1/60 s for `seconds` of UI time.
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

} // namespace

TEST_F(AnimatePopulators, ACurveGivesTheNodeItsLengthAndTheSpeedScaleShortensTheRun) {
    auto& fade = Node("Fade");
    // The curve's last key is at 2 s. At scale 2 the run lasts 1 s, so after 30 frames both alphas
    // stand at half, and another 36 pass the end.
    EXPECT_FLOAT_EQ(fade.AnimationLength(), 2);
    fade.SetAnimationTimeScale(2);
    int ends = 0;
    fade.reachedEndOfPlaybackEvent.Subscribe([&] { ++ends; });
    fade.SetAnimateState(State::Forward);
    Run(0.5);
    EXPECT_NEAR(Find("Fade").GetComponent<Engine::CanvasGroup>()->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(Find("Fade").GetComponent<Engine::UiImage>()->GetColour().a, 0.5f, 0.05f);
    Run(0.6);
    EXPECT_EQ(fade.AnimateState(), State::End);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(Find("Fade").GetComponent<Engine::CanvasGroup>()->Alpha(), 1);
}

TEST_F(AnimatePopulators, AScaledElementHidesAtRestInItsChosenStateButNotOnAnInconsequentialChange) {
    auto& pop = Node("Pop");
    Engine::SceneObject& object = Find("Pop");
    pop.SetAnimateState(State::Backward); // already at the start: inconsequential
    // A change marked inconsequential leaves the object showing; it is hidden two frames later,
    // once the node has really come to rest in Start.
    EXPECT_TRUE(object.ActiveSelf());
    Frames(2);
    EXPECT_EQ(pop.AnimateState(), State::Start);
    EXPECT_FALSE(object.ActiveSelf()); // came to rest at the start

    pop.SetAnimateState(State::Forward);
    // Leaving the start shows the object again within the assignment, before a frame has run.
    EXPECT_TRUE(object.ActiveSelf());
    Run(1.1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2); // 2 times the curve's 1.5, kept to 1
    pop.SetAnimateState(State::Backward);
    Run(0.5);
    // Halfway back the curve gives 0.75, which multiplies the authored scale of 2 to 1.5.
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 2 * 0.75f, 0.05f);
    Run(0.6);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(AnimatePopulators, AClipIsSampledAtThePositionAndLeftAloneAtRest) {
    auto& sheet = Node("Sheet");
    Engine::Transform& transform = Find("Sheet").GetTransform();
    EXPECT_FLOAT_EQ(sheet.AnimationLength(), 0.5f);
    sheet.SetAnimateState(State::Forward);
    Run(0.25);
    // 15 of 30 frames put the sheet at 200. One frame moves it 400 / 30, about 13.3 units, so the
    // tolerance of 15 allows one frame of difference.
    EXPECT_NEAR(transform.LocalPosition().y, 200, 15);
    Run(0.4);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 400);
    transform.SetLocalPosition({0, 123, 0}); // someone else moves it while the sheet rests
    Frames(3);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 123);
    sheet.SetAnimateState(State::Backward);
    Frames(2);
    // Two frames back from 400 is about 373. Falling between 300 and 400 shows that the clip is
    // sampled from the node's position, not carried on from the 123 set above.
    EXPECT_LT(transform.LocalPosition().y, 400);
    EXPECT_GT(transform.LocalPosition().y, 300);
}

TEST_F(AnimatePopulators, AShaderNumberGoesIntoTheGraphicsOwnMaterial) {
    auto* glow = Find("Glow").GetComponent<UiAnimatePopulatorShaderFloatProperty>();
    ASSERT_NE(glow->MaterialCopy(), nullptr);
    EXPECT_EQ(Find("Glow").GetComponent<Engine::UiImage>()->GetMaterial(), glow->MaterialCopy());
    // Setting End directly needs no playback: one frame later the material holds the curve's last
    // value, 3.
    Node("Glow").SetAnimateState(State::End);
    Frame();
    EXPECT_FLOAT_EQ(glow->MaterialCopy()->Float("Glow"), 3);
}

// A display with its own adjustments swaps the clip and poses it where the node stands; on a plain
// display the authored clip comes back, posed the same way.
TEST_F(AnimatePopulators, AnAdjustedDisplaySwapsTheClipAtTheNodesPosition) {
    Node("Swing").SetAnimateState(State::End);
    Frame();
    auto& adjust = *Find("Swing").GetComponent<UiAdjust::UiAdjustAnimation>();
    const Engine::ClipPlayer& player = *Find("Swing").GetComponent<Engine::ClipPlayer>();
    const Engine::Transform& transform = Find("Swing").GetTransform();
    // Kept to recognise the authored clip when it comes back after the swap.
    const Engine::AnimationClip* rise = player.Clip();
    ASSERT_NE(rise, nullptr);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 400);
    adjust.AdjustUi(UiAdjust::UiAdjustDisplayType::iPhoneX, ScreenOrientation::Portrait);
    EXPECT_EQ(player.Clip(), adjust.adjustInfos.front().adjustDelta.Get());
    // No frame runs between the swap and this check, so AdjustUi itself poses the new clip. The
    // node stands at its end, where Fall gives -400.
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, -400);
    Frames(2);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, -400) << "the populator leaves the pose at rest";
    adjust.AdjustUi(UiAdjust::UiAdjustDisplayType::None, ScreenOrientation::Portrait);
    EXPECT_EQ(player.Clip(), rise);
    EXPECT_FLOAT_EQ(transform.LocalPosition().y, 400);
}

// The 3D kind writes into the model renderer's own material, which the lit shader reads, and leaves
// every other renderer's alone; without a renderer it switches itself off.
TEST_F(AnimatePopulators, AShaderNumberGoesIntoTheModelRenderersOwnMaterial) {
    const auto* beacon = Find("Beacon").GetComponent<Engine::ModelRenderer>();
    ASSERT_NE(beacon->OwnMaterial(), nullptr);
    EXPECT_FLOAT_EQ(beacon->OwnMaterial()->Float("Emission", -1), 0);
    Node("Beam").SetAnimateState(State::Forward);
    Run(0.5);
    // Half of the one-second curve gives half of 0.8.
    EXPECT_NEAR(beacon->OwnMaterial()->Float("Emission"), 0.4f, 0.03f);
    Run(0.6);
    EXPECT_FLOAT_EQ(beacon->OwnMaterial()->Float("Emission"), 0.8f);
    // Lamp's renderer still has no material of its own, so animating Beacon did not give it one.
    EXPECT_EQ(Find("Lamp").GetComponent<Engine::ModelRenderer>()->OwnMaterial(), nullptr);
    EXPECT_FALSE(Find("Unlit").GetComponent<Ui3dAnimatePopulatorShaderFloatProperty>()->Enabled());
}

} // namespace BindingTest
