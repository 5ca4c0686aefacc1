/*
 * Stores a clip's samples in the format they came in and reads them back through the variant. The
 * typed getters answer for one format each, while `Sample` converts either to float.
 */
#include "engine/audio/AudioClip.h"

#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace Engine {

namespace {

// Rates outside this range are refused by every output we know of.
int CheckedRate(const std::string& name, int sampleRate) {
    if (sampleRate < 1000 || sampleRate > 384000)
        throw ArgumentError(fmt::format("audio clip '{}' has a sample rate of {} Hz", name, sampleRate));
    return sampleRate;
}

} // namespace

// The rate check reads `this->name` because the parameter has already been moved from; `name` must
// stay declared before `sampleRate`.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name(std::move(name)), sampleRate(CheckedRate(this->name, sampleRate)), samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name(std::move(name)), sampleRate(CheckedRate(this->name, sampleRate)), samples(std::move(samples)) {}

std::size_t AudioClip::FrameCount() const {
    return std::visit([](const auto& values) { return values.size(); }, samples);
}

const std::vector<float>& AudioClip::FloatSamples() const {
    // Static, so the reference returned for a 16-bit clip stays valid after the call.
    static const std::vector<float> none;
    const auto* values = std::get_if<std::vector<float>>(&samples);
    return values ? *values : none;
}

const std::vector<std::int16_t>& AudioClip::Pcm16Samples() const {
    static const std::vector<std::int16_t> none;
    const auto* values = std::get_if<std::vector<std::int16_t>>(&samples);
    return values ? *values : none;
}

// There is no range check: `frame` must be below `FrameCount()`.
float AudioClip::Sample(std::size_t frame) const {
    if (const auto* values = std::get_if<std::vector<float>>(&samples))
        return (*values)[frame];
    // Dividing by 32768 maps -32768 to exactly -1, and 32767 to just under 1.
    return static_cast<float>(std::get<std::vector<std::int16_t>>(samples)[frame]) / 32768.0f;
}

} // namespace Engine
