#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// The quietest level in decibels; at or below it a group is silent.
inline constexpr float SilentDecibels = -80.0f;
/// The loudest level a group may be raised to, in decibels.
inline constexpr float MaxDecibels = 20.0f;

/// Amplitude factor of a level in decibels: 0 dB is 1, -6 dB about 0.5, -80 dB and below exactly 0.
[[nodiscard]] float DecibelsToGain(float decibels);
/// The level in decibels of an amplitude factor; 0 and below give SilentDecibels.
[[nodiscard]] float GainToDecibels(float gain);

/// One node of a mixer's tree. Its sound is scaled by its own volume and that of every ancestor.
/// Sources keep the group they play through alive, and the group keeps its ancestors.
class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent; }

    /// Decibels, -80 (silent) to +20; 0 by default.
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float decibels);
    [[nodiscard]] bool Muted() const { return muted; }
    void SetMuted(bool value) { muted = value; }

    /// Amplitude factor of this group and its ancestors together; 0 when any of them is muted.
    [[nodiscard]] float Gain() const;

private:
    std::string name;
    std::shared_ptr<AudioMixerGroup> parent;
    float volume = 0;
    bool muted = false;
};

/// A tree of groups under one root, with group volumes exposed as named parameters so that the
/// game can set them by name ("MusicVolume" to -80 mutes the music).
class AudioMixer {
public:
    explicit AudioMixer(std::string name, std::string rootName = "Master");

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& Root() const { return groups.front(); }
    /// Every group, the root first, then in the order they were added.
    [[nodiscard]] const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups; }

    /// Adds a group under `parent`, which must belong to this mixer; names are unique in a mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName,
                                              const std::shared_ptr<AudioMixerGroup>& parent);
    /// The group of that exact name, or null.
    [[nodiscard]] std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName) const;

    /// Makes the group's volume settable as `parameter`; a parameter name is exposed once.
    void ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    /// Sets an exposed volume in decibels (clamped to -80..+20); false when nothing is exposed
    /// under that name.
    [[nodiscard]] bool SetFloat(std::string_view parameter, float decibels);
    /// An exposed volume in decibels, or nothing when no such parameter is exposed.
    [[nodiscard]] std::optional<float> GetFloat(std::string_view parameter) const;

private:
    [[nodiscard]] AudioMixerGroup* FindParameter(std::string_view parameter) const;

    std::string name;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;
    std::vector<std::pair<std::string, std::shared_ptr<AudioMixerGroup>>> parameters;
};

} // namespace Engine
