/*
 * Steps animation nodes through frames of 1/60 s and checks the states, positions and events that
 * result. The fixture writes the node's three events to one log, so their order can be compared as
 * well as their number; a test that loads its own panel instead starts that panel's asset with the
 * fixture's manager. A node has to be given a length before it moves, and RunToRest stops at a
 * frame limit so that a node that keeps playing cannot hang the run.
 */
#include "ui/binding/BindingFixture.h"
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"

namespace BindingTest {

namespace {

using Torvane::Ui::UiDataStorageNodeAnimate;
using State = UiDataStorageNodeAnimate::State;

class AnimateNode : public BindingFixture {
protected:
    AnimateNode() {
        manager = &StartManager();
        // The asset and its node already exist here, since member initialisers run before this
        // body. Authoring ends before the asset is initialised with the manager.
        asset.EndAuthoring();
        asset.Initialise(manager);
        node.stateHasChangedEvent.Subscribe([this](bool inconsequential) {
            log.push_back(inconsequential ? "changed (inconsequential)" : "changed");
        });
        node.reachedEndOfPlaybackEvent.Subscribe([this] { log.push_back("reached end"); });
        node.reachedStartOfPlaybackEvent.Subscribe([this] { log.push_back("reached start"); });
    }
    /// Runs until the node rests, at most `limit` frames; the frames it took.
    int RunToRest(int limit = 400) {
        int frames = 0;
        // Forward and Backward count as moving. A node that stays in motion makes the method
        // return the limit, which then fails a check such as the 60 expected below.
        while ((node.AnimateState() == State::Forward || node.AnimateState() == State::Backward) &&
               frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }

    Torvane::Ui::UiDataStorageAsset& asset = MakeAsset();
    UiDataStorageNodeAnimate& node = MakeNode<UiDataStorageNodeAnimate>(asset, "fade");
    TestUiManager* manager = nullptr;
    Strings log;
};

} // namespace

TEST_F(AnimateNode, StatesAtTheFarEndEndAtTheNextStep) {
    node.SetAnimationTimeValues(1);
    struct Case {
        State from;
        State to;
        Strings expected;
    };
    // In the first two cases the node is already where the direction leads, so the change is
    // marked inconsequential and one frame ends it. Repeating End logs nothing.
    const Case cases[] = {
        {State::End, State::Forward, {"changed (inconsequential)", "changed", "reached end"}},
        {State::Start, State::Backward, {"changed (inconsequential)", "changed", "reached start"}},
        {State::End, State::End, {}},
    };
    for (const Case& each : cases) {
        node.SetAnimateState(each.from);
        log.clear();
        node.SetAnimateState(each.to);
        Frame();
        EXPECT_EQ(log, each.expected);
    }
}

TEST_F(AnimateNode, PlaybackTakesItsLengthOverTheSpeedScaleInUiTime) {
    node.SetAnimationTimeValues(2);
    node.SetAnimationTimeScale(2);
    node.SetAnimateState(State::Forward);
    EXPECT_NEAR(RunToRest(), 60, 1); // one second of frames of 1/60 s
    EXPECT_EQ(node.NormalizedPlaybackTime(), 1);
    EXPECT_EQ(log.back(), "reached end");
}

TEST_F(AnimateNode, ALoopingNodeNeverReachesAnEnd) {
    // Looping is authored.
    Write("panels/loop.yaml",
          "nodes:\n  Spin: { class: UiDataStorageNodeAnimate, looping: true, animateState: Forward }\n");
    Engine::Scene& scene = app.GetResources().LoadScene("uiscene_loop");
    auto& spin = scene.Roots()
                     .front()
                     ->GetComponent<Torvane::Ui::UiDataStorage>()
                     ->GetSingleDataStorage<UiDataStorageNodeAnimate>();
    // The scene is loaded straight from the resources, so the test initialises the asset itself.
    spin.GetDataStorageAsset()->Initialise(manager);
    int reached = 0;
    spin.reachedEndOfPlaybackEvent.Subscribe([&] { ++reached; });
    spin.SetAnimationTimeValues(0.1f);
    // 30 frames are 0.5 s, five rounds of the 0.1 s length, so an end event would have had several
    // chances to fire.
    Frames(30);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(spin.AnimateState(), State::Forward);
    EXPECT_LT(spin.NormalizedPlaybackTime(), 1);
}

TEST_F(AnimateNode, ANodeWithoutALengthDoesNotMove) {
    node.SetAnimateState(State::Forward);
    Frames(10);
    EXPECT_EQ(node.AnimateState(), State::Forward);
    // Forward is kept as the state although the position stays at 0: having no length holds the
    // node still without ending the run.
    EXPECT_EQ(node.NormalizedPlaybackTime(), 0);
    node.SetAnimationTimeValues(0); // a length of 0 plays through at the next step
    Frame();
    EXPECT_EQ(node.AnimateState(), State::End);
}

TEST_F(AnimateNode, AReversalAfterACompletedRunPlaysThatDirectionsSoundFlat) {
    Write("panels/drawer.yaml",
          "nodes:\n"
          "  Open: { class: UiDataStorageNodeAudioClip, clipName: Slide, spatialBlend: 0.7 }\n"
          "  Close: { class: UiDataStorageNodeAudioClip, clipName: Thud, volume: 0.5 }\n"
          "  Drawer: { class: UiDataStorageNodeAnimate, forwardAudio: Open, "
          "backwardAudio: Close }\n");
    Engine::Scene& scene = app.GetResources().LoadScene("uiscene_drawer");
    auto* storage = scene.Roots().front()->GetComponent<Torvane::Ui::UiDataStorage>();
    auto& drawer = storage->GetSingleDataStorage<UiDataStorageNodeAnimate>();
    drawer.GetDataStorageAsset()->Initialise(manager);
    drawer.SetAnimationTimeValues(0.1f); // six frames
    Listener listener;
    Strings sounds;
    manager->Listen<Torvane::NotificationPlayAudioClip>(
        &listener, [&](const Torvane::NotificationPlayAudioClip& note) {
            EXPECT_EQ(note.properties.spatialBlend, 0);
            EXPECT_EQ(note.parent.Get(), nullptr);
            EXPECT_EQ(note.delay, 0);
            sounds.push_back(note.properties.clipName + " " + std::to_string(note.properties.volume));
        });
    const auto play = [&](State to, int frames) {
        drawer.SetAnimateState(to);
        Frames(frames);
        // Returns the sounds of this step and empties the list, so each check sees its own step
        // alone.
        return std::exchange(sounds, {});
    };
    const int toRest = 10;

    EXPECT_EQ(play(State::Forward, toRest), Strings{}) << "the first opening is silent";
    EXPECT_EQ(play(State::Backward, toRest), Strings{"Thud 0.500000"});
    EXPECT_EQ(play(State::Forward, toRest), Strings{"Slide 1.000000"});
    // Three of six frames leave the drawer about halfway, so the next two single-frame turns
    // happen away from either end.
    EXPECT_EQ(play(State::Backward, 3), Strings{"Thud 0.500000"});
    // Turned in mid-play, the state before is the direction now asked for again: silent.
    EXPECT_EQ(play(State::Forward, 1), Strings{});
    EXPECT_EQ(play(State::Backward, 1), Strings{});
    EXPECT_EQ(drawer.AnimateState(), State::Backward);

    // Open was authored with a blend of 0.7, so reading 0 here shows that the node itself was
    // changed.
    for (const auto* clip : storage->GetDataStorage<Torvane::Ui::UiDataStorageNodeAudioClip>())
        EXPECT_EQ(clip->spatialBlend, 0) << clip->clipName << " keeps the flat blend it was played with";
}

} // namespace BindingTest
