/*
 * Runs a cut-scene by keeping a list of clips, each an asset with its playable, and moving one
 * time value over them. Play, or Evaluate when the list is empty, builds the list; Update advances
 * the time and applies the wrap mode; StepTo turns the new time into start, frame and stop
 * callbacks, with an `active` flag per clip to tell entering from staying.
 */
#include "ui/widgets/timeline/TimelineDirector.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Timeline::PlayableAsset)
VANTREL_REGISTER(Torvane::Timeline::TimelineDirector)
VANTREL_ENUM(Torvane::Timeline::TimelineDirector::WrapMode, None, Hold, Loop)

namespace Torvane::Timeline {

void PlayableAsset::Describe(Engine::TypeBuilder<PlayableAsset>& type) {
    type.Field("start", &PlayableAsset::start).Field("duration", &PlayableAsset::duration);
}

void TimelineDirector::Binding::Describe(Engine::RecordBuilder<Binding>& record) {
    record.Field("name", &Binding::name).Field("object", &Binding::object);
}

void TimelineDirector::Describe(Engine::TypeBuilder<TimelineDirector>& type) {
    type.Field("exposedReferences", &TimelineDirector::exposedReferences)
        .Field("playOnStart", &TimelineDirector::playOnStart)
        .Field("wrapMode", &TimelineDirector::wrapMode);
}

Engine::SceneObject* TimelineDirector::ResolveExposed(std::string_view name) const {
    for (const Binding& binding : exposedReferences)
        if (binding.name == name)
            return binding.object.Get();
    return nullptr;
}

// Replaces the object under an existing name, since ResolveExposed would never reach a second
// entry. Clips already built keep the old object until the next build.
void TimelineDirector::SetBinding(const std::string& name, Engine::SceneObject* object) {
    for (Binding& binding : exposedReferences)
        if (binding.name == name) {
            binding.object = Engine::Ref<Engine::SceneObject>(object);
            return;
        }
    exposedReferences.push_back({name, Engine::Ref<Engine::SceneObject>(object)});
}

double TimelineDirector::Duration() const {
    double end = 0;
    for (const Clip& clip : clips)
        if (const PlayableAsset* asset = clip.asset.Get())
            end = std::max(end, asset->start + asset->duration);
    return end;
}

void TimelineDirector::BuildGraph() {
    // Stopping comes first because clearing the list destroys playables that may still have
    // effects to undo.
    StopAll(false);
    clips.clear();
    std::vector<PlayableAsset*> assets;
    GetSceneObject().GetComponentsInChildren(assets, true);
    // The order decides who writes last: of two overlapping clips the later starter is updated
    // second, and equal starts keep the order in which they were found.
    std::stable_sort(assets.begin(), assets.end(),
                     [](const PlayableAsset* a, const PlayableAsset* b) { return a->start < b->start; });
    for (PlayableAsset* asset : assets)
        clips.push_back({Engine::Ref<PlayableAsset>(asset), asset->CreatePlayable(*this), false});
}

void TimelineDirector::Play() {
    BuildGraph();
    time = 0;
    playing = true;
    StepTo(0, false);
}

void TimelineDirector::Stop() {
    StopAll(false);
    clips.clear();
    playing = false;
    time = 0;
}

void TimelineDirector::Pause() {
    if (!playing)
        return;
    StopAll(false);
    playing = false;
}

void TimelineDirector::Resume() {
    // After Stop the list is empty, so there is nothing to resume.
    if (playing || clips.empty())
        return;
    playing = true;
    StepTo(time, false);
}

// Leaves `playing` alone, so a running timeline carries on from the new time.
void TimelineDirector::Evaluate(double at) {
    if (clips.empty())
        BuildGraph();
    StepTo(at, true);
}

void TimelineDirector::OnStarted() {
    if (playOnStart)
        Play();
}

void TimelineDirector::OnDisabled() { Pause(); }

void TimelineDirector::Update() {
    if (!playing)
        return;
    double now = time + App().GetTime().deltaTime;
    const double end = Duration();
    if (now >= end) {
        switch (wrapMode) {
        case WrapMode::Loop:
            if (end > 0) {
                // Stopping before the wrap lets a clip that is active on both sides start again.
                // With an end of 5, a time of 12.5 becomes 12.5 - 5 * 2 = 2.5.
                StopAll(false);
                now -= end * static_cast<int>(now / end);
            }
            break;
        case WrapMode::Hold:
            now = end;
            break;
        case WrapMode::None:
            // A step at the exact end gives the last clips their final frame before the graph is
            // dropped.
            StepTo(end, false);
            Stop();
            return;
        }
    }
    StepTo(now, false);
}

void TimelineDirector::StepTo(double now, bool evaluating) {
    time = now;
    for (Clip& clip : clips) {
        const PlayableAsset* asset = clip.asset.Get();
        if (!asset || !clip.playable)
            continue;
        // A clip is active over [start, end); a clip held at the very end of the timeline stays.
        const double end = asset->start + asset->duration;
        // With clips over [1, 3) and [2, 5), the first stops at 3, but the second is still active
        // at 5.
        const bool inside = now >= asset->start && (now < end || (now == end && end == Duration()));
        if (inside && !clip.active) {
            clip.active = true;
            clip.playable->OnClipStart();
        } else if (!inside && clip.active) {
            clip.active = false;
            clip.playable->OnClipStop(evaluating);
        }
        if (clip.active)
            clip.playable->OnFrame(now - asset->start, asset->duration);
    }
}

// Leaves `time` as it is, so Pause keeps its place. Clips whose asset is gone are stopped too.
void TimelineDirector::StopAll(bool evaluating) {
    for (Clip& clip : clips)
        if (clip.active && clip.playable) {
            clip.active = false;
            clip.playable->OnClipStop(evaluating);
        }
}

} // namespace Torvane::Timeline
