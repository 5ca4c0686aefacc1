/*
 * Makes clips with known content and measures rendered samples, so that audio tests can compare
 * sound with plain numbers. Tones and silence are built in memory, the measuring functions work on
 * any span of floats, and WriteWav saves a clip for use outside the tests.
 */
#pragma once

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace AudioTestTools {

inline std::shared_ptr<const Engine::AudioClip> Sine(double frequency, double seconds, int rate = 48000,
                                                     float amplitude = 0.5f) {
    // Rounds, so that a product just under a whole number doesn't lose a frame.
    std::vector<float> samples(static_cast<std::size_t>(std::lround(seconds * rate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / rate));
    return std::make_shared<Engine::AudioClip>("Sine", rate, std::move(samples));
}

/// A clip of silence, for timing on a device that makes no sound.
inline std::shared_ptr<const Engine::AudioClip> Silence(double seconds, int rate = 1000) {
    // The samples start as zeros. At the default rate a length is kept to the millisecond, so 0.5
    // s is 500 frames.
    return std::make_shared<Engine::AudioClip>("Silence", rate,
                                               std::vector<float>(static_cast<std::size_t>(seconds * rate)));
}

inline int ZeroCrossings(std::span<const float> samples) {
    int crossings = 0;
    // Zero counts as positive, so passing through an exact 0, as in -0.1, 0, 0.1, is one crossing
    // and not two.
    for (std::size_t i = 1; i < samples.size(); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

/// Index of the first sample louder than `threshold`, or the size when there is none.
inline std::size_t FirstSound(std::span<const float> samples, float threshold = 1e-4f) {
    // An empty span gives 0, which is also its size.
    auto found =
        std::find_if(samples.begin(), samples.end(), [&](float s) { return std::abs(s) > threshold; });
    return static_cast<std::size_t>(found - samples.begin());
}

/// Writes a mono 16-bit WAV file, for listening and for outside tools.
inline void WriteWav(const std::filesystem::path& path, const Engine::AudioClip& clip) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian, so the lowest byte goes first.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto frames = static_cast<std::uint32_t>(clip.FrameCount());
    const auto rate = static_cast<std::uint32_t>(clip.SampleRate());
    out << "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header; each frame adds 2.
    put(36 + frames * 2, 4);
    out << "WAVEfmt ";
    // In order: chunk size, PCM format, one channel, sample rate, bytes per second, bytes per
    // frame and bits per sample.
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out << "data";
    put(frames * 2, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        // Louder samples are cut to full scale, since they would wrap round in 16 bits.
        const float s = std::clamp(clip.Sample(i), -1.0f, 1.0f);
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0f))), 2);
    }
}

} // namespace AudioTestTools
