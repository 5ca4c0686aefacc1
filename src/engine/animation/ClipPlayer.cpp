/*
 * Runs one clip's clock at the animation stage while the component is enabled, and turns the time
 * into a pose and events. Advance moves the time, gathers the events passed, poses through Sample
 * unless culled, sends the events, and raises Finished if the clip ended. Play, SetClip and
 * SetTime only change the state that the next Advance or Sample reads.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <cmath>

VANTREL_ENUM(Engine::ClipLoop, Clip, Once, Loop)
VANTREL_REGISTER(Engine::ClipPlayer)

namespace Engine {

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type) {
    type.Field("clip", &ClipPlayer::clip)
        .Field("speed", &ClipPlayer::speed)
        .Field("loop", &ClipPlayer::loop)
        .Field("playOnEnable", &ClipPlayer::playOnEnable)
        .Field("culled", &ClipPlayer::culled);
}

void ClipPlayer::OnEnabled() {
    // The id is kept so that OnDisabled can take the work out again. Disabling leaves `time` and
    // `playing` alone, so without playOnEnable a running clip goes on from where it was.
    frameWork =
        App().AddFrameWork(FrameStage::Animation, Token(), [this] { Advance(App().GetTime().deltaTime); });
    if (playOnEnable && clip)
        Play();
}

void ClipPlayer::OnDisabled() { App().RemoveFrameWork(FrameStage::Animation, frameWork); }

void ClipPlayer::Play() {
    SetTime(0);
    playing = clip.Get() != nullptr;
}

void ClipPlayer::StopAtStart() {
    if (!playing)
        return;
    // Sample runs here directly, so the object returns to the first pose even while culled.
    SetTime(0);
    Sample();
    Stop();
}

bool ClipPlayer::Play(std::string_view name) {
    AnimationClip* found = GetClip(name);
    if (!found)
        return false;
    SetClip(found);
    Play();
    return true;
}

void ClipPlayer::SetClip(AnimationClip* value) {
    clip = Ref<AnimationClip>(value);
    SetTime(0);
}

void ClipPlayer::AddClip(AnimationClip& value, std::string name) {
    for (auto& [each, stored] : named)
        if (each == name) {
            stored = Ref<AnimationClip>(value);
            return;
        }
    named.emplace_back(std::move(name), Ref<AnimationClip>(value));
}

AnimationClip* ClipPlayer::GetClip(std::string_view name) const {
    for (const auto& [each, stored] : named)
        if (each == name)
            return stored.Get();
    return nullptr;
}

bool ClipPlayer::Loops() const {
    return loop == ClipLoop::Loop || (loop == ClipLoop::Clip && clip && clip->Loop());
}

void ClipPlayer::SetTime(double seconds) {
    time = seconds;
    atStart = true;
}

double ClipPlayer::NormalisedTime() const {
    const float length = clip ? clip->Length() : 0.0f;
    return length > 0 ? time / length : 0.0;
}

void ClipPlayer::SetNormalisedTime(double value) { SetTime(value * (clip ? clip->Length() : 0.0f)); }

// Needs a current clip. With a length of 2 and a time of 5, a looping clip is read at 1 and any
// other at 2.
float ClipPlayer::ClipSeconds() const {
    const float length = clip->Length();
    if (Loops() && length > 0)
        return Mathf::Repeat(static_cast<float>(time), length);
    return Mathf::Clamp(static_cast<float>(time), 0.0f, length);
}

void ClipPlayer::Sample() {
    AnimationClip* current = clip.Get();
    if (!current)
        return;
    if (!bound) {
        bindings.SetRoot(GetSceneObject());
        bound = true;
    }
    pose.Reset(bindings.Count());
    bindings.Sample(*current, ClipSeconds(), false, pose);
    bindings.Apply(pose);
}

void ClipPlayer::Advance(double seconds) {
    AnimationClip* current = clip.Get();
    if (!playing || !current)
        return;
    const double from = time;
    time += seconds * speed;
    const double length = current->Length();
    // A step past the end is cut back to it: at 1.9 of a 2 second clip, a step of 0.2 gives 2, not
    // 2.1, and events are gathered up to 2. With a negative speed the end is 0.
    const bool ends = !Loops() && (speed >= 0 ? time >= length : time <= 0);
    if (ends)
        time = speed >= 0 ? length : 0.0;
    std::vector<const ClipEvent*> met;
    if (time >= from)
        current->EventsBetween(from, time, atStart, Loops(), met);
    atStart = false;
    if (!culled)
        Sample();
    std::vector<AnimationEvent> events;
    for (const ClipEvent* event : met)
        events.push_back({event->name, event->text, event->time});
    SendAnimationEvents(GetSceneObject(), events);
    if (ends) {
        // Cleared before Finished is raised, so a handler that calls Play leaves the player
        // playing.
        playing = false;
        Finished.Invoke(*this);
    }
}

} // namespace Engine
