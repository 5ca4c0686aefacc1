#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

/// A mono sound held in memory as 16-bit or float samples. Clips are immutable once made, so one
/// clip can play on any number of sources at once.
class AudioClip {
public:
    /// `samples` in -1..1 at `sampleRate` frames a second.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, std::vector<std::int16_t> samples);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int SampleRate() const { return sampleRate; }
    [[nodiscard]] std::size_t FrameCount() const;
    /// Seconds at a pitch of 1.
    [[nodiscard]] double Length() const { return static_cast<double>(FrameCount()) / sampleRate; }

    [[nodiscard]] bool IsFloat() const { return std::holds_alternative<std::vector<float>>(samples); }
    /// The samples of a float clip; empty for a 16-bit one.
    [[nodiscard]] const std::vector<float>& FloatSamples() const;
    /// The samples of a 16-bit clip; empty for a float one.
    [[nodiscard]] const std::vector<std::int16_t>& Pcm16Samples() const;
    /// One sample in -1..1, whatever the storage.
    [[nodiscard]] float Sample(std::size_t frame) const;

private:
    std::string name;
    int sampleRate;
    std::variant<std::vector<float>, std::vector<std::int16_t>> samples;
};

} // namespace Engine
