#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

namespace Content {
class Node;
}

enum class Waveform : std::uint8_t { Sine, Square, Triangle, Saw, Noise };
enum class SweepCurve : std::uint8_t { Linear, Exponential };

/// A short sound written as a few synthesised voices: an oscillator each, shaped by an envelope,
/// a pitch sweep, vibrato and a gentle filter, then mixed and turned into clips on load. Several
/// variations, each at its own slightly different pitch, keep a sound that repeats from grating.
struct SoundRecipe {
    /// Levels 0..1, times in seconds. A voice rises over `attack`, falls to `sustain` over `decay`,
    /// stays for `hold` and fades out over `release`; attack and release last at least a
    /// millisecond, so that no voice starts or stops with a click.
    struct Envelope {
        double attack = 0.005;
        double decay = 0.05;
        double sustain = 0;
        double hold = 0;
        double release = 0.02;
    };

    struct Voice {
        Waveform wave = Waveform::Sine;
        double startFrequency = 440; // Hz
        double endFrequency = 440;   // Hz, reached at the end of the voice
        SweepCurve curve = SweepCurve::Exponential;
        Envelope envelope;
        double vibratoRate = 0;  // Hz
        double vibratoDepth = 0; // semitones either way
        double lowPass = 0;      // cut-off in Hz; 0 for none
        double highPass = 0;     // cut-off in Hz; 0 for none
        double offset = 0;       // seconds from the start of the sound
        double gain = 0;         // decibels

        /// Seconds from the voice's start to the end of its release.
        [[nodiscard]] double Length() const;
    };

    static constexpr double MaxLength = 10.0; // seconds
    static constexpr int MaxVariations = 32;

    std::string name;
    std::vector<Voice> voices;
    double gain = 0; // decibels over the whole sound
    int variations = 1;
    double pitchSpread = 0; // semitones either way between variations

    /// Reads a recipe from a content tree; anything malformed or unknown is a FormatError that
    /// gives file, line and field.
    static SoundRecipe FromNode(std::string name, const Content::Node& node);

    /// Seconds, from the start to the end of the last voice.
    [[nodiscard]] double Length() const;
    /// One mono float clip per variation. The same recipe always gives the same samples.
    [[nodiscard]] std::vector<std::shared_ptr<const AudioClip>> Render(int sampleRate = 44100) const;
};

} // namespace Engine
