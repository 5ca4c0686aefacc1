/*
 * Checks how volumes combine in a mixer, first as arithmetic on group gains and then as the peak
 * of sound rendered by a loopback device. Several tests build the same small tree, where UI hangs
 * below Sfx and Music stands beside it, so a change in one branch can be compared with the other.
 * Levels go in as decibels through exposed parameter names and come out as amplitudes.
 */
#include "engine/audio/AudioMixer.h"

#include "AudioTestTools.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace AudioTestTools;

namespace {

TEST(AudioMixer, DecibelsBecomeAmplitude) {
    // Amplitude is 10^(dB/20), so -6 gives 0.5012. At -80 and below the expected gain is 0, not
    // the 1e-4 the formula would give.
    const std::pair<float, float> cases[] = {{0, 1},           {-6, 0.5012f}, {-20, 0.1f}, {6, 1.9953f},
                                             {-79, 1.122e-4f}, {-80, 0},      {-200, 0}};
    for (auto [decibels, gain] : cases) {
        EXPECT_NEAR(DecibelsToGain(decibels), gain, 1e-4f) << decibels;
        // A gain of 0 can't lead back to -200, so the silent cases skip the round trip.
        if (gain > 0) {
            EXPECT_NEAR(GainToDecibels(gain), decibels, 0.01f) << decibels;
        }
    }
    EXPECT_EQ(GainToDecibels(0), SilentDecibels);
}

struct Tree {
    // The groups below are initialised from the mixer, so it must stay declared first.
    AudioMixer mixer{"Main"};
    std::shared_ptr<AudioMixerGroup> sfx = mixer.AddGroup("Sfx", mixer.Root());
    std::shared_ptr<AudioMixerGroup> ui = mixer.AddGroup("UI", sfx);
    std::shared_ptr<AudioMixerGroup> music = mixer.AddGroup("Music", mixer.Root());
    Tree() {
        mixer.ExposeVolume("MasterVolume", mixer.Root());
        mixer.ExposeVolume("SfxVolume", sfx);
        mixer.ExposeVolume("MusicVolume", music);
    }
};

TEST(AudioMixer, GroupsMultiplyDownTheTreeAndMuteSilencesTheBranch) {
    Tree tree;
    EXPECT_TRUE(tree.mixer.SetFloat("MasterVolume", -6));
    EXPECT_TRUE(tree.mixer.SetFloat("SfxVolume", -6));
    // UI gets the root's and Sfx's -6 dB, 0.5012 * 0.5012 = 0.2512, while Music gets just the
    // root's.
    EXPECT_NEAR(tree.ui->Gain(), 0.2512f, 1e-4f);
    EXPECT_NEAR(tree.music->Gain(), 0.5012f, 1e-4f);
    tree.sfx->SetMuted(true);
    EXPECT_EQ(tree.ui->Gain(), 0.0f);
    EXPECT_GT(tree.music->Gain(), 0.0f);
    EXPECT_TRUE(tree.mixer.SetFloat("MusicVolume", -80));
    EXPECT_EQ(tree.music->Gain(), 0.0f);
}

TEST(AudioMixer, ParametersAreExposedByNameAndClamped) {
    Tree tree;
    EXPECT_TRUE(tree.mixer.SetFloat("MusicVolume", -200));
    EXPECT_EQ(tree.mixer.GetFloat("MusicVolume"), SilentDecibels);
    EXPECT_TRUE(tree.mixer.SetFloat("MusicVolume", 50));
    EXPECT_EQ(tree.mixer.GetFloat("MusicVolume"), MaxDecibels);
    // UI exists as a group, but Tree exposes no parameter for it.
    EXPECT_FALSE(tree.mixer.SetFloat("UIVolume", -3));
    EXPECT_FALSE(tree.mixer.GetFloat("UIVolume").has_value());
    EXPECT_EQ(tree.mixer.FindGroup("UI"), tree.ui);
    EXPECT_EQ(tree.mixer.FindGroup("ui"), nullptr);
}

TEST(AudioMixer, RefusesDuplicatesAndForeignGroups) {
    Tree tree;
    AudioMixer other("Other");
    EXPECT_THROW(tree.mixer.AddGroup("Sfx", tree.mixer.Root()), DuplicateKeyError);
    EXPECT_THROW(tree.mixer.AddGroup("Voices", other.Root()), ArgumentError);
    EXPECT_THROW(tree.mixer.ExposeVolume("SfxVolume", tree.ui), DuplicateKeyError);
    EXPECT_THROW(tree.mixer.ExposeVolume("OtherVolume", other.Root()), ArgumentError);
}

/// Peak of a 0.5-amplitude tone played through `ui` for a fifth of a second.
float PeakThrough(AudioDevice& device, const std::shared_ptr<AudioMixerGroup>& group) {
    AudioSource source(device);
    source.SetClip(Sine(500, 0.2));
    source.SetOutput(group);
    source.Play();
    device.Update(0.2);
    return Peak(device.TakeRendered());
}

TEST(AudioMixer, SourcesAreHeardAtTheirGroupsLevel) {
    auto device = AudioDevice::OpenLoopback(48000);
    Tree tree;
    const float full = PeakThrough(*device, tree.ui);
    // The later checks divide by this level, so the test stops here if it is wrong.
    ASSERT_NEAR(full, 0.5f, 0.01f);
    ASSERT_TRUE(tree.mixer.SetFloat("SfxVolume", -6));
    EXPECT_NEAR(PeakThrough(*device, tree.ui) / full, 0.501f, 0.005f);
    device->Listener().SetVolume(0.5f);
    // Sfx's 0.5012 times the listener's 0.5 gives 0.2506.
    EXPECT_NEAR(PeakThrough(*device, tree.ui) / full, 0.2506f, 0.005f);
    ASSERT_TRUE(tree.mixer.SetFloat("MasterVolume", -80));
    EXPECT_LT(PeakThrough(*device, tree.ui), 1e-6f);
}

TEST(AudioMixer, AChangeReachesASoundThatIsPlaying) {
    auto device = AudioDevice::OpenLoopback(48000);
    Tree tree;
    AudioSource source(*device);
    source.SetClip(Sine(500, 1.0));
    source.SetOutput(tree.music);
    source.Play();
    device->Update(0.2);
    tree.music->SetMuted(true);
    device->Update(0.2); // the output eases the change in over a few milliseconds
    device->Update(0.2);
    const std::vector<float> out = device->TakeRendered();
    // Three updates of 0.2 s make 28800 samples. The first 9600 come before the mute and the last
    // 9600 after the easing; the ramp falls in the unchecked middle.
    EXPECT_NEAR(Peak(std::span(out).first(9600)), 0.5f, 0.01f);
    EXPECT_LT(Peak(std::span(out).last(9600)), 1e-6f);
}

} // namespace
