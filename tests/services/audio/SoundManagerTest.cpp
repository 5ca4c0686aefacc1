/*
 * Tests the pooled sound player by what it renders and by the state of its sources. The fixture
 * installs a loopback device, so the mixed samples can be taken back and measured after a frame;
 * other tests read BusyCount or look at the manager's child objects, which carry the audio
 * sources. A manager becomes the shared instance as soon as its component is added, and a second
 * one has to give way to it.
 */
#include "services/audio/SoundManager.h"

#include "AudioTestApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/SoundAsset.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

using AudioTest::AudioAppTest;
using Torvane::AudioManagement::SoundManager;

namespace {

class SoundManagerTest : public AudioAppTest {
protected:
    SoundManagerTest() {
        Write("sounds/Shot.yaml", "variations: 3\npitchSpread: 2\n" + Tone(0.5));
        // The base constructor named this folder before Shot existed, so it is named again once
        // the file is written.
        app.UseContent(content.Path());
        Engine::AudioSystem::Install(app, Engine::AudioDevice::OpenLoopback(8000));
    }

    float RenderedPeak() {
        float peak = 0;
        // Taking the samples also removes them, so a call covers what was rendered since the
        // previous one. Tests call it and ignore the result to throw old output away.
        for (float sample : Engine::AudioSystem::Of(app).Device().TakeRendered())
            peak = std::max(peak, std::abs(sample));
        return peak;
    }
    const Engine::SoundAsset* Sound(const char* name) {
        return app.GetResources().Load<Engine::SoundAsset>(std::string("sounds/") + name);
    }
};

} // namespace

TEST_F(SoundManagerTest, APurchaseIsHeardAndQuickBuysOverlap) {
    auto& sounds = Engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    ASSERT_EQ(SoundManager::instance(), &sounds);
    Frame();
    // Silence before the first play makes sure that the later peak comes from the purchases.
    EXPECT_EQ(RenderedPeak(), 0.0f);
    sounds.PlayPoolableSound(Sound("Beep"), SoundManager::MixerGroup::UiSfx, 1.0f);
    sounds.PlayPoolableSound(Sound("Beep"), SoundManager::MixerGroup::UiSfx, 1.1f);
    Frame();
    EXPECT_GT(RenderedPeak(), 0.05f);
    EXPECT_EQ(sounds.BusyCount(), 2u);
    // Beep's envelope adds up to 0.13 seconds, and these frames last 0.33, so both sources are
    // free again afterwards.
    for (int i = 0; i < 20; ++i)
        Frame();
    EXPECT_EQ(sounds.BusyCount(), 0u);
    (void)RenderedPeak();
    // Earlier output has just been discarded, so this frame is measured alone.
    Frame();
    EXPECT_EQ(RenderedPeak(), 0.0f);
}

TEST_F(SoundManagerTest, ASingleSoundIsNotStackedUnlessItInterrupts) {
    auto& sounds = Engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    sounds.PlaySingleSound(Sound("Theme"), false, SoundManager::MixerGroup::UiSfx, 1.0f);
    sounds.PlaySingleSound(Sound("Theme"), false, SoundManager::MixerGroup::UiSfx, 1.0f);
    EXPECT_EQ(sounds.BusyCount(), 1u);
    sounds.PlaySingleSound(Sound("Theme"), true, SoundManager::MixerGroup::UiSfx, 1.0f);
    EXPECT_EQ(sounds.BusyCount(), 1u);
    // A null sound is ignored even when asked to interrupt: Theme keeps its source.
    sounds.PlaySingleSound(nullptr, true, SoundManager::MixerGroup::UiSfx, 1.0f);
    EXPECT_EQ(sounds.BusyCount(), 1u);
}

TEST_F(SoundManagerTest, EachPlayTakesOneOfTheSoundsVariationsAtRandomWithoutTouchingTheGamesChance) {
    auto& sounds = Engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    const Engine::SoundAsset* shot = Sound("Shot");
    ASSERT_EQ(shot->Clips().size(), 3u);
    app.SetSeed(7);
    // Notes the first draw after seed 7, then the seed is set again. The draw after the plays can
    // match it only if the manager left the application's generator alone.
    const std::uint32_t unplayed = app.GetRandom().NextUInt();
    app.SetSeed(7);
    for (std::size_t i = 0; i < SoundManager::MaxSources; ++i)
        sounds.PlayPoolableSound(shot, SoundManager::MixerGroup::Sfx, 1.0f);
    EXPECT_EQ(app.GetRandom().NextUInt(), unplayed) << "the game draws the same after sixteen buys";
    std::set<const Engine::AudioClip*> heard;
    for (const Engine::Transform* child : sounds.GetTransform().Children()) {
        // A source keeps the clip it was given, so the clip on each child tells which variation
        // that play took.
        const auto& clip =
            child->GetSceneObject().GetComponent<Engine::AudioSourceComponent>()->Source().Clip();
        EXPECT_NE(std::ranges::find(shot->Clips(), clip), shot->Clips().end());
        heard.insert(clip.get());
    }
    EXPECT_EQ(heard.size(), 3u) << "sixteen plays on their own sources hear every variation";
}

TEST_F(SoundManagerTest, EachPlayVariesThePitchAskedForWithinTheManagersRange) {
    auto& sounds = Engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    struct Case {
        float low, high, asked;
    };
    // The pitch asked for is multiplied by a factor from the range: 1.1 with 0.95 to 1.05 may give
    // 1.045 to 1.155, while 0.8 to 0.8 turns 1.0 into exactly one value, 0.8.
    for (const Case c : {Case{0.95f, 1.05f, 1.0f}, Case{0.95f, 1.05f, 1.1f}, Case{0.8f, 0.8f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " at " << c.asked);
        sounds.lowPitchRange = c.low;
        sounds.highPitchRange = c.high;
        std::set<float> heard;
        for (int play = 0; play < 12; ++play) {
            // An interrupting single sound starts again on its one source, whose pitch is then this play's.
            sounds.PlaySingleSound(Sound("Theme"), true, SoundManager::MixerGroup::UiSfx, c.asked);
            ASSERT_EQ(sounds.GetTransform().Children().size(), 1u);
            const float pitch = sounds.GetTransform()
                                    .Children()
                                    .front()
                                    ->GetSceneObject()
                                    .GetComponent<Engine::AudioSourceComponent>()
                                    ->Source()
                                    .Pitch();
            EXPECT_GE(pitch, c.asked * c.low - 1e-6f);
            EXPECT_LE(pitch, c.asked * c.high + 1e-6f);
            heard.insert(pitch);
        }
        // The set is sorted, so its ends are the lowest and highest pitch heard. Equal bounds give
        // a spread of 0; the wider ranges must exceed 0.01 over twelve plays.
        const float spread = *heard.rbegin() - *heard.begin();
        EXPECT_EQ(spread > 0.01f, c.low < c.high) << "a range varies the plays; a single value does not";
    }
}

TEST_F(SoundManagerTest, ALaterSoundManagerRemovesItsObject) {
    auto& first = Engine::SceneObject::Create("Sounds").AddComponent<SoundManager>();
    Engine::SceneObject& second = Engine::SceneObject::Create("MoreSounds");
    second.AddComponent<SoundManager>();
    // The removal needs this frame to take effect before the object is looked up by name.
    Frame();
    EXPECT_EQ(SoundManager::instance(), &first);
    EXPECT_EQ(app.FindByName("MoreSounds"), nullptr);
}

TEST_F(SoundManagerTest, TheGamesPurchaseBoughtAsFastAsAHeldButtonBuysStaysBelowFullScale) {
    // The game's own purchase sound and mixer, at a real output rate.
    for (const char* file : {"sounds/Purchase.yaml", "mixers/MasterMixer.yaml"}) {
        // The copied mixer overwrites the fixture's small one at the same path, so both files have
        // to be written before the content folder is named again.
        std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/content/" + file);
        std::stringstream text;
        text << in.rdbuf();
        Write(file, text.str());
    }
    Write("templates/Sounds.yaml", "name: Sounds\ncomponents:\n  SoundManager:\n"
                                   "    mixerDictionary: [{ group: UiSfx, mixerGroup: UiSfx }]\n");
    app.UseContent(content.Path());
    Engine::AudioSystem::Install(app, Engine::AudioDevice::OpenLoopback(44100));
    // The manager comes from the template, not from AddComponent, so that its mixerDictionary is
    // filled and UiSfx plays go through a mixer group.
    auto& sounds = *Engine::Instantiate(*app.GetResources().LoadTemplate("templates/Sounds"))
                        .GetComponent<SoundManager>();

    // Plays on each frame divisible by `every` and returns the loudest sample: (60, 60) plays
    // once, and (180, 3) plays 60 times in three seconds.
    const auto peakOf = [&](int frames, int every) {
        float peak = 0;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % every == 0)
                sounds.PlayPoolableSound(Sound("Purchase"), SoundManager::MixerGroup::UiSfx, 1.1f);
            Frame();
            peak = std::max(peak, RenderedPeak());
        }
        // A second without new plays lets the tails end, and their output is then discarded, so
        // the next measurement starts from silence.
        Frames(60);
        (void)RenderedPeak();
        return peak;
    };
    const float one = peakOf(60, 60);
    // A held buy repeats at its quickest every 0.05 s (three frames), at the top pitch of a quick run:
    // the most purchases that ever sound together.
    const float peak = peakOf(180, 3);
    EXPECT_GT(one, 0.05f);
    EXPECT_LT(peak, 1.0f) << "the run of purchases clips";
    // Full scale alone would let a quiet sound pile up many times over. If one purchase peaks at
    // 0.2, the run has to stay below 0.3.
    EXPECT_LT(peak, 1.5f * one) << "a run of purchases is much louder than one";
}
