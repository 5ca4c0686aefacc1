/*
 * Drives a clip player from the state of a bounce node. Setup adds the player and loads a clip for
 * each enumerated animation; Refresh then compares the node's animation with the one last
 * requested, starts or stops the player, tells the node when playing has ended and matches the
 * speed to the UI clock. Disabling and enabling carry the playing state across the gap.
 */
#include "template/bounce/UiBouncePopulator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "ui/binding/manager/UiManager.h"

#include <algorithm>
#include <cctype>
#include <limits>

VANTREL_REGISTER(Template::UiBouncePopulator)

namespace Template {

namespace {

using Animation = UiDataStorageNodeBounce::Animation;

// SassyWiggle becomes "animation_bounce_sassywiggle". The enumeration must be registered, as the
// looked-up info is used directly.
std::string ClipName(Animation value) {
    const Engine::EnumInfo* info = Engine::TypeRegistry::Instance().FindEnum(typeid(Animation));
    std::string name = info->NameOf(static_cast<std::int64_t>(value));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return UiBouncePopulator::ClipPrefix + name;
}

} // namespace

void UiBouncePopulator::Describe(Engine::TypeBuilder<UiBouncePopulator>& type) {
    type.Field("bounceData", &UiBouncePopulator::bounceData);
}

void UiBouncePopulator::Register(Torvane::Ui::UiDataStorageNode& node) { RegisterNode(bounceData, node); }

Engine::ClipPlayer* UiBouncePopulator::AnimationBehaviour() const { return animationBehaviour.Get(); }

bool UiBouncePopulator::Setup() {
    // Checked before the player is added, so a failed setup leaves no component behind.
    if (!bounceData)
        return false;
    Engine::ClipPlayer& player = GetSceneObject().AddComponent<Engine::ClipPlayer>();
    // Playing is started only by StartClip and OnEnabled.
    player.SetPlayOnEnable(false);
    animationBehaviour = Engine::Ref<Engine::ClipPlayer>(player);
    Engine::Resources& resources = Engine::Application::Current().GetResources();
    const Engine::EnumInfo* info = Engine::TypeRegistry::Instance().FindEnum(typeid(Animation));
    for (const Engine::EnumInfo::Value& each : info->Values()) {
        const auto value = static_cast<Animation>(each.value);
        const std::string name = ClipName(value);
        Engine::AnimationClip* clip = resources.Load<Engine::AnimationClip>(ClipFolder + name);
        if (clip)
            player.AddClip(*clip, name);
        // A missing clip is stored as an empty reference, which StartClip later treats as a
        // request to stop.
        animationMap[value] =
            clip ? Engine::Ref<Engine::AnimationClip>(*clip) : Engine::Ref<Engine::AnimationClip>();
    }
    return true;
}

void UiBouncePopulator::Refresh() {
    UiDataStorageNodeBounce* node = bounceData.Get();
    Engine::ClipPlayer* player = animationBehaviour.Get();
    if (!node || !player)
        return;
    if (node->animation.Assigned()) {
        const Animation value = node->animation.Value();
        // A changed value starts its clip at once; Restart matters when the value is the same as
        // before.
        if (!currentAnimation || *currentAnimation != value || node->Restart()) {
            currentAnimation = value;
            StartClip(value);
        }
    } else if (currentAnimation) {
        // Forgetting the value lets the same animation start again when it is next assigned.
        currentAnimation.reset();
        StopClip();
    }
    if (startedPlaying && !player->IsPlaying()) {
        // Cleared before the call, so one start raises OnFinished at most once.
        startedPlaying = false;
        node->OnFinished();
    }
    FollowUiClock();
}

void UiBouncePopulator::StartClip(Animation value) {
    // A value absent from the map gets an empty entry here and takes the same path as a missing
    // clip.
    Engine::AnimationClip* clip = animationMap[value].Get();
    if (!clip) {
        StopClip();
        return;
    }
    Engine::ClipPlayer& player = *animationBehaviour;
    player.SetClip(clip);
    player.Play();
    startedPlaying = true;
}

void UiBouncePopulator::StopClip() {
    if (Engine::ClipPlayer* player = animationBehaviour.Get())
        player->StopAtStart();
}

// Relies on Refresh having checked both the player and the node. If the UI clock advances 0.01 s
// in a 0.02 s frame, the speed becomes 0.5. A frame of almost zero length is skipped to avoid the
// division, and the previous speed stays.
void UiBouncePopulator::FollowUiClock() {
    Engine::ClipPlayer& player = *animationBehaviour;
    Torvane::Ui::UiManager* manager = bounceData->Manager();
    const double frame = Engine::Application::Current().GetTime().deltaTime;
    if (player.IsPlaying() && manager && frame > std::numeric_limits<float>::epsilon())
        player.SetSpeed(static_cast<float>(manager->DeltaTime() / frame));
}

void UiBouncePopulator::OnDisabled() {
    UiPopulator::OnDisabled();
    Engine::ClipPlayer* player = animationBehaviour.Get();
    wasPlaying = player && player->IsPlaying();
}

void UiBouncePopulator::OnEnabled() {
    // Play comes before the base call, so a Refresh after it does not take the pause for the end
    // of the clip.
    if (wasPlaying)
        if (Engine::ClipPlayer* player = animationBehaviour.Get())
            player->Play();
    UiPopulator::OnEnabled();
}

} // namespace Template
