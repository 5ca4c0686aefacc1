#pragma once

#include "engine/object/Object.h"

#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class Random;

/// A sound of the content folder: its recipe rendered into clips on load, one per variation.
/// Sounds lie in the folder "sounds" ("sounds/Click").
class SoundAsset final : public Object {
    VANTREL_TYPE(SoundAsset, Object)
public:
    static constexpr int SampleRate = 44100;
    static constexpr const char* Folder = "sounds";

    [[nodiscard]] const std::vector<std::shared_ptr<const AudioClip>>& Clips() const { return clips; }
    /// One variation, chosen by the run's chance.
    [[nodiscard]] std::shared_ptr<const AudioClip> Pick(Random& random) const;
    void SetClips(std::vector<std::shared_ptr<const AudioClip>> value);

private:
    std::vector<std::shared_ptr<const AudioClip>> clips;
};

} // namespace Engine
