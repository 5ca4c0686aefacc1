/*
 * Turns the stored description of a mixer into a live AudioMixer when it is first asked for.
 * Describe names the fields that are stored, and Build reads them in one pass, creating the root,
 * then each group with its level and parameter.
 */
#include "engine/audio/AudioMixerAsset.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <fmt/format.h>

VANTREL_REGISTER(Engine::AudioMixerAsset)

namespace Engine {

void AudioMixerAsset::Group::Describe(RecordBuilder<Group>& record) {
    record.Field("name", &Group::name)
        .Field("parent", &Group::parent)
        .Field("volume", &Group::volume)
        .Field("parameter", &Group::parameter);
}

void AudioMixerAsset::Describe(TypeBuilder<AudioMixerAsset>& type) {
    type.Field("root", &AudioMixerAsset::root)
        .Field("rootParameter", &AudioMixerAsset::rootParameter)
        .Field("groups", &AudioMixerAsset::groups);
}

AudioMixer& AudioMixerAsset::Mixer() {
    // The result is kept, so later changes to the fields do not reach it. If Build throws, nothing
    // is kept and the next call tries again.
    if (!mixer)
        mixer = Build();
    return *mixer;
}

std::unique_ptr<AudioMixer> AudioMixerAsset::Build() const {
    auto built = std::make_unique<AudioMixer>(Name(), root);
    if (!rootParameter.empty())
        built->ExposeVolume(rootParameter, built->Root());
    for (const Group& group : groups) {
        // Only groups already built can be found, so the list order matters: a group naming
        // "Music" as parent must come after "Music".
        auto parent = group.parent.empty() ? built->Root() : built->FindGroup(group.parent);
        if (!parent)
            throw FormatError(fmt::format("mixer '{}': the group '{}' names '{}' as its parent, which is not "
                                          "listed before it",
                                          Name(), group.name, group.parent));
        auto made = built->AddGroup(group.name, parent);
        made->SetVolume(group.volume);
        if (!group.parameter.empty())
            built->ExposeVolume(group.parameter, made);
    }
    return built;
}

} // namespace Engine
