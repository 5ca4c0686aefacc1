/*
 * Plays a bounce animation on a panel element built from files the fixture writes, and checks how
 * the element follows its data node. The node holds the chosen animation and the restart request;
 * the populator on the element plays the matching clip and the node's finishedAction reports the
 * end. Tests step frames of a sixtieth of a second and read the clip time and the element's scale.
 * A second, separate group checks how a selector turns the supported template features into a
 * state string.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Transform.h"
#include "template/ScreenFixture.h"
#include "template/bounce/UiBouncePopulator.h"
#include "template/bounce/UiDataStorageNodeSelectorSupport.h"

#include <set>

namespace TemplateTest {

namespace {

using Template::UiBouncePopulator;
using Template::UiDataStorageNodeBounce;
using Animation = UiDataStorageNodeBounce::Animation;

// A bounce of half a second that swells its element and settles back.
constexpr const char* DefaultClip = "class: AnimationClip\n"
                                    "length: 0.5\n"
                                    "loop: false\n"
                                    "parts:\n"
                                    "  .:\n"
                                    "    scale: {0: 1, 0.2: 1.3, 0.5: 1}\n";

// Starts each test with the bounce already under way, because the constructor runs one frame after
// loading the panel. Tests therefore count their frames from a clip that is playing.
class Bounce : public ScreenFixture {
protected:
    Bounce() {
        // The clip and the panel are written before the manager starts and loads them.
        Write("Animation/animation_bounce_default.yaml", DefaultClip);
        Write("panels/bounce.yaml", "nodes:\n"
                                    "  Coins: { class: UiDataStorageNodeBounce, animation: Default }\n"
                                    "objects:\n"
                                    "  - name: Coins\n"
                                    "    components:\n"
                                    "      RectTransform: { sizeDelta: [200, 200] }\n"
                                    "      UiBouncePopulator: { bounceData: Coins }\n");
        Torvane::Ui::UiManager& manager = StartManager();
        panel = LoadPanel(manager, "uiscene_bounce");
        node = panel->FindDataStorageNode<UiDataStorageNodeBounce>("Coins");
        // Subscribed before the first frame, so that no end of the clip can be missed.
        node->finishedAction.Subscribe(lifetime.Token(), [this] { ++finished; });
        Frame();
        populator = panel->Scene().RootSceneObjectList().front()->GetComponentInChildren<UiBouncePopulator>();
    }
    Engine::ClipPlayer& Player() { return *populator->AnimationBehaviour(); }
    float Scale() { return populator->GetTransform().LocalScale().x; }

    std::shared_ptr<Torvane::Ui::UiManager::Panel> panel;
    UiDataStorageNodeBounce* node = nullptr;
    UiBouncePopulator* populator = nullptr;
    int finished = 0;
    // Declared last and so destroyed first, before the counter and the panel that the subscription
    // uses.
    Engine::Lifetime lifetime;
};

// Answers from a set that stays open to the test, so support can be changed after the object was
// handed over.
class FixedSupport final : public Template::ITemplateFeatureSupport {
public:
    explicit FixedSupport(std::set<Template::SupportFeature> features) : supported(std::move(features)) {}
    [[nodiscard]] bool IsTemplateFeatureSupported(Template::SupportFeature feature) const override {
        return supported.contains(feature);
    }
    std::set<Template::SupportFeature> supported;
};

} // namespace

TEST_F(Bounce, TheAuthoredAnimationPlaysToItsEndAndReportsIt) {
    ASSERT_NE(populator, nullptr);
    EXPECT_EQ(populator->CurrentAnimation(), Animation::Default);
    EXPECT_TRUE(Player().IsPlaying());
    Frames(12); // 0.2 s: the top of the swell
    EXPECT_GT(Scale(), 1.2f);
    // 42 frames in all make 0.7 s, well past the 0.5 s of a clip that does not loop.
    Frames(30);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(Bounce, TriggersWithinOneFrameRestartOnceAndALaterOneStartsAgainFromTheBeginning) {
    Frames(12);
    const double before = Player().Time();
    EXPECT_GT(before, 0.15);
    // Two requests before the next frame must merge into one. Restart stays true until that frame
    // has used it up; if it held longer, the clip would be set back again and its time could not
    // grow in the following frame.
    node->Trigger();
    node->Trigger();
    EXPECT_TRUE(node->Restart());
    Frame();
    EXPECT_LT(Player().Time(), before) << "the clip started again";
    EXPECT_FALSE(node->Restart()) << "the restart holds for one frame only";
    const double afterRestart = Player().Time();
    Frame();
    EXPECT_GT(Player().Time(), afterRestart) << "and it was not started a second time";
    // 40 frames are about 0.67 s, enough for the restarted clip to end. A count of 2 would mean
    // that the interrupted play was reported as well.
    Frames(40);
    EXPECT_EQ(finished, 1) << "the interrupted play ended in the restart, not at its end";
}

TEST_F(Bounce, AnAnimationWithoutAClipAndAnUnsetAnimationStopTheElementAtItsFirstFrame) {
    Frames(12);
    ASSERT_GT(Scale(), 1.2f);
    // Stopping alone would leave the element swollen at about 1.3, so the scale of exactly 1 shows
    // that it was put back to the first frame.
    node->animation.SetValue(Animation::Wiggle); // no clip in the content
    Frame();
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Swells the element again, so that the second half also has something to reset.
    node->animation.SetValue(Animation::Default);
    Frames(12);
    ASSERT_GT(Scale(), 1.2f);
    // After both calls the node has no animation left, neither a set value nor a constant, and
    // CurrentAnimation is empty.
    node->animation.Unset();
    node->animation.ClearConstant();
    Frame();
    EXPECT_EQ(populator->CurrentAnimation(), std::nullopt);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(Bounce, TheBounceFollowsTheUiClockNotGameTime) {
    // At half speed the two clocks differ clearly after 12 frames: 0.2 s against 0.1 s, with the
    // bound of 0.18 between them.
    app.SetTimeScale(0.5);
    Frames(12); // 0.2 s of real time, 0.1 s of game time
    EXPECT_GT(Player().Time(), 0.18) << "game time would have moved it 0.1 s only";
}

using SupportSelector = ScreenFixture;

TEST_F(SupportSelector, TheStateNamesTheSupportedFeaturesInOrder) {
    auto& selector = Engine::DataAsset::Create<Template::UiDataStorageNodeSelectorSupport>();
    FixedSupport none({});
    selector.SetSupport(&none);
    EXPECT_EQ(selector.CurrentStateString(), "");
    // Given in the opposite order to the expected text, so the order of the string cannot come
    // from the order of this list.
    FixedSupport some({Template::SupportFeature::EarnEffect, Template::SupportFeature::Banners});
    selector.SetSupport(&some);
    EXPECT_EQ(selector.CurrentStateString(), "Banners|EarnEffect");
    EXPECT_FALSE(selector.RebuildFeatureSet()) << "nothing changed since";
    // The selector is not told of the change; the next CurrentStateString has to ask the support
    // object again to notice it.
    some.supported.erase(Template::SupportFeature::Banners);
    EXPECT_EQ(selector.CurrentStateString(), "EarnEffect");
    // 10 is not a feature the selector knows, and it must throw rather than answer false.
    EXPECT_THROW((void)selector.IsFeatureSupported(static_cast<Template::SupportFeature>(10)),
                 Engine::NotSupportedError);
}

} // namespace TemplateTest
