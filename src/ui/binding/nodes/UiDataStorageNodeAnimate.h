#pragma once

#include "engine/base/Event.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <vector>

namespace Torvane::Ui {

class UiDataStorageNodeAudioClip;

/// One playback position from 0 to 1 and a direction: it rests at the start, plays forward to the
/// end, rests there, or plays back to the start. Game code sets the state; animate populators show
/// the position and give the node its length. While it plays, every node that names it in its
/// animator list counts it as a running animator, so their populators animate too.
class UiDataStorageNodeAnimate : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeAnimate, UiDataStorageNode)
public:
    enum class State { Start = 0, Forward = 1, End = 2, Backward = 3 };

    [[nodiscard]] State AnimateState() const { return animateState; }
    /// Raises `stateHasChangedEvent` on a change; `inconsequential` when the node already stands at
    /// the far end (from `End` forward, from `Start` backward) and so ends at the next step.
    /// Playing one way after the state before was the other way plays that direction's sound, so a
    /// panel sounds when it reverses after a completed run, never on the first opening.
    void SetAnimateState(State value);
    /// 0 at `Start`, 1 at `End`, else the position.
    [[nodiscard]] float NormalizedPlaybackTime() const;
    void SetNormalizedPlaybackTime(float value) { normalizedPlaybackTime = value; }
    /// The length last given, in seconds.
    [[nodiscard]] float AnimationLength() const { return exteriorSetAnimationLength; }
    [[nodiscard]] float AnimationTimeScale() const { return animationSpeedScale; }
    void SetAnimationTimeScale(float value) { animationSpeedScale = value; }
    [[nodiscard]] bool Looping() const { return looping; }
    /// Gives the length in seconds; the node does not move before it has one.
    void SetAnimationTimeValues(float length);

    void RegisterAffectedNode(UiDataStorageNode& node);
    void UnregisterAffectedNode(UiDataStorageNode& node);
    [[nodiscard]] std::size_t AffectedNodeCount() const { return affectedNodeList.size(); }

    void OnInitialise(UiDataStorageNode* original) override;
    void OnShutdown() override;
    /// One step in UI time.
    UpdateState OnUpdate() override;

    Engine::Event<> reachedEndOfPlaybackEvent;
    Engine::Event<> reachedStartOfPlaybackEvent;
    Engine::Event<bool> stateHasChangedEvent; // inconsequential

    /// Whether animate populators may switch their object off in their chosen state.
    BooleanValue allowDisableSceneObjectState;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeAnimate>& type);
    void Step(float deltaTime);
    void StopAnimators();
    void PlayDirectionAudio(State value) const;

    Engine::Ref<UiDataStorageNodeAudioClip> forwardAudio;  // optional
    Engine::Ref<UiDataStorageNodeAudioClip> backwardAudio; // optional
    State animateState = State::Start;                     // authored initial state
    bool looping = false;
    float animationSpeedScale = 1;
    bool hasHadEssentialValuesSet = false;
    float normalizedPlaybackTime = 0;
    float exteriorSetAnimationLength = 0;
    float playbackSpeed = 0;
    bool startedAnimators = false;
    State previousState = State::Start;
    std::vector<Engine::Ref<UiDataStorageNode>> affectedNodeList;
};

} // namespace Torvane::Ui
