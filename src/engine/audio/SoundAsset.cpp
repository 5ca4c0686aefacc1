/*
 * Turns a sound file into a SoundAsset: the loader, registered during static initialisation, reads
 * the YAML, has SoundRecipe check and render it, and stores the clips for Pick to choose from.
 */
#include "engine/audio/SoundAsset.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/content/Resources.h"
#include "engine/math/Random.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Engine::SoundAsset)

namespace Engine {

namespace {

/// Sound files are YAML with a list of `voices`.
Object* LoadSoundAsset(Resources& resources, const Content::Resource& file) {
    const Content::Node* node = resources.ReadYaml(file.name);
    // A file without `voices` is declined with null; one that has the key but is malformed fails
    // inside FromNode instead.
    if (!node || !node->IsMapping() || !node->Find("voices"))
        return nullptr;
    // "sounds/Click" becomes "Click"; without a slash, npos + 1 wraps to 0 and the whole name
    // stays. Rendering seeds its chance from this name.
    const std::string name(file.name.substr(file.name.find_last_of('/') + 1));
    auto& asset =
        static_cast<SoundAsset&>(*Application::Current().Objects().Adopt(std::make_unique<SoundAsset>()));
    asset.SetName(name);
    asset.SetClips(SoundRecipe::FromNode(name, *node).Render(SoundAsset::SampleRate));
    return &asset;
}

[[maybe_unused]] const bool registered =
    Resources::AddStandardLoader(SoundAsset::StaticType(), LoadSoundAsset);

} // namespace

std::shared_ptr<const AudioClip> SoundAsset::Pick(Random& random) const {
    // Returns before drawing, so an empty sound leaves the random sequence untouched.
    if (clips.empty())
        return nullptr;
    return clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

void SoundAsset::SetClips(std::vector<std::shared_ptr<const AudioClip>> value) { clips = std::move(value); }

} // namespace Engine
