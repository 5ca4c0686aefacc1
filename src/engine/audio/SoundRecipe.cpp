/*
 * Reads a sound's content tree into a SoundRecipe and checks it on the way, so that rendering can
 * rely on the ranges. FromNode takes the fields of the whole sound and hands each entry of
 * `voices` to ReadVoice, which passes pitch and envelope on to their own readers. Mappings have
 * their keys checked before their values are read, and errors are raised on the node at fault.
 * Optional fields that are absent keep the defaults of the recipe's structs.
 */
#include "engine/audio/SoundRecipe.h"

#include "engine/content/Node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <string_view>

namespace Engine {

namespace {

using Content::Node;

constexpr std::array<std::pair<std::string_view, Waveform>, 5> WaveNames{{{"sine", Waveform::Sine},
                                                                          {"square", Waveform::Square},
                                                                          {"triangle", Waveform::Triangle},
                                                                          {"saw", Waveform::Saw},
                                                                          {"noise", Waveform::Noise}}};
constexpr std::array<std::pair<std::string_view, SweepCurve>, 2> CurveNames{
    {{"linear", SweepCurve::Linear}, {"exponential", SweepCurve::Exponential}}};

std::string Listed(std::initializer_list<std::string_view> names) {
    return fmt::format("{}", fmt::join(names, ", "));
}

/// Fails on the first key of `node` that is not in `known`, so that a misspelt field is not ignored.
void CheckFields(const Node& node, std::string_view what, std::initializer_list<std::string_view> known) {
    if (!node.IsMapping())
        node.Fail(fmt::format("{} must be a mapping of {}", what, Listed(known)));
    for (const auto& [key, value] : node.Entries())
        if (std::find(known.begin(), known.end(), key) == known.end())
            value.Fail(fmt::format("unknown field '{}' in {}; expected one of {}", key, what, Listed(known)));
}

double Number(const Node& node, std::string_view field, double min, double max) {
    const double value = node.AsDouble();
    // Written as a negated "inside" test so that NaN fails too: both comparisons are false for it,
    // whereas "value < min || value > max" would let it through.
    if (!(value >= min && value <= max))
        node.Fail(fmt::format("'{}' must be between {} and {}, not {}", field, min, max, node.Text()));
    return value;
}

std::int64_t Whole(const Node& node, std::string_view field, std::int64_t min, std::int64_t max) {
    const std::int64_t value = node.AsInt();
    if (value < min || value > max)
        node.Fail(fmt::format("'{}' must be between {} and {}, not {}", field, min, max, value));
    return value;
}

// Leaves `value` alone when the field is absent, so the caller must pass in a variable that
// already holds the default.
void Read(const Node& parent, std::string_view field, double& value, double min, double max) {
    if (const Node* node = parent.Find(field))
        value = Number(*node, field, min, max);
}

template <typename T, std::size_t N>
T Named(const Node& node, std::string_view field,
        const std::array<std::pair<std::string_view, T>, N>& names) {
    // The match is exact and case-sensitive: "Sine" is refused where "sine" is accepted.
    for (const auto& [name, value] : names)
        if (node.Text() == name)
            return value;
    std::vector<std::string_view> allowed;
    for (const auto& entry : names)
        allowed.push_back(entry.first);
    node.Fail(fmt::format("'{}' must be one of {}, not '{}'", field, fmt::join(allowed, ", "), node.Text()));
}

SoundRecipe::Envelope ReadEnvelope(const Node& node) {
    CheckFields(node, "an envelope", {"attack", "decay", "sustain", "hold", "release"});
    SoundRecipe::Envelope envelope;
    Read(node, "attack", envelope.attack, 0, SoundRecipe::MaxLength);
    Read(node, "decay", envelope.decay, 0, SoundRecipe::MaxLength);
    // Sustain is a level from 0 to 1, unlike its neighbours, which are seconds.
    Read(node, "sustain", envelope.sustain, 0, 1);
    Read(node, "hold", envelope.hold, 0, SoundRecipe::MaxLength);
    Read(node, "release", envelope.release, 0, SoundRecipe::MaxLength);
    return envelope;
}

void ReadPitch(const Node& node, SoundRecipe::Voice& voice) {
    const Node* frequency = node.Find("frequency");
    const Node* sweep = node.Find("sweep");
    if (frequency && sweep)
        sweep->Fail("a voice has either 'frequency' or 'sweep', not both");
    // Equal ends make a steady tone whichever curve is set: the linear difference is 0 and the
    // exponential ratio is 1. With neither key, the voice stays at its default 440 Hz.
    if (frequency)
        voice.startFrequency = voice.endFrequency = Number(*frequency, "frequency", 1, 20000);
    if (!sweep)
        return;
    CheckFields(*sweep, "a sweep", {"from", "to", "curve"});
    // The lower bound of 1 Hz matters beyond hearing: an exponential sweep divides by the start
    // frequency and raises the ratio to a power, so neither end may be 0 or negative.
    voice.startFrequency = Number(sweep->At("from"), "from", 1, 20000);
    voice.endFrequency = Number(sweep->At("to"), "to", 1, 20000);
    if (const Node* curve = sweep->Find("curve"))
        voice.curve = Named(*curve, "curve", CurveNames);
}

SoundRecipe::Voice ReadVoice(const Node& node) {
    CheckFields(
        node, "a voice",
        {"wave", "frequency", "sweep", "envelope", "vibrato", "lowPass", "highPass", "offset", "gain"});
    SoundRecipe::Voice voice;
    voice.wave = Named(node.At("wave"), "wave", WaveNames);
    ReadPitch(node, voice);
    if (const Node* envelope = node.Find("envelope"))
        voice.envelope = ReadEnvelope(*envelope);
    if (const Node* vibrato = node.Find("vibrato")) {
        CheckFields(*vibrato, "a vibrato", {"rate", "depth"});
        // Depth is in semitones, so 12 swings the pitch a full octave up and down.
        voice.vibratoRate = Number(vibrato->At("rate"), "rate", 0, 100);
        voice.vibratoDepth = Number(vibrato->At("depth"), "depth", 0, 24);
    }
    // A filter is switched off by leaving its key out. The default 0 means none, but a written 0
    // is refused because the range starts at 10.
    Read(node, "lowPass", voice.lowPass, 10, 20000);
    Read(node, "highPass", voice.highPass, 10, 20000);
    Read(node, "offset", voice.offset, 0, SoundRecipe::MaxLength);
    Read(node, "gain", voice.gain, -80, 0);
    return voice;
}

} // namespace

// The floors of 0.001 must equal MinRamp in the synthesiser's Level, or the release would end
// before or after the samples do. An envelope with attack 0, decay 0.1, hold 0 and release 0 lasts
// 0.102 s.
double SoundRecipe::Voice::Length() const {
    return std::max(envelope.attack, 0.001) + envelope.decay + envelope.hold +
           std::max(envelope.release, 0.001);
}

SoundRecipe SoundRecipe::FromNode(std::string name, const Content::Node& node) {
    CheckFields(node, "a sound", {"gain", "variations", "pitchSpread", "voices"});
    SoundRecipe recipe;
    recipe.name = std::move(name);
    Read(node, "gain", recipe.gain, -80, 0);
    // The range check comes before the cast, so narrowing to int loses nothing, and at least one
    // variation is certain, which Render divides by.
    if (const Node* variations = node.Find("variations"))
        recipe.variations = static_cast<int>(Whole(*variations, "variations", 1, MaxVariations));
    Read(node, "pitchSpread", recipe.pitchSpread, 0, 12);
    const Node& voices = node.At("voices");
    if (!voices.IsSequence() || voices.Size() == 0)
        voices.Fail("'voices' must be a list of at least one voice");
    for (const Node& voice : voices.Items())
        recipe.voices.push_back(ReadVoice(voice));
    // Needed although each time is already limited, because the parts add up: an attack of 6 s and
    // a release of 6 s pass one by one but make a 12 s voice. This also bounds the memory a clip
    // takes.
    if (recipe.Length() > MaxLength)
        node.Fail(
            fmt::format("the sound lasts {:.2f} s; at most {} s is allowed", recipe.Length(), MaxLength));
    return recipe;
}

// Voices overlap, so the latest end counts and not the sum: one of 0.4 s at offset 0 and one of
// 0.3 s at offset 0.2 give 0.5 s.
double SoundRecipe::Length() const {
    double length = 0;
    for (const Voice& voice : voices)
        length = std::max(length, voice.offset + voice.Length());
    return length;
}

} // namespace Engine
