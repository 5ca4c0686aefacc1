/*
 * Converts between decibels and amplitude factors, and keeps a tree of groups whose gains multiply
 * from a group up to the root. The mixer holds its groups in a flat list, while the tree itself
 * lies in their parent links. A parent has to be in the list before its child is added. Parameters
 * are names bound to groups, so setting one ends in the group's own SetVolume with its limits.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {

float DecibelsToGain(float decibels) {
    if (decibels <= SilentDecibels)
        return 0.0f;
    // Amplitude takes 20 in the divisor where power would take 10: +20 dB gives a factor of 10.
    return std::pow(10.0f, decibels / 20.0f);
}

float GainToDecibels(float gain) {
    // The logarithm of 0 is minus infinity and that of a negative number is NaN, so both are
    // answered before it is taken.
    if (gain <= 0.0f)
        return SilentDecibels;
    return std::max(SilentDecibels, 20.0f * std::log10(gain));
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : name(std::move(name)), parent(std::move(parent)) {}

void AudioMixerGroup::SetVolume(float decibels) {
    if (std::isnan(decibels))
        throw ArgumentError(fmt::format("mixer group '{}' was given a volume that is not a number", name));
    volume = std::clamp(decibels, SilentDecibels, MaxDecibels);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    // Volumes are in decibels but gains multiply: a group at -6 under a root at -6 comes to about
    // 0.5 * 0.5 = 0.25, or -12 dB. One muted ancestor ends the walk with 0.
    for (const AudioMixerGroup* group = this; group; group = group->parent.get()) {
        if (group->muted)
            return 0.0f;
        gain *= DecibelsToGain(group->volume);
    }
    return gain;
}

AudioMixer::AudioMixer(std::string name, std::string rootName) : name(std::move(name)) {
    // The root goes in first because Root() returns the front of the list.
    groups.push_back(std::make_shared<AudioMixerGroup>(std::move(rootName), nullptr));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    // Groups are compared by pointer, so a group of the same name from another mixer is refused.
    // So is a null parent, which keeps the tree to a single root.
    if (std::find(groups.begin(), groups.end(), parent) == groups.end())
        throw ArgumentError(fmt::format("the parent of group '{}' is not in mixer '{}'", groupName, name));
    if (FindGroup(groupName))
        throw DuplicateKeyError(fmt::format("mixer '{}' already has a group '{}'", name, groupName));
    return groups.emplace_back(std::make_shared<AudioMixerGroup>(std::move(groupName), parent));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
    auto found =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g->Name() == groupName; });
    return found == groups.end() ? nullptr : *found;
}

void AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    if (std::find(groups.begin(), groups.end(), group) == groups.end())
        throw ArgumentError(fmt::format("parameter '{}' names a group outside mixer '{}'", parameter, name));
    if (FindParameter(parameter))
        throw DuplicateKeyError(fmt::format("mixer '{}' already exposes '{}'", name, parameter));
    parameters.emplace_back(std::move(parameter), group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = FindParameter(parameter);
    if (group)
        group->SetVolume(decibels);
    return group != nullptr;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const AudioMixerGroup* group = FindParameter(parameter);
    // Gives the stored level, after clamping: a parameter set to 30 reads back as 20.
    return group ? std::optional<float>(group->Volume()) : std::nullopt;
}

AudioMixerGroup* AudioMixer::FindParameter(std::string_view parameter) const {
    for (const auto& [exposed, group] : parameters)
        if (exposed == parameter)
            return group.get();
    return nullptr;
}

} // namespace Engine
