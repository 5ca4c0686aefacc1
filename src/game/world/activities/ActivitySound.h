#pragma once

#include "engine/audio/SoundAsset.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"

#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSourceComponent;
class SoundAsset;
} // namespace Engine

namespace Game {

class Activity;

/// One sound a player may pick, with its authored weight (the choice itself is uniform).
struct AudioFiles {
    Engine::Ref<Engine::SoundAsset> clip;
    float probability = 1;

    static void Describe(Engine::RecordBuilder<AudioFiles>& record) {
        record.Field("clip", &AudioFiles::clip).Field("probability", &AudioFiles::probability);
    }
};

/// Plays a sound picked at random from its list, at a random pitch, over the audio source on its
/// object; sounds may overlap.
class RandomizedAudio : public Engine::Component {
    VANTREL_TYPE(RandomizedAudio, Engine::Component)
public:
    void PlayRandomSound();
    /// A clip of a sound chosen uniformly, or null when the list is empty.
    [[nodiscard]] std::shared_ptr<const Engine::AudioClip> GetRandomSound();
    void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip);
    /// The pitch of the last sound played.
    [[nodiscard]] float LastPitch() const { return lastPitch; }

    void OnCreated() override;

protected:
    static void Describe(Engine::TypeBuilder<RandomizedAudio>& type);

    float minRandPitch = 0.95f;
    float maxRandPitch = 0.95f;
    Engine::Ref<Engine::AudioSourceComponent> audioSource;
    std::vector<AudioFiles> audioFiles;
    float lastPitch = 1;
};

/// The sounds of a station: one now and then while it runs, and one on every shot, within the
/// building's budget of sounds.
class ActivitySound : public RandomizedAudio {
    VANTREL_TYPE(ActivitySound, RandomizedAudio)
public:
    void OnCreated() override;
    [[nodiscard]] Activity* GetActivity() const;

private:
    static void Describe(Engine::TypeBuilder<ActivitySound>& type);
    Engine::Routine SoundRoutine();
    void PlayIfGranted();

    Engine::Ref<Activity> myActivity;
    float minSoundFrequency = 1; // seconds between two sounds
    float maxSoundFrequency = 3;
};

} // namespace Game
