// Turning sound recipes into samples.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Engine {

namespace {

constexpr double MinRamp = 0.001; // seconds: shorter edges are heard as clicks

/// A stable hash of the recipe's name, so that its noise and pitches never change between runs.
std::uint32_t Seed(const std::string& text) {
    // Unsigned arithmetic wraps on overflow, so long names are fine. Changing either constant
    // changes the noise and pitches of existing sounds.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

// Maps a 32-bit draw to 0 up to but not including 1. The generator's sequence is fixed by the C++
// standard, while the library's distributions may differ between implementations.
double Unit(std::mt19937& random) { return static_cast<double>(random()) / 4294967296.0; }

/// Softens the jump of a saw or square wave over one sample, which would otherwise alias.
double PolyBlep(double phase, double step) {
    // The correction runs from -1 at phase 0 to 0 at one step after the wrap; the branch below
    // runs from 0 at one step before it up to 1.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Oscillator(Waveform wave, double phase, double step, std::mt19937& random) {
    switch (wave) {
    case Waveform::Sine:
        return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::Square:
        // A square jumps up at phase 0 and down at 0.5, so the second correction is shifted by
        // half a cycle and subtracted. At phase 0 the sum is 1 - 1 = 0, the middle of the jump.
        return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, step) -
               PolyBlep(std::fmod(phase + 0.5, 1.0), step);
    case Waveform::Triangle:
        // The quarter shift starts the wave at 0 like the sine: phase 0 gives 0, 0.25 gives 1 and
        // 0.75 gives -1.
        return 1.0 - 4.0 * std::abs(std::fmod(phase + 0.25, 1.0) - 0.5);
    case Waveform::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, step);
    case Waveform::Noise:
        return 2.0 * Unit(random) - 1.0;
    }
    return 0.0;
}

// Each stage subtracts its length from `t`, so the next one counts from its own start. Halfway
// through a decay to sustain 0.5 the level is 0.5 + 0.5 * 0.25 = 0.625.
double Level(const SoundRecipe::Envelope& e, double t) {
    const double attack = std::max(e.attack, MinRamp);
    const double release = std::max(e.release, MinRamp);
    if (t < attack)
        return t / attack;
    t -= attack;
    // A decay of 0 never reaches the division, since `t` is not below 0 here.
    if (t < e.decay)
        return e.sustain + (1.0 - e.sustain) * std::pow(1.0 - t / e.decay, 2.0);
    t -= e.decay;
    if (t < e.hold)
        return e.sustain;
    t -= e.hold;
    // The clamp keeps the level at 0 past the end, where squaring a negative value would make it
    // rise again. With sustain 0 the whole release is silent.
    return e.sustain * std::pow(std::max(0.0, 1.0 - t / release), 2.0);
}

// `progress` goes from 0 to 1 over the voice. Halfway from 200 to 800 Hz the linear curve gives
// 500 and the exponential one 400, an equal musical interval from both ends.
double Frequency(const SoundRecipe::Voice& voice, double progress, double t) {
    double frequency =
        voice.curve == SweepCurve::Linear
            ? voice.startFrequency + (voice.endFrequency - voice.startFrequency) * progress
            : voice.startFrequency * std::pow(voice.endFrequency / voice.startFrequency, progress);
    if (voice.vibratoDepth > 0)
        frequency *=
            std::exp2(voice.vibratoDepth * std::sin(2.0 * std::numbers::pi * voice.vibratoRate * t) / 12.0);
    return frequency;
}

/// One-pole filter coefficient for a cut-off in Hz; 0 leaves the filter out.
double Coefficient(double cutoff, int sampleRate) {
    if (cutoff <= 0)
        return 0.0;
    // Pitch can push a cut-off past half the sample rate, so it is held at 0.45 of the rate, 19845
    // Hz at 44100.
    const double limited = std::min(cutoff, 0.45 * sampleRate);
    return 1.0 - std::exp(-2.0 * std::numbers::pi * limited / sampleRate);
}

void AddVoice(const SoundRecipe::Voice& voice, double pitch, int sampleRate, std::mt19937& random,
              std::vector<float>& out) {
    const auto first = static_cast<std::size_t>(std::lround(voice.offset * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(voice.Length() * sampleRate));
    // Filters follow the pitch, so that noise varies between variations too.
    const double lowPass = Coefficient(voice.lowPass * pitch, sampleRate);
    const double highPass = Coefficient(voice.highPass * pitch, sampleRate);
    const double gain = DecibelsToGain(static_cast<float>(voice.gain));
    double phase = 0, low = 0, belowHigh = 0;
    // The bound on `out` is needed because offset and length are rounded separately here but
    // together in Render: half a sample each gives 1 + 1 here, yet a buffer of 1.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Half a cycle per sample is the highest pitch that can be represented; 20000 Hz an octave
        // up would ask for about 0.91 at 44100.
        const double step = std::min(0.5, Frequency(voice, t / voice.Length(), t) * pitch / sampleRate);
        double sample = Oscillator(voice.wave, phase, step, random);
        // Phase is accumulated rather than computed from `t`, so the wave stays continuous while
        // the frequency moves.
        phase = std::fmod(phase + step, 1.0);
        if (lowPass > 0) {
            low += lowPass * (sample - low);
            sample = low;
        }
        if (highPass > 0) {
            belowHigh += highPass * (sample - belowHigh);
            // What the one-pole filter follows is the low part; taking it away leaves the high
            // part.
            sample -= belowHigh;
        }
        out[first + i] += static_cast<float>(sample * Level(voice.envelope, t) * gain);
    }
}

} // namespace

std::vector<std::shared_ptr<const AudioClip>> SoundRecipe::Render(int sampleRate) const {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    const std::uint32_t seed = Seed(name);
    std::mt19937 pitches(seed);
    for (int variation = 0; variation < variations; ++variation) {
        // Each variation takes its pitch from its own slice of the spread, so that they differ.
        const double slice = 2.0 * pitchSpread / variations;
        // With a spread of 2 and four variations each slice is 1 semitone wide: the first falls
        // between -2 and -1, the last between 1 and 2. A lone variation stays at the written
        // pitch.
        const double semitones = variations > 1 ? -pitchSpread + (variation + Unit(pitches)) * slice : 0.0;
        std::vector<float> samples(static_cast<std::size_t>(std::lround(Length() * sampleRate)));
        for (std::size_t index = 0; index < voices.size(); ++index) {
            // A generator for each voice and variation keeps a voice's noise independent of how
            // many draws the others make.
            std::mt19937 noise(seed + 7919u * static_cast<std::uint32_t>(variation) +
                               static_cast<std::uint32_t>(index));
            AddVoice(voices[index], std::exp2(semitones / 12.0), sampleRate, noise, samples);
        }
        const float overall = DecibelsToGain(static_cast<float>(gain));
        std::transform(samples.begin(), samples.end(), samples.begin(), [&](float s) { return s * overall; });
        clips.push_back(std::make_shared<AudioClip>(name, sampleRate, std::move(samples)));
    }
    return clips;
}

} // namespace Engine
