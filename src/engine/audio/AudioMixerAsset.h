#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/object/DataAsset.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

template <typename T>
class RecordBuilder;

/// A mixer written as content, in the folder "mixers": a data asset whose groups hang under
/// one root, each with its level and, when it has one, the parameter name that exposes its volume.
///
///     class: AudioMixerAsset
///     rootParameter: MasterVolume
///     groups:
///       - {name: MasterSfx, parameter: MasterSfxVolume}
///       - {name: Loud, parent: MasterSfx, volume: 3}
class AudioMixerAsset final : public DataAsset {
    VANTREL_TYPE(AudioMixerAsset, DataAsset)
public:
    static constexpr const char* Folder = "mixers";

    struct Group {
        std::string name;
        std::string parent;    // empty: the root
        float volume = 0;      // decibels
        std::string parameter; // empty: not exposed
        static void Describe(RecordBuilder<Group>& record);
    };

    /// The mixer, built from the stored fields at its first use; it is named after the asset.
    [[nodiscard]] AudioMixer& Mixer();

private:
    static void Describe(TypeBuilder<AudioMixerAsset>& type);
    [[nodiscard]] std::unique_ptr<AudioMixer> Build() const;

    std::string root = "Master";
    std::string rootParameter;
    std::vector<Group> groups;
    std::unique_ptr<AudioMixer> mixer;
};

} // namespace Engine
