/*
 * Resolves clip and mixer names to assets in the engine's resource folders and reports through the
 * operation it is given. A clip is answered from the load request's completion event, a mixer
 * before LoadMixer returns, and both report a failure with the same error.
 */
#include "services/audio/AudioAssets.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/SoundAsset.h"
#include "engine/content/Resources.h"

namespace Torvane::AudioManagement {

namespace {

LogError MissingAsset(const std::string& name) {
    return LogError("Torvane.AudioManagement.ResourceAudioAssets", "Failed to load asset: '" + name + "'.");
}

} // namespace

void ResourceAudioAssets::LoadClip(const std::string& clipName, ClipOperation operation) {
    Engine::Application& app = Engine::Application::Current();
    auto request = app.GetResources().LoadAsync(std::string(Engine::SoundAsset::Folder) + "/" + clipName,
                                                Engine::SoundAsset::StaticType());
    // The subscription is bound to this loader's lifetime. The name and the operation are captured
    // by value because the call has returned by the time the handler runs.
    request->Completed.Subscribe(
        lifetime.Token(), [&app, clipName, operation](Engine::LoadRequest& done) mutable {
            // A failed load and an asset of another type both end as null here, and a sound
            // without clips counts as missing too, so Pick never sees an empty list.
            const auto* sound = dynamic_cast<const Engine::SoundAsset*>(done.Result());
            if (sound && !sound->Clips().empty())
                operation.OnComplete(sound->Pick(app.GetRandom()));
            else
                operation.OnFailed(MissingAsset(clipName));
        });
}

void ResourceAudioAssets::LoadMixer(const std::string& mixerName, MixerOperation operation) {
    auto* mixer = Engine::Application::Current().GetResources().Load<Engine::AudioMixerAsset>(
        std::string(Engine::AudioMixerAsset::Folder) + "/" + mixerName);
    if (mixer)
        operation.OnComplete(mixer);
    else
        operation.OnFailed(MissingAsset(mixerName));
}

} // namespace Torvane::AudioManagement
