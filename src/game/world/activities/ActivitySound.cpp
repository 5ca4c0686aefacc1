/*
 * Plays random clips for a station: one after each random wait while it runs, and one per shot
 * when the station is a ShootingActivity. OnCreated finds the audio source and the station and
 * subscribes to the station's events, which drive the sounds from then on. Both paths meet in
 * PlayIfGranted, which picks a clip, asks the building for leave and plays the clip if the answer
 * is yes.
 */
#include "game/world/activities/ActivitySound.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/SoundAsset.h"
#include "engine/types/Register.h"
#include "game/world/activities/Activity.h"
#include "game/world/activities/ShootingActivity.h"
#include "game/world/buildings/Building.h"

VANTREL_REGISTER(Game::RandomizedAudio)
VANTREL_REGISTER(Game::ActivitySound)

namespace Game {

void RandomizedAudio::Describe(Engine::TypeBuilder<RandomizedAudio>& type) {
    type.Field("minRandPitch", &RandomizedAudio::minRandPitch)
        .Field("maxRandPitch", &RandomizedAudio::maxRandPitch)
        .Field("audioFiles", &RandomizedAudio::audioFiles);
}

void RandomizedAudio::OnCreated() { audioSource = GetComponent<Engine::AudioSourceComponent>(); }

std::shared_ptr<const Engine::AudioClip> RandomizedAudio::GetRandomSound() {
    if (audioFiles.empty())
        return nullptr;
    Engine::Random& random = App().GetRandom();
    // The index is valid only if Range leaves out its upper bound: with three entries it must
    // yield 0, 1 or 2.
    const AudioFiles& entry =
        audioFiles[static_cast<std::size_t>(random.Range(0, static_cast<int>(audioFiles.size())))];
    return entry.clip ? entry.clip->Pick(random) : nullptr;
}

void RandomizedAudio::PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (!clip)
        return;
    lastPitch = App().GetRandom().Range(minRandPitch, maxRandPitch);
    if (Engine::AudioSourceComponent* source = audioSource.Get()) {
        source->Source().SetPitch(lastPitch);
        source->Source().PlayOneShot(clip);
    }
}

void RandomizedAudio::PlayRandomSound() { PlaySound(GetRandomSound()); }

void ActivitySound::Describe(Engine::TypeBuilder<ActivitySound>& type) {
    type.Field("myActivity", &ActivitySound::myActivity)
        .Field("minSoundFrequency", &ActivitySound::minSoundFrequency)
        .Field("maxSoundFrequency", &ActivitySound::maxSoundFrequency);
}

Activity* ActivitySound::GetActivity() const { return myActivity.Get(); }

void ActivitySound::OnCreated() {
    // The base call fills audioSource; without it PlaySound would find no source and stay silent.
    RandomizedAudio::OnCreated();
    if (!myActivity)
        myActivity = GetSceneObject().GetComponentInParent<Activity>(true);
    Activity* activity = myActivity.Get();
    if (!activity)
        return;
    // A maximum of 0 turns the timed sounds off, since the loop would then have no real wait
    // between requests; shots are still heard.
    if (maxSoundFrequency > 0) {
        activity->ActivityStarted.Subscribe(Token(), [this] { StartRoutine(SoundRoutine()); });
        activity->ActivityEnded.Subscribe(Token(), [this] { StopAllRoutines(); });
    }
    if (auto* shooting = dynamic_cast<ShootingActivity*>(activity))
        shooting->WeaponFired.Subscribe(Token(), [this] { PlayIfGranted(); });
}

void ActivitySound::PlayIfGranted() {
    const std::shared_ptr<const Engine::AudioClip> clip = GetRandomSound();
    Activity* activity = myActivity.Get();
    Building* building = activity ? activity->GetBuilding() : nullptr;
    if (building && building->SoundRequest(clip.get()))
        PlaySound(clip);
}

Engine::Routine ActivitySound::SoundRoutine() {
    // The wait comes first, so with the default 1 and 3 the first request falls one to three
    // seconds into the run. The loop has no exit of its own; StopAllRoutines ends it when the
    // activity ends.
    while (true) {
        const double wait = App().GetRandom().Range(minSoundFrequency, maxSoundFrequency);
        co_await Engine::Seconds(wait);
        PlayIfGranted();
    }
}

} // namespace Game
