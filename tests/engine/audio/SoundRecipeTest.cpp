/*
 * Reads sound recipes from YAML, renders them to clips and judges the result by measurement. Short
 * recipes written in the tests check parsing, error positions, oscillators, sweeps, filters,
 * layering and variations, and the last test holds the interface sounds in the content folder to
 * limits on length, level and edges. Pitch is found by counting zero crossings in a window of the
 * clip, so tolerances depend on how long that window is.
 */
#include "engine/audio/SoundRecipe.h"

#include "AudioTestTools.h"
#include "YamlForTests.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Errors.h"

#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace AudioTestTools;

namespace {

constexpr int Rate = 44100;

SoundRecipe Recipe(const std::string& yaml) {
    return SoundRecipe::FromNode("Test", YamlForTests::Parse(yaml));
}

// Times are in seconds and the window must lie within the clip. The span points into the clip's
// own samples, so the clip has to outlive it.
std::span<const float> Window(const AudioClip& clip, double from, double to) {
    const auto& samples = clip.FloatSamples();
    return std::span(samples).subspan(static_cast<std::size_t>(from * clip.SampleRate()),
                                      static_cast<std::size_t>((to - from) * clip.SampleRate()));
}

double FrequencyIn(const AudioClip& clip, double from, double to) {
    // Being one crossing out shifts the answer by 0.5 / (to - from): 10 Hz for a 0.05 s window,
    // but about 0.6 Hz for 0.8 s.
    return ZeroCrossings(Window(clip, from, to)) / 2.0 / (to - from);
}

TEST(SoundRecipe, ReadsEveryField) {
    const SoundRecipe recipe = Recipe(R"(
gain: -6
variations: 3
pitchSpread: 1.5
voices:
  - wave: square
    sweep: {from: 800, to: 400, curve: linear}
    envelope: {attack: 0.01, decay: 0.1, sustain: 0.5, hold: 0.2, release: 0.05}
    vibrato: {rate: 6, depth: 0.5}
    lowPass: 3000
    highPass: 100
    offset: 0.1
    gain: -3
  - wave: noise
)");
    EXPECT_EQ(recipe.gain, -6);
    EXPECT_EQ(recipe.variations, 3);
    ASSERT_EQ(recipe.voices.size(), 2u);
    const SoundRecipe::Voice& v = recipe.voices[0];
    EXPECT_EQ(v.wave, Waveform::Square);
    EXPECT_EQ(v.curve, SweepCurve::Linear);
    EXPECT_EQ(v.startFrequency, 800);
    EXPECT_EQ(v.endFrequency, 400);
    EXPECT_EQ(v.envelope.hold, 0.2);
    EXPECT_EQ(v.vibratoDepth, 0.5);
    EXPECT_EQ(v.highPass, 100);
    // The first voice lasts longest and sets the length: its offset, then attack 0.01 + decay 0.1
    // + hold 0.2 + release 0.05.
    EXPECT_NEAR(recipe.Length(), 0.1 + 0.36, 1e-12);
    EXPECT_EQ(recipe.voices[1].wave, Waveform::Noise);
}

struct BadRecipe {
    const char* name;
    const char* yaml;
    const char* message; // part of the error, after "test.yaml:LINE:"
};

class MalformedRecipe : public testing::TestWithParam<BadRecipe> {};

TEST_P(MalformedRecipe, IsAFormatErrorWithFileAndLine) {
    try {
        (void)Recipe(GetParam().yaml);
        // Reached only when the recipe was read without an error. An exception of another type
        // isn't caught here and fails the test too.
        FAIL() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Audio, MalformedRecipe,
    testing::Values(
        BadRecipe{"NoVoices", "gain: -6\n", "test.yaml:1:1: missing 'voices'"},
        BadRecipe{"EmptyVoices", "voices: []\n", "test.yaml:1:1: 'voices' must be a list"},
        BadRecipe{"UnknownTopField", "voices:\n  - wave: sine\nvolume: 3\n",
                  "test.yaml:3:9: unknown field 'volume'"},
        BadRecipe{"UnknownVoiceField", "voices:\n  - wave: sine\n    pich: 3\n",
                  "test.yaml:3:11: unknown field 'pich'"},
        BadRecipe{"NoWave", "voices:\n  - frequency: 300\n", "test.yaml:2:5: missing 'wave'"},
        BadRecipe{"UnknownWave", "voices:\n  - wave: pulse\n",
                  "test.yaml:2:11: 'wave' must be one of sine, square"},
        BadRecipe{"NegativeTime", "voices:\n  - wave: sine\n    envelope: {attack: -1}\n",
                  "test.yaml:3:24: 'attack' must be between 0"},
        BadRecipe{"NotANumber", "voices:\n  - wave: sine\n    frequency: high\n", "test.yaml:3:16"},
        BadRecipe{"FrequencyAndSweep",
                  "voices:\n  - wave: sine\n    frequency: 3\n    sweep: {from: 1, to: 2}\n",
                  "test.yaml:4:13: a voice has either"},
        BadRecipe{"SweepWithoutEnd", "voices:\n  - wave: sine\n    sweep: {from: 100}\n", "missing 'to'"},
        BadRecipe{"NoVariations", "variations: 0\nvoices:\n  - wave: sine\n", "test.yaml:1:13: 'variations'"},
        BadRecipe{"TooLong", "voices:\n  - wave: sine\n    offset: 9\n    envelope: {hold: 5}\n",
                  "test.yaml:1:1: the sound lasts"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundRecipe, OscillatorsSoundAtTheirFrequency) {
    for (const char* wave : {"sine", "square", "triangle", "saw"}) {
        // With no decay and full sustain the level is steady during the hold. The braces are
        // doubled because fmt would take single ones for placeholders.
        const auto clip = Recipe(fmt::format("voices:\n  - wave: {}\n    frequency: 500\n"
                                             "    envelope: {{decay: 0, sustain: 1, hold: 1}}\n",
                                             wave))
                              .Render(Rate)
                              .front();
        // The window keeps clear of the attack and release at the clip's ends.
        EXPECT_NEAR(FrequencyIn(*clip, 0.1, 0.9), 500, 3) << wave;
        EXPECT_GT(Peak(Window(*clip, 0.1, 0.9)), 0.9f) << wave;
    }
}

TEST(SoundRecipe, SweepsAndVibratoMoveThePitch) {
    const auto sweep = Recipe("voices:\n  - wave: sine\n    sweep: {from: 1000, to: 250}\n"
                              "    envelope: {decay: 0, sustain: 1, hold: 1}\n")
                           .Render(Rate)
                           .front();
    // Exponential: the pitch halves in each half of the voice's 1.025 s.
    const auto expected = [](double t) { return 1000 * std::pow(0.25, t / 1.025); };
    // The pitch moves within the window, so the count gives roughly its value at the middle: about
    // 713 Hz at 0.25 s and 363 Hz at 0.75 s.
    EXPECT_NEAR(FrequencyIn(*sweep, 0.2, 0.3), expected(0.25), 10);
    EXPECT_NEAR(FrequencyIn(*sweep, 0.7, 0.8), expected(0.75), 10);

    const auto vibrato =
        Recipe("voices:\n  - wave: sine\n    frequency: 1000\n    vibrato: {rate: 2, depth: 2}\n"
               "    envelope: {decay: 0, sustain: 1, hold: 1}\n")
            .Render(Rate)
            .front();
    // At 2 wobbles a second the top comes at 0.125 s and the bottom at 0.375 s, the middles of the
    // two windows. Depth is in semitones, so 2 gives about 1122 Hz above and 891 Hz below. The
    // tolerance is wide because one crossing counts for 10 Hz here.
    EXPECT_NEAR(FrequencyIn(*vibrato, 0.10, 0.15), 1000 * std::exp2(2.0 / 12), 25); // the top of the wobble
    EXPECT_NEAR(FrequencyIn(*vibrato, 0.35, 0.40), 1000 * std::exp2(-2.0 / 12), 25);
}

TEST(SoundRecipe, FiltersTakeTheEdgeOffNoise) {
    const auto brightness = [](const char* filter) {
        const auto clip =
            Recipe(fmt::format("voices:\n  - wave: noise\n    envelope: {{decay: 0, sustain: 1, hold: "
                               "0.5}}\n{}",
                               filter))
                .Render(Rate)
                .front();
        // Sample-to-sample change against the level: large for bright noise, small for dull.
        double change = 0, level = 0;
        const auto& s = clip->FloatSamples();
        for (std::size_t i = 1; i < s.size(); ++i) {
            change += std::abs(s[i] - s[i - 1]);
            level += std::abs(s[i]);
        }
        // Dividing by the level matters because a filter also makes the noise quieter, which alone
        // would shrink the change between samples.
        return change / level;
    };
    const double plain = brightness("");
    EXPECT_LT(brightness("    lowPass: 500\n"), plain / 2);
    EXPECT_GT(brightness("    highPass: 8000\n"), plain * 1.2);
    // The tone lies far below the cutoff, so hardly anything of it may be left.
    EXPECT_LT(Peak(Recipe("voices:\n  - wave: sine\n    frequency: 100\n    highPass: 5000\n"
                          "    envelope: {decay: 0, sustain: 1, hold: 0.5}\n")
                       .Render(Rate)
                       .front()
                       ->FloatSamples()),
              0.05f);
}

TEST(SoundRecipe, VoicesLayerAtTheirOffsetsAndEdgesAreSoft) {
    const auto clip = Recipe("gain: -6\nvoices:\n"
                             "  - wave: square\n    frequency: 400\n    envelope: {attack: 0, decay: 0.1}\n"
                             "  - wave: sine\n    frequency: 900\n    offset: 0.2\n"
                             "    envelope: {attack: 0, decay: 0, sustain: 1, hold: 0.1, release: 0}\n")
                          .Render(Rate)
                          .front();
    // The second voice ends last: offset 0.2, hold 0.1 and a millisecond each for the attack and
    // release that were given as 0.
    EXPECT_NEAR(clip->Length(), 0.302, 1.0 / Rate);
    // The square is over after about 0.1 s and the sine waits until 0.2, so the gap between them
    // must be silent.
    EXPECT_LT(Peak(Window(*clip, 0.12, 0.2)), 1e-6f);
    EXPECT_NEAR(FrequencyIn(*clip, 0.21, 0.29), 900, 15);
    // The voices don't overlap, so the peak is that of a single voice at -6 dB.
    EXPECT_NEAR(Peak(*&clip->FloatSamples()), 0.5012f, 0.01f);
    // An instant attack or release still ramps over a millisecond.
    EXPECT_LT(std::abs(clip->FloatSamples().front()), 0.01f);
    EXPECT_LT(std::abs(clip->FloatSamples().back()), 0.01f);
    // These are the first 4 samples of the sine, while the ramp takes about 44, so they must still
    // be quiet.
    EXPECT_LT(Peak(Window(*clip, 0.2, 0.2001)), 0.1f);
}

TEST(SoundRecipe, VariationsDifferInPitchAndRenderTheSameEachTime) {
    const SoundRecipe recipe =
        Recipe("variations: 4\npitchSpread: 2\nvoices:\n  - wave: sine\n    frequency: 1000\n"
               "    envelope: {decay: 0, sustain: 1, hold: 1}\n");
    const auto first = recipe.Render(Rate);
    const auto again = recipe.Render(Rate);
    ASSERT_EQ(first.size(), 4u);
    std::vector<double> frequencies;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The samples must match exactly, not nearly: the pitches may vary between variations but
        // not between renders.
        EXPECT_EQ(first[i]->FloatSamples(), again[i]->FloatSamples());
        frequencies.push_back(FrequencyIn(*first[i], 0.1, 0.9));
    }
    // Sorting puts the closest pitches side by side, so comparing neighbours is enough to find two
    // that sound alike. It also means the numbers in the message below count by pitch, not by
    // variation.
    std::sort(frequencies.begin(), frequencies.end());
    // A spread of 2 semitones allows about 891 to 1122 Hz, with 2 Hz more for the error of
    // counting.
    EXPECT_GT(frequencies.front(), 1000 * std::exp2(-2.0 / 12) - 2);
    EXPECT_LT(frequencies.back(), 1000 * std::exp2(2.0 / 12) + 2);
    for (std::size_t i = 1; i < frequencies.size(); ++i)
        EXPECT_GT(frequencies[i] - frequencies[i - 1], 5)
            << "variations " << i - 1 << " and " << i << " sound alike";
}

std::filesystem::path ContentDir() {
    // The environment variable, when set, takes the place of the content folder in the source
    // tree.
    const char* dir = std::getenv("VANTREL_CONTENT_DIR");
    return dir ? std::filesystem::path(dir) : std::filesystem::path(VANTREL_SOURCE_DIR) / "content";
}

TEST(SoundRecipe, InterfaceSoundsAreShortSoftAndClickFree) {
    for (const char* name : {"Click", "Tap", "Open", "Close", "Coin", "Purchase", "Unlock", "Error"}) {
        SCOPED_TRACE(name);
        const auto path = ContentDir() / "sounds" / (std::string(name) + ".yaml");
        // A missing file ends the whole test here, so the names after it aren't checked in that
        // run.
        ASSERT_TRUE(std::filesystem::exists(path));
        const auto clips = SoundRecipe::FromNode(name, YamlForTests::Load(path.string())).Render(Rate);
        // Each variation has to keep the limits by itself. The files are numbered from 1, as in
        // Click-1.wav, and go to a sounds folder under the working directory.
        for (std::size_t i = 0; i < clips.size(); ++i) {
            const AudioClip& clip = *clips[i];
            const auto& s = clip.FloatSamples();
            EXPECT_GE(clip.Length(), 0.05);
            EXPECT_LE(clip.Length(), 0.4);
            const float peak = GainToDecibels(Peak(s));
            // As amplitude, the range from -9 to -4 dB is about 0.35 to 0.63.
            EXPECT_GE(peak, -9.0f);
            EXPECT_LE(peak, -4.0f);
            // A clip that starts or ends away from zero would be heard as a click, so both edges
            // together must stay under 0.01.
            EXPECT_LT(std::abs(s.front()) + std::abs(s.back()), 0.01f);
            // Rendered for listening and for outside tools.
            WriteWav(std::filesystem::path("sounds") / fmt::format("{}-{}.wav", name, i + 1), clip);
        }
    }
}

} // namespace
