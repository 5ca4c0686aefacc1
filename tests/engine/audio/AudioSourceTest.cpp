/*
 * Checks when sources start, wrap, pause and stop, and what they sound like. Timing tests use a
 * null device with clips of silence, where the clock moves by exactly what Update is given, so
 * ends can be worked out by hand. Tone tests use a loopback device and measure the samples it
 * hands back. One test opens the default device, which may be real hardware, and so allows a wider
 * error.
 */
#include "engine/audio/AudioSource.h"

#include "AudioTestTools.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace AudioTestTools;

namespace {

constexpr int Rate = 48000;

/// Steps the clock in `step` seconds until the source stops; answers the device time it stopped at.
double RunUntilSilent(AudioDevice& device, const AudioSource& source, double step, double limit = 5.0) {
    // The limit is a device time, not a duration, and ends the loop if the source never stops. The
    // answer can be late by up to one step, which callers allow for in their tolerance.
    while (source.IsPlaying() && device.Time() < limit)
        device.Update(step);
    return device.Time();
}

struct TimingCase {
    const char* name;
    double length; // seconds
    float pitch;
    double delay;
    // This is delay + length / pitch: 0.1 + 0.2 / 0.5 = 0.5 for the slower, delayed case.
    double expectedEnd; // seconds after Play
};

class NullDeviceTiming : public testing::TestWithParam<TimingCase> {};

TEST_P(NullDeviceTiming, SourcesFinishOnTime) {
    const TimingCase& c = GetParam();
    auto device = AudioDevice::OpenNull();
    device->Update(1.234); // the delay counts from Play, not from the device's start
    AudioSource source(*device);
    source.SetClip(Silence(c.length));
    source.SetPitch(c.pitch);
    source.Play(c.delay);
    EXPECT_TRUE(source.IsPlaying());
    const double end = RunUntilSilent(*device, source, 0.001) - 1.234;
    // One 1 ms step of lateness plus half a step for rounding.
    EXPECT_NEAR(end, c.expectedEnd, 0.0015);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Audio, NullDeviceTiming,
                         testing::Values(TimingCase{"Plain", 0.5, 1.0f, 0.0, 0.5},
                                         TimingCase{"Delayed", 0.5, 1.0f, 0.25, 0.75},
                                         TimingCase{"Faster", 0.5, 2.0f, 0.0, 0.25},
                                         TimingCase{"SlowerAndDelayed", 0.2, 0.5f, 0.1, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSource, TimeCountsClipSecondsAndWrapsWhenLooping) {
    auto device = AudioDevice::OpenNull();
    AudioSource source(*device);
    source.SetClip(Silence(1.0));
    source.SetLoop(true);
    source.Play(0.5);
    device->Update(0.4);
    EXPECT_EQ(source.Time(), 0.0); // still waiting
    device->Update(0.85);
    // The clock stands at 1.25 s and the delay took 0.5 of them, which leaves 0.75 clip seconds.
    EXPECT_NEAR(source.Time(), 0.75, 1e-9);
    source.SetPitch(2.0f); // no jump in position when the speed changes
    EXPECT_NEAR(source.Time(), 0.75, 1e-9);
    device->Update(0.25);
    // A quarter second at double speed adds 0.5, and 1.25 wraps to 0.25 in the one-second clip.
    EXPECT_NEAR(source.Time(), 0.25, 1e-9);
    // Ten seconds at double speed are twenty whole passes, so the position is 0.25 again.
    device->Update(10.0);
    EXPECT_TRUE(source.IsPlaying());
    source.SetLoop(false); // the present pass ends: 0.75 clip seconds at twice the speed
    // The 0.75 clip seconds left take 0.375 s, so the end falls between this update and the next.
    device->Update(0.37);
    EXPECT_TRUE(source.IsPlaying());
    device->Update(0.02);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PauseFreezesPlayAndDelay) {
    auto device = AudioDevice::OpenNull();
    AudioSource source(*device);
    source.SetClip(Silence(0.5));
    source.Play(0.1);
    device->Update(0.05);
    source.Pause(); // 0.05 s of delay left
    device->Update(3.0);
    // A paused source counts as not playing, even though it will go on.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    source.UnPause();
    device->Update(0.25);
    // Of the 0.25 s, the first 0.05 use up the delay and the other 0.2 move the clip.
    EXPECT_NEAR(source.Time(), 0.2, 1e-9);
    source.Pause();
    device->Update(1.0);
    EXPECT_NEAR(source.Time(), 0.2, 1e-9);
    source.UnPause();
    // The clock reads 0.05 + 3 + 0.25 + 1 = 4.3 when the source resumes, and 0.3 more makes 4.6.
    EXPECT_NEAR(RunUntilSilent(*device, source, 0.001), 4.6, 0.0015); // 0.3 s of clip were left
}

TEST(AudioSource, PlayingAgainRestartsAndStopEndsEverything) {
    auto device = AudioDevice::OpenNull();
    AudioSource source(*device);
    source.SetClip(Silence(0.5));
    source.Play();
    device->Update(0.4);
    source.Play();
    device->Update(0.4);
    // Without the restart the 0.5 s clip would have ended by now; the second Play puts it at 0.4.
    EXPECT_TRUE(source.IsPlaying());
    // Stop has to end the one-shot as well as the clip, which the voice count confirms.
    source.PlayOneShot(Silence(2.0));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(device->BusyVoiceCount(), 0);
}

TEST(AudioSource, WithoutAClipNothingPlays) {
    auto device = AudioDevice::OpenNull();
    AudioSource source(*device);
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, OneShotsOverlapAndTheFullPoolGivesUpItsOldestOneShot) {
    // Three voices are just enough for the music and two clicks, so the third click has to take
    // one over.
    auto device = AudioDevice::OpenNull(3);
    AudioSource music(*device);
    music.SetClip(Silence(1.0));
    music.SetLoop(true);
    music.Play();
    AudioSource clicks(*device);
    clicks.PlayOneShot(Silence(0.3));
    device->Update(0.1);
    clicks.PlayOneShot(Silence(0.3));
    EXPECT_EQ(device->BusyVoiceCount(), 3);
    device->Update(0.1);
    clicks.PlayOneShot(Silence(0.3)); // takes the first one's voice; the music keeps its own
    // The clock is at 0.35. The clicks began at 0, 0.1 and 0.2 and last 0.3 s each, so by
    // themselves they would end at 0.3, 0.4 and 0.5.
    device->Update(0.15);
    EXPECT_TRUE(clicks.IsPlaying()); // the first would have ended by now, the others not
    EXPECT_NEAR(music.Time(), 0.35, 1e-9);
    device->Update(0.1);
    // At 0.45 the second click is over, leaving the music and the third.
    EXPECT_EQ(device->BusyVoiceCount(), 2);
    device->Update(0.1);
    EXPECT_FALSE(clicks.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST(AudioSource, ClosingTheDeviceSilencesItsSources) {
    auto device = AudioDevice::OpenNull();
    AudioSource source(*device);
    source.SetClip(Silence(1.0));
    source.Play();
    // The source outlives its device here. Asking it for its state must still work, while starting
    // it is an error.
    device.reset();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(source.Play(), InvalidOperationError);
}

TEST(AudioDevice, DefaultDeviceAlwaysOpensAndKeepsTime) {
    auto device = AudioDevice::OpenDefault();
    ASSERT_NE(device->GetKind(), AudioDevice::Kind::Loopback);
    AudioSource source(*device);
    source.SetClip(Silence(0.2));
    // The default device may reach real speakers.
    source.SetVolume(0.0f);
    source.Play();
    // The tolerance covers one 10 ms step and a little more.
    EXPECT_NEAR(RunUntilSilent(*device, source, 0.01), 0.2, 0.011);
}

struct ToneCase {
    const char* name;
    double frequency;
    float pitch;
    bool pcm16;
};

class LoopbackTone : public testing::TestWithParam<ToneCase> {};

TEST_P(LoopbackTone, SineIsHeardAtItsFrequencyTimesPitch) {
    const ToneCase& c = GetParam();
    auto device = AudioDevice::OpenLoopback(Rate);
    // The clip's 44100 Hz differs from the device's rate on purpose, so the pitch comes out right
    // only if the clip is resampled.
    auto sine = Sine(c.frequency, 2.0, 44100);
    // The same tone as 16-bit samples must give the same frequency and peak as the float clip.
    if (c.pcm16) {
        std::vector<std::int16_t> pcm(sine->FrameCount());
        for (std::size_t i = 0; i < pcm.size(); ++i)
            pcm[i] = static_cast<std::int16_t>(std::lround(sine->Sample(i) * 32767));
        sine = std::make_shared<AudioClip>("Pcm", 44100, std::move(pcm));
    }
    AudioSource source(*device);
    source.SetClip(sine);
    source.SetPitch(c.pitch);
    source.Play();
    // Sixty frames make one second, 48000 samples. Even at pitch 1.5 that uses 1.5 s of the 2 s
    // clip, so the tone doesn't run out.
    for (int frame = 0; frame < 60; ++frame)
        device->Update(1.0 / 60);
    const std::vector<float> out = device->TakeRendered();
    ASSERT_EQ(out.size(), static_cast<std::size_t>(Rate));
    // A sine crosses zero twice a cycle, so over one second half the crossings is the frequency.
    EXPECT_NEAR(ZeroCrossings(out) / 2.0, c.frequency * c.pitch, 2.0);
    EXPECT_NEAR(Peak(out), 0.5f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Audio, LoopbackTone,
                         testing::Values(ToneCase{"A440", 440, 1.0f, false},
                                         ToneCase{"Pcm16", 440, 1.0f, true},
                                         ToneCase{"FifthUp", 440, 1.5f, false},
                                         ToneCase{"OctaveDown", 1000, 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioDevice, LoopbackStartsADelayedSoundOnItsSample) {
    auto device = AudioDevice::OpenLoopback(Rate);
    AudioSource source(*device);
    source.SetClip(Sine(1000, 0.1));
    device->Update(0.01);
    source.Play(0.25);
    for (int frame = 0; frame < 30; ++frame)
        device->Update(1.0 / 60);
    const std::vector<float> out = device->TakeRendered();
    // The first sample of a sine is 0, so the sound shows on the next one.
    EXPECT_EQ(FirstSound(out), static_cast<std::size_t>(0.26 * Rate) + 1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioDevice, LoopbackMixesOverlappingOneShots) {
    auto device = AudioDevice::OpenLoopback(Rate);
    AudioSource source(*device);
    // At amplitude 0.25 even three overlapping tones peak at 0.75 and stay below full scale.
    const auto tone = Sine(500, 0.2, Rate, 0.25f);
    source.PlayOneShot(tone);
    source.PlayOneShot(tone);
    device->Update(0.1);
    source.PlayOneShot(tone);
    device->Update(0.2);
    const std::vector<float> out = device->TakeRendered();
    const auto at = [&](double from, double to) {
        return Peak(std::span(out).subspan(static_cast<std::size_t>(from * Rate),
                                           static_cast<std::size_t>((to - from) * Rate)));
    };
    EXPECT_NEAR(at(0.0, 0.1), 0.5f, 0.01f);  // two in phase
    EXPECT_NEAR(at(0.2, 0.3), 0.25f, 0.01f); // the third alone
}

} // namespace
